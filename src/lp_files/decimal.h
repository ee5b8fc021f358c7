// Exact decimal numbers for models read from files: a number keeps the value
// its text in the file means (0.3 is 3/10), sums, differences and products
// stay exact, and the text written into a task is that value in plain
// decimal notation, the only form the task's coefficient reader takes in a
// term. No binary rounding ever enters.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace simpleks {

class Decimal {
 public:
  Decimal() = default;
  Decimal(long value) : digits_(value) {}  // NOLINT: integers convert freely

  // "12", "-0.5", ".5", "5.", "+1e-3", "2.5E+2"; nothing for any other text
  // or for an exponent beyond +-kMaxExponent (a number no model means).
  static std::optional<Decimal> Parse(std::string_view text);
  static constexpr long kMaxExponent = 400;
  // A rational whose denominator divides a power of ten, exactly; nothing
  // for any other.
  static std::optional<Decimal> FromRational(const mpq_class& value);

  // Plain decimal notation without an exponent, without superfluous zeros,
  // and never "-0": "0.001", "-12.5", "300".
  std::string Text() const;

  int Sign() const { return sgn(digits_); }
  bool IsZero() const { return Sign() == 0; }
  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  friend int Compare(const Decimal& a, const Decimal& b) { return (a - b).Sign(); }
  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend bool operator<(const Decimal& a, const Decimal& b) { return Compare(a, b) < 0; }
  friend bool operator>(const Decimal& a, const Decimal& b) { return Compare(a, b) > 0; }
  friend bool operator<=(const Decimal& a, const Decimal& b) { return Compare(a, b) <= 0; }
  friend bool operator>=(const Decimal& a, const Decimal& b) { return Compare(a, b) >= 0; }

 private:
  Decimal(mpz_class digits, long exponent) : digits_(std::move(digits)), exponent_(exponent) {}

  mpz_class digits_ = 0;  // the value is digits_ * 10^exponent_
  long exponent_ = 0;
};

}  // namespace simpleks
