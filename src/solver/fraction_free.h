// Exact integer arithmetic for solving a basis without fractions: machine
// integers while the numbers fit, checked on every operation, and GMP
// integers once a number outgrows them. Every result is the exact integer;
// nothing here rounds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/exact_number.h"

namespace simpleks {

__extension__ typedef __int128 WideInt;

// A sum of integer products, in 128 bits until a product or the sum no
// longer fits, then in a GMP integer; the value is the same either way.
class ProductSum {
 public:
  void Add(const mpz_class& a, std::int64_t b);
  void Add(const mpz_class& a, const mpz_class& b);
  void Subtract(const mpz_class& a, std::int64_t b);
  void Subtract(const mpz_class& a, const mpz_class& b);
  mpz_class Value() const;
  bool IsZero() const { return wide_ ? sgn(big_) == 0 : small_ == 0; }
  // The value as a machine integer: false when it is not one.
  bool Fits(std::int64_t& value) const;

 private:
  void AddSmall(const mpz_class& a, std::int64_t b, bool negate);
  void Widen();
  bool wide_ = false;
  WideInt small_ = 0;
  mpz_class big_;
};

mpz_class BigOf(WideInt value);
inline mpz_class BigOf(std::int64_t value) { return mpz_class(static_cast<long>(value)); }
inline const mpz_class& BigOf(const mpz_class& value) { return value; }

// The integer as a cell of the arithmetic: false when a machine integer
// cannot hold it.
inline bool Narrow(const mpz_class& value, std::int64_t& cell) {
  if (mpz_fits_slong_p(value.get_mpz_t()) == 0) return false;
  cell = mpz_get_si(value.get_mpz_t());
  return true;
}
inline bool Narrow(const mpz_class& value, mpz_class& cell) {
  cell = value;
  return true;
}

// v = numerators / denominator, with the least common denominator: the
// rationals of a vector brought onto one denominator, so that a combination
// of them is a sum of integer products and one division at the end.
struct OverCommonDenominator {
  std::vector<mpz_class> numerators;
  mpz_class denominator = 1;
};
OverCommonDenominator CommonDenominator(const std::vector<Rational>& values);

// The fraction-free Gauss-Jordan elimination of a square integer matrix
// (row after row, size x size), after Bareiss: each step forms
// (pivot * a - b * c) / previous pivot, and that division is exact because
// every number it yields is a minor of the matrix. So the numbers stay
// integers no larger than the matrix's minors, and no greatest common
// divisor is ever taken. The result: the determinant d (up to its sign)
// and the integer matrix d * inverse; nothing when the matrix is singular
// or, for machine integers, when a number would not fit.
template <typename Cell>
struct ScaledInverse {
  Cell determinant{};
  std::vector<Cell> times_determinant;  // row after row
};
std::optional<ScaledInverse<std::int64_t>> InvertFractionFree(std::vector<std::int64_t> matrix,
                                                              int size, bool& overflow);
std::optional<ScaledInverse<mpz_class>> InvertFractionFree(std::vector<mpz_class> matrix, int size,
                                                           bool& overflow);

}  // namespace simpleks
