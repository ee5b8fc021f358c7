#include "solver/coefficients.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "base/text_box.h"
#include "solver/iteration.h"
#include "solver/messages.h"
#include "solver/text_chars.h"

namespace simpleks {
namespace {

// Convert: std::optional<Number>(std::string_view) converts one coefficient
// text, showing its message when it refuses one. StoreTerm: bool(int k,
// Number value) stores one term's value for 1-based column k; CheckColumn:
// bool(int k) is told each reference's column number when it is found. Both
// return false after a message.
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

struct ParsedNumber {
  bool negative = false;
  std::string_view integer;   // the digits before the point
  std::string_view fraction;  // the digits after it
  long long exponent = 0;     // of the last digit
};

std::optional<ParsedNumber> ParseForm(std::string_view text) {
  ParsedNumber number;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  if (i >= n) return std::nullopt;
  std::size_t start = i;
  while (i < n && IsDigit(text[i])) ++i;
  number.integer = text.substr(start, i - start);
  if (i < n && text[i] == '.') {
    start = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    number.fraction = text.substr(start, i - start);
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) exponent_negative = text[j++] == '-';
    if (j < n && IsDigit(text[j])) {
      long long exponent = 0;
      while (j < n && IsDigit(text[j])) {
        // Far beyond any float; saturating keeps the arithmetic in range.
        if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[j] - '0');
        ++j;
      }
      number.exponent = exponent_negative ? -exponent : exponent;
      i = j;
    }
  }
  if (i != n) return std::nullopt;
  number.exponent -= static_cast<long long>(number.fraction.size());
  return number;
}

// Up to 19 digits fit an unsigned 64-bit integer, and every power of ten up
// to 10^27 (5^27 < 2^64) is exact in long double.
constexpr std::size_t kExactDigits = 19;
constexpr long long kExactPower = 27;
constexpr auto kPowersOfTen = [] {
  std::array<long double, kExactPower + 1> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

// The value of a parsed number worked out with a 64-bit significand and
// rounded to float once.
float ValueOf(const ParsedNumber& number) {
  const float zero = number.negative ? -0.0f : 0.0f;
  // The significant digits: those of both parts, without leading zeros.
  std::string_view integer = number.integer;
  std::string_view fraction = number.fraction;
  const std::size_t lead = integer.find_first_not_of('0');
  if (lead != std::string_view::npos) {
    integer.remove_prefix(lead);
  } else {
    integer = {};
    const std::size_t first = fraction.find_first_not_of('0');
    if (first == std::string_view::npos) return zero;
    fraction.remove_prefix(first);
  }
  const std::size_t digit_count = integer.size() + fraction.size();
  // The value lies in [10^(magnitude - 1), 10^magnitude).
  long long magnitude = static_cast<long long>(digit_count) + number.exponent;
  if (magnitude > 40) ThrowFloatFault(number.negative ? -INFINITY : INFINITY);
  if (magnitude < -60) return zero;  // below half the smallest float
  if (digit_count <= kExactDigits && number.exponent >= -kExactPower &&
      number.exponent <= kExactPower) {
    // The digits make an integer below 2^64 and the power of ten is exact
    // too, so one correctly rounded multiplication or division gives the
    // 64-bit significand the full conversion below would give.
    unsigned long long whole = 0;
    for (std::string_view part : {integer, fraction})
      for (char digit : part) whole = whole * 10 + static_cast<unsigned>(digit - '0');
    const long double scale = kPowersOfTen[number.exponent < 0 ? -number.exponent : number.exponent];
    long double value = static_cast<long double>(whole);
    value = number.exponent < 0 ? value / scale : value * scale;
    return Store(number.negative ? -value : value);
  }
  std::string text(integer);
  text += fraction;
  text += "e" + std::to_string(number.exponent);
  long double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) value = 0;  // unreachable within the bounds above
  return Store(number.negative ? -value : value);
}

// Beyond this many decimal places or digits an exact value is not worked
// out: such a number cannot come from a person, and its rational would be
// too large to compute with.
constexpr long long kExactExponentLimit = 1000;

std::optional<Rational> ExactValueOf(const ParsedNumber& number) {
  std::string digits(number.integer);
  digits += number.fraction;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return Rational(0);
  if (number.exponent > kExactExponentLimit || number.exponent < -kExactExponentLimit)
    return std::nullopt;
  mpz_class whole(digits.substr(first), 10);
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::llabs(number.exponent)));
  Rational value = number.exponent < 0 ? Rational(whole, power) : Rational(whole * power);
  value.canonicalize();
  if (number.negative) value = -value;
  return value;
}

