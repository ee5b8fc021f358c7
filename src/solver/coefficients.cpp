#include "solver/coefficients.h"

#include <algorithm>
#include <string>

#include "base/text_box.h"
#include "solver/iteration.h"
#include "solver/messages.h"
#include "solver/number_conversion.h"
#include "solver/text_chars.h"

namespace simpleks {
namespace {

// One term's coefficient text converted and stored for column k.
template <typename Number, typename Convert, typename StoreTerm>
bool ConvertAndStore(std::string_view text, int k, const Convert& convert, const StoreTerm& store) {
  std::optional<Number> value = convert(text);
  return value && store(k, *value);
}

// The column number of a reference's digits. The scan hands over only one
// digit "1" to "9" or two of which the first is "1" to "9", so every text it
// gets converts.
int ConvertColumnNumber(std::string_view digits) {
  int k = 0;
  for (char digit : digits) k = k * 10 + (digit - '0');
  return k;
}

// The scan of one text from its right end, term after term, until the
// reference at its start has been read. Nothing between terms is skipped: a
// scan position where no reference ends stops the scan with
// `fail(msg::kBadCoefficient)`, which returns false.
//
// Convert: std::optional<Number>(std::string_view) converts one coefficient
// text, showing its message when it refuses one. StoreTerm: bool(int k,
// Number value) stores one term's value for 1-based column k; CheckColumn:
// bool(int k) is told each reference's column number when it is found. Both
// return false after a message.
template <typename Number, typename Convert, typename CheckColumn, typename StoreTerm,
          typename Fail>
bool ScanTerms(std::string_view text, const Convert& convert, const CheckColumn& check,
               const StoreTerm& store, const Fail& fail) {
  // Positions never pass the end: the scan starts there and moves left.
  auto at = [&text](int pos) { return pos >= 1 ? text[pos - 1] : '\0'; };
  int p = static_cast<int>(text.size());
  while (true) {
    // The digits of a reference: one "1" to "9", or two of which the first
    // is "1" to "9".
    int letter;
    if (IsNonZeroDigit(at(p)) && IsLetterX(at(p - 1))) {
      letter = p - 1;
    } else if (IsDigit(at(p)) && IsNonZeroDigit(at(p - 1)) && IsLetterX(at(p - 2))) {
      letter = p - 2;
    } else {
      return fail(msg::kBadCoefficient);
    }
    const int k = ConvertColumnNumber(text.substr(letter, p - letter));
    if (!check(k)) return false;

    const int q = letter - 1;
    if (q == 0) return store(k, Number(1));

    int s = q;
    while (s >= 1 && (IsDigit(at(s)) || at(s) == '.')) --s;
    std::string_view run = text.substr(s, q - s);  // positions s + 1 to q
    if (s == 0) return ConvertAndStore<Number>(run, k, convert, store);

    const char c = at(s);
    bool stored;
    if ((c == '+' || c == '-') && run.empty()) {
      stored = store(k, c == '+' ? Number(1) : Number(-1));
    } else if (IsLetterX(c) && s == 1) {
      stored = store(k, Number(1));
    } else {
      stored = ConvertAndStore<Number>(text.substr(s - 1, q - s + 1), k, convert, store);
    }
    if (!stored) return false;
    if (s == 1) return true;
    p = s - 1;
  }
}

// What a scan does when it meets a text it cannot read: shows the message.
auto ShowingFailure(SolverWindow& window) {
  return [&window](const char* message) {
    window.ShowMessage(MessageKind::Information, message);
    return false;
  };
}

template <typename State, typename Convert>
bool ReadRhsWith(State& state, SolverWindow& window, const Convert& convert) {
  state.Rhs.assign(state.RowCount, typename State::Number{});
  for (int r = 0; r < state.RowCount; ++r) {
    std::string line = window.Line(Field::Memo3, r);
    std::size_t equals = line.find('=');
    std::string_view right = equals == std::string::npos
                                 ? std::string_view(line)
                                 : std::string_view(line).substr(equals + 1);
    auto value = convert(right);
    if (!value) return false;
    state.Rhs[r] = *value;
  }
  return true;
}

// Reads the terms of `text` into one row of Matrix; a column number past the
// row is refused.
template <typename Number, typename Convert>
bool ReadTerms(std::string_view text, std::span<Number> row, SolverWindow& window,
               const Convert& convert) {
  auto check = [&](int k) {
    if (k <= static_cast<int>(row.size())) return true;
    window.ShowMessage(MessageKind::Information, msg::kBadColumnNumber);
    return false;
  };
  auto store = [&](int k, const Number& value) {
    row[k - 1] = value;
    return true;
  };
  return ScanTerms<Number>(text, convert, check, store, ShowingFailure(window));
}

template <typename State, typename Convert>
bool ReadMatrixWith(State& state, SolverWindow& window, const Convert& convert) {
  state.Matrix.Allocate(state.RowCount, state.ColumnCount);
  for (int r = 0; r < state.RowCount; ++r) {
    std::string line = window.Line(Field::Memo3, r);
    std::string_view left = std::string_view(line).substr(0, line.find('='));
    if (!ReadTerms(left, state.Matrix.Row(r), window, convert)) return false;
  }
  return true;
}

template <typename State, typename Convert>
bool ReadObjectiveWith(State& state, SolverWindow& window, const Convert& convert) {
  using Cost = typename State::Cost;
  std::string text = window.Text(Field::Edit2);
  std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    window.ShowMessage(MessageKind::Information, msg::kMissingObjectiveEquals);
    return false;
  }
  // With columns in the model, the objective part has one cell per decision
  // variable, so that the added variables' costs line up with their columns.
  const bool sized_by_model = state.ColumnCount > 0;
  state.Costs.clear();
  if (sized_by_model) {
    int decision_count = state.ColumnCount - static_cast<int>(state.ExtraCosts.size());
    state.Costs.assign(decision_count > 0 ? decision_count : 0, Cost{});
  }
  bool first = true;
  auto check = [&](int k) {
    if (first && !sized_by_model) state.Costs.assign(k, Cost{});
    first = false;
    if (k <= static_cast<int>(state.Costs.size())) return true;
    window.ShowMessage(MessageKind::Information, msg::kUnknownObjectiveVariable);
    return false;
  };
  auto store = [&](int k, const typename State::Number& value) {
    state.Costs[k - 1] = Cost(value);
    return true;
  };
  return ScanTerms<typename State::Number>(std::string_view(text).substr(equals + 1), convert,
                                           check, store, ShowingFailure(window));
}

template <typename State>
void AppendExtraCostsOf(State& state) {
  state.Costs.insert(state.Costs.end(), state.ExtraCosts.begin(), state.ExtraCosts.end());
  // Only a model that fails before the iteration can leave fewer costs than
  // columns; keep the arrays in step all the same.
  if (static_cast<int>(state.Costs.size()) < state.ColumnCount)
    state.Costs.resize(state.ColumnCount, typename State::Cost{});
}

// The 32-bit conversion, which shows its message on a refused text.
auto FloatConversion(SolverWindow& window) {
  return [&window](std::string_view text) { return ConvertCoefficient(text, window); };
}

// A coefficient text converted as ConvertCoefficient converts it, but with
// nothing shown and nothing thrown: nothing for a text it would refuse or a
// value it would raise a fault for.
std::optional<float> QuietCoefficient(std::string_view text) {
  try {
    return ParseCoefficient(text);
  } catch (const SolverFault&) {
    return std::nullopt;
  }
}

// Rhs and Matrix from one pass over the text of Memo3, its lines taken in
// place as the text box would hand them out (split at CR LF, at most
// kMaxLineRead characters, empty past the last). Returns false, having shown
// nothing, at the first text that `convert` refuses (nothing) or, for the
// 32-bit reading, that ReadRhs or ReadMatrix would refuse or raise a fault
// for: the caller then reads the model again with them, which shows the
// message (or raises the fault) of the first such text in their order, all
// right-hand sides before any coefficient.
template <typename State, typename Convert>
bool ReadModelQuietly(State& state, std::string_view text, const Convert& convert) {
  using Number = typename State::Number;
  state.Rhs.assign(state.RowCount, Number(0));
  state.Matrix.Allocate(state.RowCount, state.ColumnCount);
  std::size_t start = 0;
  for (int r = 0; r < state.RowCount; ++r) {
    std::string_view line;
    if (start < text.size()) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string_view::npos) end = text.size();
      line = text.substr(start, end - start).substr(0, kMaxLineRead);
      start = end == text.size() ? end : end + 2;
    }
    const std::size_t equals = line.find('=');
    std::optional<Number> rhs =
        convert(equals == std::string_view::npos ? line : line.substr(equals + 1));
    if (!rhs) return false;
    state.Rhs[r] = *rhs;
    std::span<Number> row = state.Matrix.Row(r);
    auto check = [&](int k) { return k <= static_cast<int>(row.size()); };
    auto store = [&](int k, const Number& value) {
      row[k - 1] = value;
      return true;
    };
    if (!ScanTerms<Number>(line.substr(0, equals), convert, check, store,
                           [](const char*) { return false; }))
      return false;
  }
  return true;
}

}  // namespace

