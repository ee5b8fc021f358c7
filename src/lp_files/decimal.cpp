/*
 * Reads text into exact decimals, calculates with them and writes them back without rounding. A
 * value is an integer times a power of ten, so a sum only has to bring both numbers to one
 * exponent and a product adds the exponents. Equal values may be held with different digits and
 * exponents, and `Text` evens that out when it writes them.
 */
#include "lp_files/decimal.h"

#include <algorithm>

#include "solver/text_chars.h"

namespace simpleks {
namespace {

// The exponent must not be negative, as the cast would make a huge power of it. Callers pass a
// count of places or a distance from the smaller exponent.
mpz_class PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return power;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits;
  long exponent = 0;
  bool any_digit = false;
  for (; i < n && IsDigit(text[i]); ++i, any_digit = true) digits += text[i];
  if (i < n && text[i] == '.') {
    for (++i; i < n && IsDigit(text[i]); ++i, any_digit = true) {
      digits += text[i];
      --exponent;
    }
  }
  if (!any_digit) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    if (i >= n || !IsDigit(text[i])) return std::nullopt;
    long written = 0;
    for (; i < n && IsDigit(text[i]); ++i) {
      written = written * 10 + (text[i] - '0');
      // Checked after each digit, so that a long run of digits ends here before `written` can
      // overflow.
      if (written > kMaxExponent) return std::nullopt;
    }
    exponent += exponent_negative ? -written : written;
  }
  if (i != n) return std::nullopt;
  // Leading zeros carry nothing; trailing ones move into the exponent, so
  // that no text of a sane number makes a large integer.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return Decimal();
  while (digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  // The place of the leading digit limits the size, however the number was written: 0.001 is 1 *
  // 10^-3 with magnitude -2, while 1e400 gives 401 and is refused.
  const long magnitude = exponent + static_cast<long>(digits.size());
  if (magnitude > kMaxExponent || magnitude < -kMaxExponent) return std::nullopt;
  Decimal value(mpz_class(digits, 10), exponent);
  return negative ? -value : value;
}

std::optional<Decimal> Decimal::FromRational(const mpq_class& value) {
  mpz_class rest = value.get_den();
  long twos = 0, fives = 0;
  while (rest % 2 == 0) rest /= 2, ++twos;
  while (rest % 5 == 0) rest /= 5, ++fives;
  if (rest != 1) return std::nullopt;
  // 3/8 has three twos and no fives: 3 * 1000 / 8 = 375 with exponent -3, which is 0.375. The
  // division leaves no remainder, since 10^places contains the whole denominator.
  const long places = std::max(twos, fives);
  return Decimal(value.get_num() * PowerOfTen(places) / value.get_den(), -places);
}

std::string Decimal::Text() const {
  if (IsZero()) return "0";
  mpz_class digits = abs(digits_);
  long exponent = exponent_;
  while (exponent < 0 && digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }
  const std::string all = digits.get_str();
  std::string text = Sign() < 0 ? "-" : "";
  if (exponent >= 0) return text + all + std::string(static_cast<std::size_t>(exponent), '0');
  const std::size_t decimals = static_cast<std::size_t>(-exponent);
  // 5 * 10^-2 has one digit for two places, so one zero is put before it: 0.05.
  if (all.size() <= decimals) return text + "0." + std::string(decimals - all.size(), '0') + all;
  const std::size_t whole = all.size() - decimals;
  return text + all.substr(0, whole) + "." + all.substr(whole);
}

Decimal Decimal::operator-() const { return Decimal(-digits_, exponent_); }

Decimal operator+(const Decimal& a, const Decimal& b) {
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  // 1.5 + 0.25 is worked out as 150 + 25 at exponent -2. Taking the smaller exponent keeps both
  // factors whole.
  const long exponent = std::min(a.exponent_, b.exponent_);
  return Decimal(a.digits_ * PowerOfTen(a.exponent_ - exponent) +
                     b.digits_ * PowerOfTen(b.exponent_ - exponent),
                 exponent);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  return Decimal(a.digits_ * b.digits_, a.exponent_ + b.exponent_);
}

}  // namespace simpleks