template <typename State, typename Convert>
bool ReadRhsWith(State& state, SolverWindow& window, const Convert& convert) {
  state.Rhs.assign(state.RowCount, typename State::Number{});
  for (int r = 0; r < state.RowCount; ++r) {
    std::string line = window.Line(Field::Memo3, r);
    std::size_t equals = line.find('=');
    std::string_view right =
        equals == std::string::npos ? std::string_view(line) : std::string_view(line).substr(equals + 1);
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

// The exact fast path of the conversion: a sign or none, then digits with at
// most one point, making an integer below 2^24 with at most 10 digits after
// the point. The integer and the power of ten (5^10 < 2^24) are then both
// floats, and the float quotient is the quotient rounded once, which is
// what the 64-bit quotient rounded to float is too (proof (2) in
// float_kernels.cpp). Nothing for any other text, which takes the full
// conversion.
std::optional<float> ShortDecimal(std::string_view text) {
  static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                      1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) negative = text[i++] == '-';
  std::uint32_t whole = 0;
  int decimals = 0;
  bool point = false;
  bool digit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digit = true;
      decimals += point;
      whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
      if (whole >= (1u << 24)) return std::nullopt;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit || decimals > 10) return std::nullopt;
  const float value = static_cast<float>(whole) / kPowers[decimals];
  return negative ? -value : value;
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
// nothing, at the first text that ReadRhs or ReadMatrix would refuse or
// raise a fault for: the caller then reads the model again with them, which
// shows the message (or raises the fault) of the first such text in their
// order, all right-hand sides before any coefficient.
bool ReadModelQuietly(SolverState& state, std::string_view text) {
  state.Rhs.assign(state.RowCount, 0.0f);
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
    std::optional<float> rhs =
        QuietCoefficient(equals == std::string_view::npos ? line : line.substr(equals + 1));
    if (!rhs) return false;
    state.Rhs[r] = *rhs;
    std::span<float> row = state.Matrix.Row(r);
    auto check = [&](int k) { return k <= static_cast<int>(row.size()); };
    auto store = [&](int k, float value) {
      row[k - 1] = value;
      return true;
    };
    if (!ScanTerms<float>(line.substr(0, equals), QuietCoefficient, check, store,
                          [](const char*) { return false; }))
      return false;
  }
  return true;
}

}  // namespace

std::optional<float> ParseCoefficient(std::string_view text) {
  if (std::optional<float> value = ShortDecimal(text)) return value;
  std::optional<ParsedNumber> number = ParseForm(text);
  if (!number) return std::nullopt;
  return ValueOf(*number);
}

std::optional<float> ConvertCoefficient(std::string_view text, SolverWindow& window) {
  std::optional<float> value = ParseCoefficient(text);
  if (!value) window.ShowMessage(MessageKind::Information, msg::kBadCoefficient);
  return value;
}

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
  if (!ReadModelQuietly(state, window.Text(Field::Memo3))) {
    if (!ReadRhs(state, window)) return false;
    if (!ReadMatrix(state, window)) return false;
  }
  if (!ReadObjective(state, window)) return false;
  AppendExtraCosts(state);
  return true;
}

std::optional<Rational> ParseExactCoefficient(std::string_view text) {
  std::optional<ParsedNumber> number = ParseForm(text);
  if (!number) return std::nullopt;
  return ExactValueOf(*number);
}

bool ReadExactCoefficients(ExactState& state, const std::vector<float>& extra_costs,
                           SolverWindow& window, std::string* uncomputable) {
  auto convert = [uncomputable](std::string_view text) {
    std::optional<Rational> value = ParseExactCoefficient(text);
    if (!value && uncomputable) *uncomputable = Trim(text);
    return value;
  };
  if (!ReadRhsWith(state, window, convert)) return false;
  if (!ReadMatrixWith(state, window, convert)) return false;
  // The objective is sized by the same added columns as in the 32-bit run.
  state.ExtraCosts.clear();
  for (float cost : extra_costs) state.ExtraCosts.emplace_back(Rational(0), Rational(MSign(cost)));
  if (!ReadObjectiveWith(state, window, convert)) return false;
  AppendExtraCostsOf(state);
  return true;
}

}  // namespace simpleks