bool ReadRhs(SolverState& state, SolverWindow& window) {
  return ReadRhsWith(state, window, FloatConversion(window));
}

bool ReadMatrix(SolverState& state, SolverWindow& window) {
  return ReadMatrixWith(state, window, FloatConversion(window));
}

bool ReadObjective(SolverState& state, SolverWindow& window) {
  return ReadObjectiveWith(state, window, FloatConversion(window));
}

void AppendExtraCosts(SolverState& state) { AppendExtraCostsOf(state); }

bool ReadCoefficients(SolverState& state, SolverWindow& window) {
  if (!ReadModelQuietly(state, window.Text(Field::Memo3), QuietCoefficient)) {
    if (!ReadRhs(state, window)) return false;
    if (!ReadMatrix(state, window)) return false;
  }
  if (!ReadObjective(state, window)) return false;
  AppendExtraCosts(state);
  return true;
}

namespace {

// The exact conversion; a text it refuses goes to `uncomputable`.
auto ExactConversion(std::string* uncomputable) {
  return [uncomputable](std::string_view text) {
    std::optional<Rational> value = ParseExactCoefficient(text);
    if (!value && uncomputable) *uncomputable = Trim(text);
    return value;
  };
}

}  // namespace

bool ReadExactCoefficients(ExactState& state, const std::vector<float>& extra_costs,
                           SolverWindow& window, std::string* uncomputable) {
  const auto convert = ExactConversion(uncomputable);
  if (!ReadRhsWith(state, window, convert)) return false;
  if (!ReadMatrixWith(state, window, convert)) return false;
  return ReadExactObjective(state, extra_costs, window, uncomputable);
}

