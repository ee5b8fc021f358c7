#include "solver/extension.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "base/text_box.h"
#include "solver/messages.h"
#include "solver/number_conversion.h"
#include "solver/text_chars.h"

namespace simpleks {
namespace {

bool IsFollower(char c) { return c == '+' || c == '-' || c == '<' || c == '=' || c == '>'; }

// A whole text of decimal digits, optionally signed, that fits 32 bits.
std::optional<int> ConvertInteger(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (!IsDigit(c)) return std::nullopt;
  if (text[0] == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The number of decision variables: the highest index before a relation
// sign on any line. Nothing after showing its message.
std::optional<int> CountDecisionVariables(SolverWindow& window) {
  int count = 0;
  for (int r = 0; r < window.LineCount(Field::Memo1); ++r) {
    std::string line = window.Line(Field::Memo1, r);
    const std::size_t sign_at = FindRelationSign(line);
    if (sign_at == std::string::npos) {
      window.ShowMessage(MessageKind::Information, msg::kMissingRelation);
      return std::nullopt;
    }
    std::string_view left = std::string_view(line).substr(0, sign_at);
    std::size_t letter = left.find_last_of("xX");
    // A left part with no variable at all has no index to convert either.
    std::optional<int> index;
    if (letter != std::string_view::npos) index = ConvertInteger(left.substr(letter + 1));
    if (!index) {
      window.ShowMessage(MessageKind::Information, msg::kBadMaxColumn);
      return std::nullopt;
    }
    if (*index > count) count = *index;
  }
  return count;
}

// What takes the place of a relation sign in the extended line, the added
// variables numbered from `first`: "+Xk=" for "<=", "-Xk+Xk+1=" for ">=",
// and "+Xk=" for "=" too, since the "=" stays.
std::string ExtensionText(RelationKind kind, int first) {
  switch (kind) {
    case RelationKind::LessEqual:
    case RelationKind::Equal: return "+X" + std::to_string(first) + "=";
    case RelationKind::GreaterEqual:
      return "-X" + std::to_string(first) + "+X" + std::to_string(first + 1) + "=";
  }
  return {};
}

// Returns false after showing its message: a model of more than 99 columns,
// or an extended line longer than a line is read back.
bool ExtendConstraint(SolverState& state, SolverWindow& window, int row, RelationKind kind,
                      std::string_view sign, const std::string& line) {
  if (state.ColumnCount + AddedColumns(kind) > kMaxColumns) {
    window.ShowMessage(MessageKind::Information, msg::kTooManyColumns);
    return false;
  }
  std::string extended = line;
  std::size_t pos = extended.find(sign);
  if (line.size() - sign.size() + ExtensionText(kind, state.ColumnCount + 1).size() >
      kMaxLineRead) {
    window.ShowMessage(MessageKind::Information, msg::RowTooLong(row + 1));
    return false;
  }
  float artificial_cost = window.SelectedSense() == Sense::Max ? -kBigM : kBigM;
  extended.replace(pos, sign.size(), ExtensionText(kind, state.ColumnCount + 1));
  state.ColumnCount += AddedColumns(kind);
  if (kind != RelationKind::Equal) state.ExtraCosts.push_back(0.0f);
  if (kind != RelationKind::LessEqual) state.ExtraCosts.push_back(artificial_cost);
  state.Basis[row] = static_cast<std::uint8_t>(state.ColumnCount - 1);
  state.Relations[row] = kind;
  window.AppendLine(Field::Memo3, extended);
  return true;
}

// "=" and then "-" at a variable's follower is no relation sign, yet what
// it means is plain: an equation whose right-hand side is a negative number.
bool IsNegativeEquation(std::string_view line, int q) {
  return CharAt(line, q) == '=' && CharAt(line, q + 1) == '-' && IsNegativeNumber(line.substr(q));
}

// Every line of Memo1 is read as at most kMaxLineRead characters; a longer
// row would be solved cut short, as another task, so it is refused before
// anything reads it. Returns false after showing the message.
bool AllRowsReadWhole(SolverWindow& window) {
  const std::vector<std::string> rows = LinesOf(window.Text(Field::Memo1));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].size() > kMaxLineRead) {
      window.ShowMessage(MessageKind::Information, msg::RowTooLong(static_cast<int>(r) + 1));
      return false;
    }
  }
  return true;
}

}  // namespace

bool ScanConstraints(SolverState& state, SolverWindow& window) {
  if (!AllRowsReadWhole(window)) return false;
  // The count reads every line of Memo1, which does not change during the
  // scan, so one count serves every variable of row 0.
  std::optional<int> decision_count;
  state.Relations.assign(state.RowCount, RelationKind::LessEqual);
  for (int r = 0; r < state.RowCount; ++r) {
    const std::string line = window.Line(Field::Memo1, r);
    const int length = static_cast<int>(line.size());
    if (length <= 3) continue;
    bool extended = false;
    for (int p = 1; p <= length - 3; ++p) {
      if (!IsLetterX(CharAt(line, p))) continue;
      int index;
      int q;
      if (IsNonZeroDigit(CharAt(line, p + 1)) && IsFollower(CharAt(line, p + 2))) {
        index = CharAt(line, p + 1) - '0';
        q = p + 2;
      } else if (IsNonZeroDigit(CharAt(line, p + 1)) && IsDigit(CharAt(line, p + 2)) &&
                 IsFollower(CharAt(line, p + 3))) {
        index = (CharAt(line, p + 1) - '0') * 10 + (CharAt(line, p + 2) - '0');
        q = p + 3;
      } else {
        window.ShowMessage(MessageKind::Information, msg::kBadInequality);
        return false;
      }
      if (r == 0) {
        if (!decision_count) {
          decision_count = CountDecisionVariables(window);
          if (!decision_count) return false;
        }
        state.ColumnCount = *decision_count;
      }
      // A variable before its row's relation sign must not number past the
      // decision variables: its column would be an added variable's.
      if (decision_count && !extended && index > *decision_count) {
        window.ShowMessage(MessageKind::Information, msg::kVariableOrder);
        return false;
      }
      if (std::optional<RelationSign> relation = RelationSignAt(line, q)) {
        if (!ExtendConstraint(state, window, r, relation->kind, relation->text, line)) return false;
        extended = true;
      } else if (!extended && IsNegativeEquation(line, q)) {
        window.ShowMessage(MessageKind::Information, msg::kNegativeEquationRhs);
        return false;
      }
    }
  }
  return true;
}

}  // namespace simpleks
