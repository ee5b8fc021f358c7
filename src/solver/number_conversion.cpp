#include "solver/number_conversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <string>

#include "solver/messages.h"
#include "solver/solver_state.h"
#include "solver/text_chars.h"

namespace simpleks {
namespace {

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
    const long double scale =
        kPowersOfTen[number.exponent < 0 ? -number.exponent : number.exponent];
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

// The exact value of a number as a person writes one: at most 19
// significant digits and at most 19 decimal places, no exponent above 0.
// The digits then make a 64-bit integer (below 10^19 < 2^64) and the power
// of ten a 64-bit one too, and the fraction reduced by their machine gcd is
// the canonical rational the general path below gives, without its string,
// its power and its canonicalization. Nothing for any other number.
std::optional<Rational> ShortExactValue(const ParsedNumber& number) {
  if (number.exponent > 0 || number.exponent < -19) return std::nullopt;
  std::uint64_t whole = 0;
  int digits = 0;
  for (std::string_view part : {number.integer, number.fraction}) {
    for (char digit : part) {
      if (whole == 0 && digit == '0') continue;
      if (++digits > 19) return std::nullopt;
      whole = whole * 10 + static_cast<unsigned>(digit - '0');
    }
  }
  std::uint64_t power = 1;
  for (long long k = 0; k < -number.exponent; ++k) power *= 10;
  const std::uint64_t divisor = std::gcd(whole, power);
  Rational value;
  mpq_set_ui(value.get_mpq_t(), static_cast<unsigned long>(whole / divisor),
             static_cast<unsigned long>(power / divisor));
  if (number.negative) mpq_neg(value.get_mpq_t(), value.get_mpq_t());
  return value;
}

std::optional<Rational> ExactValueOf(const ParsedNumber& number) {
  if (std::optional<Rational> value = ShortExactValue(number)) return value;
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

// Every number of at most 18 digits is below 10^18 < 2^63, and so is every
// power of ten up to 10^18: digits and decimals then say the value exactly.
std::optional<ExactDecimal> ParseExactDecimal(std::string_view text) {
  constexpr int kShortDigits = 18;
  std::optional<ParsedNumber> number = ParseForm(text);
  if (!number) return std::nullopt;
  std::int64_t whole = 0;
  int digits = 0;
  for (std::string_view part : {number->integer, number->fraction}) {
    for (char digit : part) {
      if (whole == 0 && digit == '0') continue;
      if (++digits > kShortDigits) return std::nullopt;
      whole = whole * 10 + (digit - '0');
    }
  }
  ExactDecimal value;
  if (whole == 0) return value;  // a zero of any sign and exponent is 0
  long long exponent = number->exponent;
  for (; exponent > 0; --exponent)
    if (__builtin_mul_overflow(whole, 10, &whole)) return std::nullopt;
  if (exponent < -kShortDigits) return std::nullopt;
  value.digits = number->negative ? -whole : whole;
  value.decimals = static_cast<std::int32_t>(-exponent);
  return value;
}

Rational ExactValue(const ExactDecimal& value) {
  std::uint64_t power = 1;
  for (int k = 0; k < value.decimals; ++k) power *= 10;
  Rational exact;
  mpq_set_si(exact.get_mpq_t(), static_cast<long>(value.digits), static_cast<unsigned long>(power));
  exact.canonicalize();
  return exact;
}

bool IsNegativeNumber(std::string_view text) {
  std::optional<ParsedNumber> number = ParseForm(text);
  if (!number || !number->negative) return false;
  auto nonzero = [](std::string_view digits) {
    return digits.find_first_not_of('0') != std::string_view::npos;
  };
  return nonzero(number->integer) || nonzero(number->fraction);
}

std::optional<Rational> ParseExactCoefficient(std::string_view text) {
  std::optional<ParsedNumber> number = ParseForm(text);
  if (!number) return std::nullopt;
  return ExactValueOf(*number);
}

}  // namespace simpleks
