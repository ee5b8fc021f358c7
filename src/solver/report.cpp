#include "solver/report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "solver/iteration.h"

namespace simpleks {
namespace {

constexpr int kDecimals = 5;
constexpr std::size_t kFieldWidth = 10;
// Values this large carry this many significant digits, the rest zeros.
constexpr double kManyDigitsFrom = 1e18;
constexpr int kSignificantDigits = 18;
constexpr double kExponentFormFrom = 1e36;

// Adds one to the decimal digit string `digits` (no sign, no point) at its
// last digit, carrying left; may grow it by a digit.
void IncrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Keeps `keep` leading digits of an integer digit string, rounding the half
// away from zero, and writes zeros in place of the rest.
void RoundToSignificant(std::string& digits, std::size_t keep) {
  if (digits.size() <= keep) return;
  const std::size_t length = digits.size();
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (up) IncrementDigits(digits);
  digits.append(length - keep, '0');
}

// The exact decimal digits of a magnitude's integer part.
std::string IntegerDigits(double magnitude) {
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 0);
  return std::string(buffer, result.ptr);
}

// Below this the value times 10^5 fits an unsigned 64-bit integer.
constexpr double kScaledFitsFrom = 1.8e14;

// The scaled digits (the value times 10^5, rounded) with the point put back.
std::string PointedText(std::string digits) {
  const std::size_t decimals = kDecimals;
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  const std::size_t integer_digits = digits.size() - kDecimals;
  return digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
}

std::string ManyDigitsText(std::string integer_digits) {
  RoundToSignificant(integer_digits, kSignificantDigits);
  return integer_digits + "." + std::string(kDecimals, '0');
}

std::string ExponentText(std::string digits) {
  RoundToSignificant(digits, kSignificantDigits);
  const std::size_t exponent = digits.size() - 1;  // a carry may have added a digit
  return digits.substr(0, 1) + "." + digits.substr(1, kSignificantDigits - 1) + "E+" +
         std::to_string(exponent);
}

std::string FixedText(double magnitude) {
  if (magnitude < kScaledFitsFrom) {
    // A float has 24 significant bits and 10^5 has 12, so the scaled value
    // is exact in long double, and so are its whole part and the rest.
    const long double scaled = static_cast<long double>(magnitude) * 100000.0L;
    const long double whole = std::floor(scaled);
    const unsigned long long rounded =
        static_cast<unsigned long long>(whole) + (scaled - whole >= 0.5L ? 1 : 0);
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, rounded).ptr;
    return PointedText(std::string(buffer, end));
  }
  // A float has at most 149 decimals, so this expansion is exact.
  char buffer[256];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 160);
  std::string exact(buffer, result.ptr);
  const std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, kDecimals);
  if (exact[point + 1 + kDecimals] >= '5') IncrementDigits(digits);
  return PointedText(digits);
}

std::string Padded(std::string text) {
  if (text.size() < kFieldWidth) text.insert(0, kFieldWidth - text.size(), ' ');
  return text;
}

// The ordinary part of the extreme value, summed as the report sums it.
void AddToValue(float& value, float rhs, float cost, float&) {
  value = Store(static_cast<long double>(rhs) * cost + value);
}
// The product goes through `product`, which keeps its limbs from term to
// term.
void AddToValue(Rational& value, const Rational& rhs, const BigMValue& cost, Rational& product) {
  mpq_mul(product.get_mpq_t(), rhs.get_mpq_t(), cost.real.get_mpq_t());
  mpq_add(value.get_mpq_t(), value.get_mpq_t(), product.get_mpq_t());
}

// The extreme value without its M-terms: rows in order, a row whose basic
// column has no cost entry left out.
template <typename Number, typename Cost>
Number OrdinaryValue(const std::vector<std::uint8_t>& basis, const std::vector<Number>& rhs,
                     const std::vector<Cost>& costs) {
  Number value{}, product{};
  for (std::size_t i = 0; i < basis.size(); ++i) {
    if (basis[i] >= costs.size()) continue;
    const Cost& cost = costs[basis[i]];
    if (MSign(cost) == 0) AddToValue(value, rhs[i], cost, product);
  }
  return value;
}

template <typename Number, typename Cost>
ReportTexts TextsOf(const std::vector<std::uint8_t>& basis, const std::vector<Number>& rhs,
                    const std::vector<Cost>& costs, Sense sense) {
  ReportTexts texts;
  texts.basic_values.reserve(basis.size());
  for (std::size_t i = 0; i < basis.size(); ++i)
    texts.basic_values.push_back(TrimmedNumberText(rhs[i]));
  std::string m_terms;
  for (std::size_t i = 0; i < basis.size(); ++i) {
    if (const int m = MSign(CostOf(costs, basis[i])); m != 0)
      m_terms += (m > 0 ? "+M*" : "-M*") + texts.basic_values[i];
  }
  texts.extreme_value =
      ExtremeValueLabel(sense) + NumberText(OrdinaryValue(basis, rhs, costs)) + m_terms;
  return texts;
}

}  // namespace

std::vector<std::string> ReportLines(const std::vector<std::uint8_t>& basis,
                                     const std::vector<std::string>& basic_values,
                                     int column_count) {
  std::vector<std::string> lines = {"Bazne promjenljive su:"};
  std::vector<bool> basic(column_count, false);
  for (std::size_t i = 0; i < basis.size(); ++i) {
    lines.push_back(VariableName(basis[i]) + "=" + basic_values[i]);
    if (basis[i] < column_count) basic[basis[i]] = true;
  }
  lines.push_back("dok su nebazne:");
  for (int j = 0; j < column_count; ++j)
    if (!basic[j]) lines.push_back(VariableName(j) + "=0");
  return lines;
}

