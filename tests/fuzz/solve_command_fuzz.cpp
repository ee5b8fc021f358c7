// The solve command on arbitrary texts. The input's first byte picks the
// sense (odd: min); the rest is Edit1, Memo1 and Edit2, separated by the
// byte 0x1F (the last field takes any further separators).
//
// Every run must end in exactly one of: a report, one Information message
// with empty result fields, or a SolverFault with no message before it; a
// result the exact method put in place of the 32-bit one is followed by its
// note. Nothing else may escape, and no line of the extended model is longer
// than a line is read back. A second run of the same texts, with the
// passes of both methods checked as they are handed over, must leave every
// field exactly as the first did.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_box.h"
#include "fuzz_check.h"
#include "solver/memory_window.h"
#include "solver/messages.h"
#include "solver/pass_record.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"
#include "solver/text_chars.h"

namespace {

using namespace simpleks;

struct Input {
  Sense sense = Sense::Max;
  std::string edit1, memo1, edit2;
};

Input Split(const std::uint8_t* data, std::size_t size) {
  Input input;
  if (size == 0) return input;
  input.sense = (data[0] & 1) ? Sense::Min : Sense::Max;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string* fields[] = {&input.edit1, &input.memo1, &input.edit2};
  for (int f = 0; f < 3; ++f) {
    const std::size_t cut = f < 2 ? rest.find('\x1f') : std::string_view::npos;
    *fields[f] = std::string(rest.substr(0, cut));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return input;
}

struct Outcome {
  std::string memo1;
  std::vector<std::string> memo3, memo4;
  std::string edit4;
  std::vector<std::pair<MessageKind, std::string>> messages;
  std::string fault;
  bool faulted = false;

  bool operator==(const Outcome&) const = default;
};

// Checks that the iteration hands its passes over in order and within the
// tableau; it never changes anything.
class PassChecker {
 public:
  explicit PassChecker(Sense sense) : sense_(sense) {}

  void operator()(const FloatPassRecord& record) {
    const SolverState& state = record.Tableau();
    FUZZ_CHECK(record.pass == passes_ + 1);
    FUZZ_CHECK(record.pass <= kPassLimit + 1);
    FUZZ_CHECK(!ended_);
    passes_ = record.pass;
    FUZZ_CHECK(static_cast<int>(state.Costs.size()) >= state.ColumnCount);
    int last_column = -1;
    for (const auto& [column, d] : record.reduced_costs) {
      FUZZ_CHECK(column > last_column && column < state.ColumnCount);
      for (std::uint8_t basic : state.Basis) FUZZ_CHECK(basic != column);
      last_column = column;
    }
    if (record.entering >= 0) {
      FUZZ_CHECK(record.entering < state.ColumnCount);
      FUZZ_CHECK(sense_ == Sense::Max ? record.best_delta > 0.0f : record.best_delta < 0.0f);
    }
    int last_row = -1;
    for (const auto& row : record.rows) {
      FUZZ_CHECK(row.row > last_row && row.row < state.RowCount);
      FUZZ_CHECK(!row.ratio || *row.ratio >= 0.0f);
      last_row = row.row;
    }
    if (record.leaving >= 0) {
      FUZZ_CHECK(record.leaving < state.RowCount);
      FUZZ_CHECK(record.pivot > 0.0f);
    }
    ended_ = record.end.has_value();
  }

 private:
  Sense sense_;
  int passes_ = 0;
  bool ended_ = false;
};

// Checks that the exact run shows tableaux of the right shape, ratios that
// are not negative and pivot elements above 0.
void CheckExactPass(const ExactPassRecord& record) {
  const ExactState& state = record.Tableau();
  FUZZ_CHECK(static_cast<int>(state.Rhs.size()) == state.RowCount);
  FUZZ_CHECK(static_cast<int>(state.Basis.size()) == state.RowCount);
  for (const auto& row : record.rows)
    FUZZ_CHECK(row.row >= 0 && row.row < state.RowCount && (!row.ratio || sgn(*row.ratio) >= 0));
  if (record.leaving >= 0) {
    FUZZ_CHECK(sgn(record.pivot) > 0);
    FUZZ_CHECK(record.pivot == state.Matrix(record.leaving, record.entering));
  }
}

Outcome Run(const Input& input, const FloatPassFunction& on_pass,
            const ExactPassFunction& on_exact_pass = {}) {
  MemoryWindow window(input.edit1, input.memo1, input.edit2, input.sense);
  Outcome outcome;
  try {
    RunSolveCommand(window, {.on_float_pass = on_pass, .on_exact_pass = on_exact_pass});
  } catch (const SolverFault& fault) {
    outcome.faulted = true;
    outcome.fault = fault.what();
  }
  // Any other exception escapes and stops the fuzzer.
  outcome.memo1 = window.Text(Field::Memo1);
  outcome.memo3 = window.Lines(Field::Memo3);
  outcome.memo4 = window.Lines(Field::Memo4);
  outcome.edit4 = window.Text(Field::Edit4);
  outcome.messages = window.Messages();
  return outcome;
}

// The row a RowTooLong message names, from 1; 0 for any other text.
int TooLongRow(std::string_view text) {
  constexpr std::string_view kHead = "Ogranicenje u redu ";
  if (!text.starts_with(kHead)) return 0;
  int row = 0;
  for (std::size_t i = kHead.size(); i < text.size() && IsDigit(text[i]) && row < 1'000'000; ++i)
    row = row * 10 + (text[i] - '0');
  return row > 0 && text == msg::RowTooLong(row) ? row : 0;
}

bool IsSolverMessage(std::string_view text) {
  for (const char* known :
       {msg::kBadInequality, msg::kMissingRelation, msg::kBadMaxColumn, msg::kVariableOrder,
        msg::kTooManyColumns, msg::kBadCoefficient, msg::kBadColumnNumber,
        msg::kMissingObjectiveEquals, msg::kUnknownObjectiveVariable, msg::kNegativeRhs,
        msg::kNegativeEquationRhs, msg::kInfeasibleOrUnbounded, msg::kUnbounded,
        msg::kPassLimit.c_str()})
    if (text == known) return true;
  // The 32-bit result the exact check could not read, its number shortened.
  const std::string unchecked = msg::UncheckedResult("");
  const std::string_view head = std::string_view(unchecked).substr(0, unchecked.find("  je"));
  const std::string_view tail = std::string_view(unchecked).substr(head.size() + 1);
  if (text.starts_with(head) && text.ends_with(tail) && text.size() <= unchecked.size() + 33)
    return true;
  return TooLongRow(text) > 0;
}

// No line of the extended model is longer than a line is read: none was
// solved cut short. A row refused as too long would have been, extended.
void CheckLineLimit(const Outcome& outcome) {
  for (const std::string& line : outcome.memo3) FUZZ_CHECK(line.size() <= kMaxLineRead);
  for (const auto& [kind, text] : outcome.messages) {
    if (const int row = TooLongRow(text)) {
      const std::vector<std::string> rows = LinesOf(outcome.memo1);
      FUZZ_CHECK(row <= static_cast<int>(rows.size()));
      // An extension adds at most 7 characters ("-X98+X99=" for ">=").
      FUZZ_CHECK(rows[row - 1].size() + 7 > kMaxLineRead);
    }
  }
}

// "X" and a column number 1 to 99, then "=".
int ColumnOf(std::string_view line) {
  FUZZ_CHECK(line.size() >= 3 && line[0] == 'X');
  const std::size_t equals = line.find('=');
  FUZZ_CHECK(equals == 2 || equals == 3);
  int column = 0;
  for (std::size_t i = 1; i < equals; ++i) {
    FUZZ_CHECK(line[i] >= '0' && line[i] <= '9');
    column = column * 10 + (line[i] - '0');
  }
  FUZZ_CHECK(column >= 1 && column <= kMaxColumns && line[1] != '0');
  return column;
}

void CheckReport(const Outcome& outcome, const Input& input) {
  const std::vector<std::string>& memo4 = outcome.memo4;
  const std::size_t rows = LineCountOf(outcome.memo1);
  FUZZ_CHECK(memo4.size() >= rows + 2);
  FUZZ_CHECK(memo4[0] == "Bazne promjenljive su:");
  FUZZ_CHECK(memo4[rows + 1] == "dok su nebazne:");
  std::vector<bool> basic(kMaxColumns + 1, false);
  for (std::size_t i = 1; i <= rows; ++i) {
    const int column = ColumnOf(memo4[i]);
    basic[column] = true;
    FUZZ_CHECK(memo4[i].find(' ') == std::string::npos);  // trimmed numbers
  }
  int last = 0;
  for (std::size_t i = rows + 2; i < memo4.size(); ++i) {
    const int column = ColumnOf(memo4[i]);
    FUZZ_CHECK(column > last && !basic[column]);
    FUZZ_CHECK(memo4[i].ends_with("=0") && memo4[i].size() == memo4[i].find('=') + 2);
    last = column;
  }
  const char* label = input.sense == Sense::Max ? "maxF(X)=" : "minF(X)=";
  FUZZ_CHECK(outcome.edit4.starts_with(label));
  // The value's field is at least 10 characters wide.
  FUZZ_CHECK(outcome.edit4.size() >= 8 + 10);
}

void Check(const Input& input, const Outcome& outcome) {
  const bool filled = !input.edit1.empty() && !input.memo1.empty() && !input.edit2.empty();
  if (!filled) {
    FUZZ_CHECK(!outcome.faulted && outcome.messages.size() == 1);
    FUZZ_CHECK(outcome.messages[0].second == msg::kEnterTask);
    FUZZ_CHECK(outcome.memo1 == input.memo1);
    FUZZ_CHECK(outcome.memo3.empty() && outcome.memo4.empty() && outcome.edit4.empty());
    return;
  }
  FUZZ_CHECK(outcome.memo1 == Trim(input.memo1));
  CheckLineLimit(outcome);
  if (outcome.faulted) {
    // A phase that met bad input stopped after its message; a fault never follows one.
    FUZZ_CHECK(outcome.messages.empty());
    FUZZ_CHECK(outcome.fault == kOverflowFault || outcome.fault == kInvalidFault);
    FUZZ_CHECK(outcome.edit4.empty());
    return;
  }
  // A result the exact method put in place of the 32-bit one ends with the note.
  std::vector<std::pair<MessageKind, std::string>> messages = outcome.messages;
  if (!messages.empty() && messages.back().second == kExactResultNote) {
    FUZZ_CHECK(messages.back().first == MessageKind::Information);
    messages.pop_back();
  }
  // A task with no feasible solution gets its report and then the message
  // that says so: the report holds an M term.
  if (messages.size() == 1 && messages[0].second == msg::kNoFeasibleSolution) {
    FUZZ_CHECK(messages[0].first == MessageKind::Information);
    FUZZ_CHECK(outcome.edit4.find("M*") != std::string::npos);
    CheckReport(outcome, input);
    return;
  }
  FUZZ_CHECK(messages.size() <= 1);
  if (messages.size() == 1) {
    FUZZ_CHECK(messages[0].first == MessageKind::Information);
    FUZZ_CHECK(IsSolverMessage(messages[0].second));
    FUZZ_CHECK(outcome.memo4.empty() && outcome.edit4.empty());
    return;
  }
  CheckReport(outcome, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = Split(data, size);
  const Outcome first = Run(input, nullptr);
  Check(input, first);
  const Outcome watched = Run(input, PassChecker(input.sense), CheckExactPass);
  FUZZ_CHECK(watched == first);
  return 0;
}
