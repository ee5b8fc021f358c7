/*
 * Orders big-M pairs, solves square rational systems and writes exact numbers as text. BigMText
 * and WrittenNumber both fall back on FractionText, which relies on canonical rationals; Fraction
 * makes them so from raw integers.
 */
#include "solver/exact_number.h"

#include <algorithm>

namespace simpleks {

int Sign(const BigMValue& value) {
  // The real part counts only when m is 0: 1000 - M is negative.
  const int m = sgn(value.m);
  return m != 0 ? m : sgn(value.real);
}

int Compare(const BigMValue& a, const BigMValue& b) {
  if (const int m = cmp(a.m, b.m); m != 0) return m < 0 ? -1 : 1;
  const int real = cmp(a.real, b.real);
  return real < 0 ? -1 : (real > 0 ? 1 : 0);
}

std::optional<RationalMatrix> SolveSquare(RationalMatrix a, RationalMatrix b) {
  const std::size_t n = a.size();
  const std::size_t k = n > 0 ? b[0].size() : 0;
  Rational factor;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    while (p < n && sgn(a[p][c]) == 0) ++p;
    // No nonzero entry is left at or below the diagonal, so a is singular. Arithmetic is exact, so
    // any nonzero pivot will do.
    if (p == n) return std::nullopt;
    std::swap(a[p], a[c]);
    std::swap(b[p], b[c]);
    for (std::size_t i = c + 1; i < n; ++i) {
      if (sgn(a[i][c]) == 0) continue;
      factor = a[i][c] / a[c][c];
      for (std::size_t j = c + 1; j < n; ++j)
        if (sgn(a[c][j]) != 0) a[i][j] -= factor * a[c][j];
      for (std::size_t j = 0; j < k; ++j)
        if (sgn(b[c][j]) != 0) b[i][j] -= factor * b[c][j];
      a[i][c] = 0;
    }
  }
  // Back substitution from the last row up, since row c needs the solved rows below it, already
  // held in b. The test comes before the decrement, so the unsigned index ends cleanly at 0.
  for (std::size_t c = n; c-- > 0;) {
    for (std::size_t j = 0; j < k; ++j) {
      for (std::size_t t = c + 1; t < n; ++t)
        if (sgn(a[c][t]) != 0 && sgn(b[t][j]) != 0) b[c][j] -= a[c][t] * b[t][j];
      b[c][j] /= a[c][c];
    }
  }
  return b;
}

Rational Fraction(mpz_class numerator, mpz_class denominator) {
  Rational value;
  value.get_num().swap(numerator);
  value.get_den().swap(denominator);
  // Reduces the fraction and moves a negative sign to the numerator, so 3/-6 becomes -1/2; the
  // denominator must not be 0.
  value.canonicalize();
  return value;
}

std::string FractionText(const Rational& value) {
  // Rationals are kept canonical: the denominator is positive and 1 for an
  // integer, which get_str then writes without "/1".
  return value.get_str();
}

std::string BigMText(const BigMValue& value) {
  const int m_sign = sgn(value.m);
  if (m_sign == 0) return FractionText(value.real);
  std::string text = sgn(value.real) == 0 ? std::string(m_sign < 0 ? "-" : "")
                                          : FractionText(value.real) + (m_sign < 0 ? "-" : "+");
  const Rational magnitude = abs(value.m);
  text += "M";
  if (magnitude != 1) text += "*" + FractionText(magnitude);
  return text;
}

std::string WrittenNumber(const Rational& value) {
  // A decimal ends only if the denominator has no prime factors but 2 and 5. For 3/40, three twos
  // and one five give 3 places, 3 * (1000 / 40) = 75 is padded to 0075, and the point makes it
  // 0.075.
  mpz_class denominator = value.get_den();
  int twos = 0;
  int fives = 0;
  while (mpz_divisible_ui_p(denominator.get_mpz_t(), 2) != 0) denominator /= 2, ++twos;
  while (mpz_divisible_ui_p(denominator.get_mpz_t(), 5) != 0) denominator /= 5, ++fives;
  if (denominator != 1) return FractionText(value);
  const int places = std::max(twos, fives);
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
  const mpz_class scaled = abs(value.get_num()) * (scale / value.get_den());
  std::string digits = scaled.get_str();
  if (places > 0) {
    if (static_cast<int>(digits.size()) <= places)
      digits.insert(0, static_cast<std::size_t>(places + 1 - digits.size()), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
  }
  return (sgn(value) < 0 ? "-" : "") + digits;
}

}  // namespace simpleks
