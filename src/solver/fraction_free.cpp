/*
 * Computes with exact integers, in machine words where the numbers fit and in GMP where they do
 * not. ProductSum accumulates products in 128 bits and switches once to a GMP total.
 * CommonDenominator turns rationals into integer numerators over one denominator, the form such
 * sums take. The inversion runs one elimination template on either cell type; an empty result with
 * overflow set means a number left 64 bits, and with overflow clear it means the matrix is
 * singular.
 */
#include "solver/fraction_free.h"

#include <algorithm>
#include <limits>

namespace simpleks {

__extension__ typedef unsigned __int128 WideUnsigned;

mpz_class BigOf(WideInt value) {
  if (value >= std::numeric_limits<long>::min() && value <= std::numeric_limits<long>::max())
    return mpz_class(static_cast<long>(value));
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also covers the most negative value, -2^127, whose magnitude
  // 2^127 has no signed 128-bit form.
  const WideUnsigned magnitude = negative ? WideUnsigned(0) - static_cast<WideUnsigned>(value)
                                          : static_cast<WideUnsigned>(value);
  // The magnitude goes in as two 64-bit halves, high half first: 2^64 + 5 becomes 1, is shifted to
  // 2^64, then gains 5.
  mpz_class big = static_cast<unsigned long>(magnitude >> 64);
  big <<= 64;
  big += static_cast<unsigned long>(magnitude & std::numeric_limits<std::uint64_t>::max());
  if (negative) big = -big;
  return big;
}

// One-way switch: from here on big_ holds the sum and small_ is stale, so every reader must test
// wide_ first. A repeated call must not copy small_ again, or it would wipe out what big_ has
// gathered.
void ProductSum::Widen() {
  if (wide_) return;
  big_ = BigOf(small_);
  wide_ = true;
}

// Two 64-bit factors make at most 126 bits, so the product itself always
// fits; only the sum is checked.
void ProductSum::AddSmall(const mpz_class& a, std::int64_t b, bool negate) {
  if (!wide_ && mpz_fits_slong_p(a.get_mpz_t()) != 0) {
    WideInt product = static_cast<WideInt>(mpz_get_si(a.get_mpz_t())) * b;
    if (negate) product = -product;
    WideInt sum;
    // The checked sum goes to a local, so on overflow small_ still lacks this product; Widen
    // carries the old sum over and the GMP step below adds the product exactly once.
    if (!__builtin_add_overflow(small_, product, &sum)) {
      small_ = sum;
      return;
    }
  }
  Widen();
  const mpz_class factor = BigOf(b);
  if (negate) {
    mpz_submul(big_.get_mpz_t(), a.get_mpz_t(), factor.get_mpz_t());
  } else {
    mpz_addmul(big_.get_mpz_t(), a.get_mpz_t(), factor.get_mpz_t());
  }
}

void ProductSum::Add(const mpz_class& a, std::int64_t b) { AddSmall(a, b, false); }
void ProductSum::Subtract(const mpz_class& a, std::int64_t b) { AddSmall(a, b, true); }

void ProductSum::Add(const mpz_class& a, const mpz_class& b) {
  std::int64_t small_b;
  if (Narrow(b, small_b)) return AddSmall(a, small_b, false);
  Widen();
  mpz_addmul(big_.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
}

void ProductSum::Subtract(const mpz_class& a, const mpz_class& b) {
  std::int64_t small_b;
  if (Narrow(b, small_b)) return AddSmall(a, small_b, true);
  Widen();
  mpz_submul(big_.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
}

bool ProductSum::Fits(std::int64_t& value) const {
  // A widened sum may have shrunk back into 64 bits through later subtractions, so it is tested
  // rather than refused.
  if (wide_) return Narrow(big_, value);
  if (small_ < std::numeric_limits<std::int64_t>::min() ||
      small_ > std::numeric_limits<std::int64_t>::max())
    return false;
  value = static_cast<std::int64_t>(small_);
  return true;
}

mpz_class ProductSum::Value() const { return wide_ ? big_ : BigOf(small_); }

// For 1/2, 2/3 and 5 the denominator becomes 6 and the numerators 3, 4 and 30. An empty vector
// gives no numerators over 1.
OverCommonDenominator CommonDenominator(const std::vector<Rational>& values) {
  OverCommonDenominator result;
  for (const Rational& value : values)
    if (value.get_den() != 1)
      mpz_lcm(result.denominator.get_mpz_t(), result.denominator.get_mpz_t(),
              value.get_den_mpz_t());
  result.numerators.reserve(values.size());
  for (const Rational& value : values) {
    if (value.get_den() == result.denominator) {
      result.numerators.push_back(value.get_num());
    } else {
      mpz_class factor;
      // mpz_divexact is only valid without a remainder, which holds because the least common
      // multiple is divisible by each denominator.
      mpz_divexact(factor.get_mpz_t(), result.denominator.get_mpz_t(), value.get_den_mpz_t());
      result.numerators.push_back(value.get_num() * factor);
    }
  }
  return result;
}

namespace {

bool IsZeroCell(std::int64_t cell) { return cell == 0; }
bool IsZeroCell(const mpz_class& cell) { return sgn(cell) == 0; }

// cell = (pivot * cell - factor * pivot_row_cell) / previous, exact by the
// minors argument above; false when the result leaves 64 bits. The two
// products fit in 126 bits each and their difference in 127.
bool CrossDivide(std::int64_t& cell, std::int64_t pivot, std::int64_t factor,
                 std::int64_t pivot_row_cell, std::int64_t previous) {
  const WideInt numerator =
      static_cast<WideInt>(pivot) * cell - static_cast<WideInt>(factor) * pivot_row_cell;
  const WideInt quotient = numerator / previous;
  if (quotient > std::numeric_limits<std::int64_t>::max() ||
      quotient < std::numeric_limits<std::int64_t>::min())
    return false;
  cell = static_cast<std::int64_t>(quotient);
  return true;
}

// Works in place and cannot overflow, so the GMP inversion never sets the overflow flag. The order
// matters: cell must be multiplied by the pivot before the other product is taken off.
bool CrossDivide(mpz_class& cell, const mpz_class& pivot, const mpz_class& factor,
                 const mpz_class& pivot_row_cell, const mpz_class& previous) {
  cell *= pivot;
  mpz_submul(cell.get_mpz_t(), factor.get_mpz_t(), pivot_row_cell.get_mpz_t());
  mpz_divexact(cell.get_mpz_t(), cell.get_mpz_t(), previous.get_mpz_t());
  return true;
}

template <typename Cell>
std::optional<ScaledInverse<Cell>> Invert(const std::vector<Cell>& matrix, int size,
                                          bool& overflow) {
  overflow = false;
  const std::size_t n = static_cast<std::size_t>(size), width = 2 * n;
  // [matrix | identity], row after row.
  std::vector<Cell> a(n * width, Cell(0));
  for (std::size_t r = 0; r < n; ++r) {
    std::copy_n(matrix.begin() + static_cast<std::ptrdiff_t>(r * n), n,
                a.begin() + static_cast<std::ptrdiff_t>(r * width));
    a[r * width + n + r] = 1;
  }
  Cell previous = 1;
  for (std::size_t c = 0; c < n; ++c) {
    // Any nonzero pivot serves, since exact arithmetic has no rounding error to limit by choosing
    // a large one.
    std::size_t p = c;
    while (p < n && IsZeroCell(a[p * width + c])) ++p;
    if (p == n) return std::nullopt;
    // Both halves of the rows are swapped, so the right half still leads to the inverse of the
    // original matrix. A swap flips the sign of the determinant and of the scaled inverse
    // together, leaving their quotient unchanged.
    if (p != c)
      std::swap_ranges(a.begin() + static_cast<std::ptrdiff_t>(p * width),
                       a.begin() + static_cast<std::ptrdiff_t>((p + 1) * width),
                       a.begin() + static_cast<std::ptrdiff_t>(c * width));
    const Cell pivot = a[c * width + c];
    for (std::size_t i = 0; i < n; ++i) {
      if (i == c) continue;
      const Cell factor = a[i * width + c];
      for (std::size_t j = 0; j < width; ++j) {
        // Column c is left for last because its result is known to be 0: pivot * factor - factor *
        // pivot.
        if (j == c) continue;
        if (!CrossDivide(a[i * width + j], pivot, factor, a[c * width + j], previous)) {
          overflow = true;
          return std::nullopt;
        }
      }
      a[i * width + c] = 0;
    }
    // The next step divides by this pivot. For rows (2 1) and (1 1), the first step divides by 1
    // and turns the second row into 0 1 | -1 2; the next has pivot 1, divides by 2 and turns the
    // first into 1 0 | 1 -1.
    previous = pivot;
  }
  // The left half is now previous * identity, so the right half is
  // previous * inverse.
  ScaledInverse<Cell> result;
  result.determinant = previous;
  result.times_determinant.reserve(n * n);
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c < n; ++c) result.times_determinant.push_back(a[r * width + n + c]);
  return result;
}

}  // namespace

std::optional<ScaledInverse<std::int64_t>> InvertFractionFree(std::vector<std::int64_t> matrix,
                                                              int size, bool& overflow) {
  return Invert(matrix, size, overflow);
}

std::optional<ScaledInverse<mpz_class>> InvertFractionFree(std::vector<mpz_class> matrix, int size,
                                                           bool& overflow) {
  return Invert(matrix, size, overflow);
}

}  // namespace simpleks