const char* ExtremeValueLabel(Sense sense) { return sense == Sense::Max ? "maxF(X)=" : "minF(X)="; }

std::string VariableName(int column) { return "X" + std::to_string(column + 1); }

std::string TrimmedNumberText(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  std::string text;
  if (magnitude >= kExponentFormFrom) {
    text = ExponentText(IntegerDigits(magnitude));
  } else if (magnitude >= kManyDigitsFrom) {
    text = ManyDigitsText(IntegerDigits(magnitude));
  } else {
    text = FixedText(magnitude);
  }
  // Negative values keep their sign even when they round to zero, and so
  // does a negative zero.
  if (std::signbit(value)) text.insert(text.begin(), '-');
  return text;
}

namespace {

__extension__ typedef unsigned __int128 WideUnsigned;

// The text of a value whose numerator and denominator are machine integers
// and whose magnitude n / d lies below 10^18, worked out in 128 bits: the
// digits are floor(n / d * 10^5 + 1/2) = floor((2 * 10^5 n + d) / (2 d)),
// the integer the general path below takes from the same rationals, since
// n < 2^63 and d < 2^63 keep 2 * 10^5 n + d and 10^18 d below 2^127.
// Nothing for any other value.
std::optional<std::string> MachineNumberText(const Rational& value) {
  if (mpz_fits_slong_p(value.get_num_mpz_t()) == 0 || mpz_fits_slong_p(value.get_den_mpz_t()) == 0)
    return std::nullopt;
  const long numerator = mpz_get_si(value.get_num_mpz_t());
  const WideUnsigned n =
      numerator < 0 ? WideUnsigned(0) - WideUnsigned(numerator) : WideUnsigned(numerator);
  const WideUnsigned d = static_cast<unsigned long>(mpz_get_si(value.get_den_mpz_t()));
  constexpr WideUnsigned kManyDigitsFrom = 1'000'000'000'000'000'000ULL;
  if (n >= kManyDigitsFrom * d) return std::nullopt;
  const WideUnsigned rounded = (2 * WideUnsigned(100000) * n + d) / (2 * d);
  // Below 10^23 + 1: at most two 64-bit parts of 19 digits.
  constexpr std::uint64_t kPart = 10'000'000'000'000'000'000ULL;
  char buffer[48];
  char* end = buffer;
  const auto high = static_cast<std::uint64_t>(rounded / kPart);
  const auto low = static_cast<std::uint64_t>(rounded % kPart);
  if (high != 0) {
    end = std::to_chars(end, buffer + sizeof buffer, high).ptr;
    char digits[20];
    char* low_end = std::to_chars(digits, digits + sizeof digits, low).ptr;
    end = std::fill_n(end, 19 - (low_end - digits), '0');
    end = std::copy(digits, low_end, end);
  } else {
    end = std::to_chars(end, buffer + sizeof buffer, low).ptr;
  }
  std::string text = PointedText(std::string(buffer, end));
  if (numerator < 0) text.insert(text.begin(), '-');
  return text;
}

}  // namespace

std::string TrimmedNumberText(const Rational& value) {
  if (std::optional<std::string> text = MachineNumberText(value)) return *std::move(text);
  const Rational magnitude = abs(value);
  static const Rational many_digits_from(mpz_class("1000000000000000000"));
  static const Rational exponent_form_from(mpz_class("1000000000000000000000000000000000000"));
  std::string text;
  if (magnitude >= many_digits_from) {
    const mpz_class whole = magnitude.get_num() / magnitude.get_den();
    text = magnitude >= exponent_form_from ? ExponentText(whole.get_str())
                                           : ManyDigitsText(whole.get_str());
  } else {
    // Halves away from zero: the magnitude times 10^5, plus one half, rounded down.
    const Rational scaled = magnitude * 100000 + Rational(1, 2);
    const mpz_class rounded = scaled.get_num() / scaled.get_den();
    text = PointedText(rounded.get_str());
  }
  if (sgn(value) < 0) text.insert(text.begin(), '-');
  return text;
}

std::string NumberText(float value) { return Padded(TrimmedNumberText(value)); }
std::string NumberText(const Rational& value) { return Padded(TrimmedNumberText(value)); }

float ExtremeValue(const SolverState& state) {
  return OrdinaryValue(state.Basis, state.Rhs, state.Costs);
}

ReportTexts ResultReportTexts(const SolverState& state, Sense sense) {
  return TextsOf(state.Basis, state.Rhs, state.Costs, sense);
}

ReportTexts ResultReportTexts(const std::vector<std::uint8_t>& basis,
                              const std::vector<Rational>& values,
                              const std::vector<BigMValue>& costs, Sense sense) {
  return TextsOf(basis, values, costs, sense);
}

void WriteReportTexts(const ReportTexts& texts, const std::vector<std::uint8_t>& basis,
                      int column_count, SolverWindow& window) {
  window.Clear(Field::Memo4);
  for (const std::string& line : ReportLines(basis, texts.basic_values, column_count))
    window.AppendLine(Field::Memo4, line);
  window.Clear(Field::Edit4);
  window.SetText(Field::Edit4, texts.extreme_value);
}

void WriteResultReport(const SolverState& state, SolverWindow& window) {
  WriteReportTexts(ResultReportTexts(state, window.SelectedSense()), state.Basis, state.ColumnCount,
                   window);
}
void WriteResultReport(const ExactState& state, SolverWindow& window) {
  WriteReportTexts(ResultReportTexts(state.Basis, state.Rhs, state.Costs, window.SelectedSense()),
                   state.Basis, state.ColumnCount, window);
}

}  // namespace simpleks
