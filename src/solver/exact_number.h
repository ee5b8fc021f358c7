// Exact numbers for the solver's exact method: rationals, and big-M
// quantities held as a pair (real part, share of M) with M larger than any
// real number, so that no cost is ever swamped by M.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

namespace simpleks {

using Rational = mpq_class;

// real + M * m.
struct BigMValue {
  Rational real;
  Rational m;

  BigMValue() = default;
  BigMValue(Rational real_part, Rational m_part)
      : real(std::move(real_part)), m(std::move(m_part)) {}
  explicit BigMValue(const Rational& real_part) : real(real_part) {}

  bool IsZero() const { return sgn(real) == 0 && sgn(m) == 0; }
};

// value -= weight * factor, part by part; a part of the weight that is 0
// changes nothing and is skipped.
inline void SubtractMultiple(BigMValue& value, const BigMValue& weight, const Rational& factor) {
  if (sgn(weight.real) != 0) value.real -= weight.real * factor;
  if (sgn(weight.m) != 0) value.m -= weight.m * factor;
}

// The sign of real + M * m: that of m unless m is 0.
int Sign(const BigMValue& value);
// Compared as M grows without bound: by the M part first, then the real part.
int Compare(const BigMValue& a, const BigMValue& b);
inline bool operator<(const BigMValue& a, const BigMValue& b) { return Compare(a, b) < 0; }
inline bool operator>(const BigMValue& a, const BigMValue& b) { return Compare(a, b) > 0; }
inline bool operator==(const BigMValue& a, const BigMValue& b) { return Compare(a, b) == 0; }
inline bool operator!=(const BigMValue& a, const BigMValue& b) { return Compare(a, b) != 0; }

using RationalMatrix = std::vector<std::vector<Rational>>;

// Solves the square system a * z = b for every column of b exactly, by
// Gaussian elimination that skips zeros; nothing when a is singular.
std::optional<RationalMatrix> SolveSquare(RationalMatrix a, RationalMatrix b);

// A fraction as written on paper: "7/3", "-1/2", an integer plainly.
std::string FractionText(const Rational& value);
// A number as a task writes it: a decimal when it ends (the task's own
// numbers always do), a fraction otherwise.
std::string WrittenNumber(const Rational& value);

// numerator / denominator in lowest terms; the integers are moved in, not
// copied again.
Rational Fraction(mpz_class numerator, mpz_class denominator);
// "2/3+M*5/3", "-1-M*2", "M*5/3", "-M", "3"; the M part after the real part.
std::string BigMText(const BigMValue& value);

}  // namespace simpleks