bool ReadDecimalModel(DecimalModel& model, std::string_view text) {
  return ReadModelQuietly(model, text, ParseExactDecimal);
}

namespace {

// The objective's costs as written, read by the same steps as an exact
// tableau's; the added columns count, their costs do not.
struct DecimalObjective {
  using Number = ExactDecimal;
  using Cost = ExactDecimal;
  std::int32_t ColumnCount = 0;
  std::vector<ExactDecimal> ExtraCosts;
  std::vector<ExactDecimal> Costs;
};

// The objective is sized by the same added columns as in the 32-bit run,
// whose +/-BigM become +/-M. Reserved, since a rational moves by a copy
// when a vector grows.
void SetExtraCosts(ExactState& state, const std::vector<float>& extra_costs) {
  state.ExtraCosts.clear();
  state.ExtraCosts.reserve(extra_costs.size());
  state.Costs.clear();
  state.Costs.reserve(std::max<std::size_t>(state.ColumnCount, extra_costs.size()));
  for (float cost : extra_costs) {
    state.ExtraCosts.emplace_back();
    state.ExtraCosts.back().m = MSign(cost);
  }
}

}  // namespace

bool ReadExactObjective(ExactState& state, const std::vector<float>& extra_costs,
                        SolverWindow& window, std::string* uncomputable) {
  SetExtraCosts(state, extra_costs);
  if (!ReadObjectiveWith(state, window, ExactConversion(uncomputable))) return false;
  AppendExtraCostsOf(state);
  return true;
}

bool ReadShortObjective(ExactState& state, const std::vector<float>& extra_costs,
                        SolverWindow& window) {
  DecimalObjective objective;
  objective.ColumnCount = state.ColumnCount;
  objective.ExtraCosts.resize(extra_costs.size());
  if (!ReadObjectiveWith(objective, window, ParseExactDecimal)) return false;
  // Made in place, as AppendExtraCosts lays them out: the objective's
  // costs, the added columns' +/-M, zeros up to ColumnCount.
  state.ExtraCosts.clear();
  state.Costs.clear();
  const std::size_t written = objective.Costs.size();
  state.Costs.resize(std::max<std::size_t>(state.ColumnCount, written + extra_costs.size()));
  for (std::size_t j = 0; j < written; ++j)
    if (objective.Costs[j].digits != 0) state.Costs[j].real = ExactValue(objective.Costs[j]);
  for (std::size_t e = 0; e < extra_costs.size(); ++e)
    if (const int m = MSign(extra_costs[e]); m != 0) state.Costs[written + e].m = m;
  return true;
}

}  // namespace simpleks
