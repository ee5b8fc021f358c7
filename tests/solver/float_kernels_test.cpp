// The SSE2 and AVX2 paths of the float kernels against the x87 one, the
// extended-precision definition, bit for bit, on cells built to be hard:
// results within a hair of the midpoint between two floats, exact ties,
// cancellations to leftovers and to zero, subnormals, overflow, signed
// zeros, and plain random bit patterns. SIMPLEKS_KERNEL_CELLS sets how many
// cells each check runs (4 million by default; the closing check of a
// change runs some hundreds of millions).
#include "solver/float_kernels.h"

#include <gtest/gtest.h>
#include <immintrin.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"

namespace simpleks {
namespace {

using testing::Bits;

long long CellCount() {
  const char* text = std::getenv("SIMPLEKS_KERNEL_CELLS");
  return text ? std::atoll(text) : 4'000'000;
}

// Chooses the path for one scope and restores the default after it.
class KernelPath {
 public:
  explicit KernelPath(const char* name)
      : saved_(FloatKernelsName()), ok_(SelectFloatKernels(name)) {}
  ~KernelPath() { SelectFloatKernels(saved_); }
  bool ok() const { return ok_; }

 private:
  std::string saved_;
  bool ok_;
};

// Floats of every kind the tableau can hold.
class Cells {
 public:
  explicit Cells(std::uint64_t start) : random_(start) {}

  float Any() {
    switch (Pick(8)) {
      case 0: return RandomBits();
      case 1: return Signed(static_cast<float>(Pick(10)));  // small integers, zeros
      case 2: return Signed(std::ldexp(Fraction(), Pick(60) - 30));
      case 3: return Signed(std::ldexp(Fraction(), -149 + Pick(30)));  // subnormal and near
      case 4: return Signed(std::ldexp(Fraction(), 100 + Pick(28)));   // near overflow
      case 5: return Signed(1.7e17f * static_cast<float>(Pick(4)));    // big M
      case 6: return Signed(static_cast<float>(1 + Pick(9)) / static_cast<float>(1 + Pick(9)));
      default: return Signed(std::ldexp(1.0f, Pick(80) - 40));  // powers of two
    }
  }
  float NonZero() {
    float value;
    do value = Any();
    while (value == 0.0f);
    return value;
  }
  float RandomBits() {
    float value;
    do value = std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
    while (!std::isfinite(value));
    return value;
  }
  // x and the pivot-row entry a for a cell whose result x - (a/p)*f lies
  // within a relative 2^-(24+k) (k from 20 to 50) of a midpoint between two
  // floats, or on it, or cancels.
  void NearMidpoint(float p, float f, float& x, float& a) {
    x = Any();
    if (x == 0.0f) x = 1.0f;
    const long double ulp =
        std::nextafter(std::fabs(x), std::numeric_limits<float>::infinity()) - std::fabs(x);
    long double target;  // what (a/p)*f should be
    switch (Pick(4)) {
      case 0: target = ulp / 2; break;  // a midpoint
      case 1: target = x; break;        // cancellation
      case 2: target = x + ulp * (static_cast<long double>(Pick(7)) - 3) / 2; break;
      default: target = ulp * static_cast<long double>(1 + Pick(15)) / 2; break;
    }
    const long double nudge =
        std::ldexp(static_cast<long double>(Fraction()) - 0.5L, -(24 + 20 + Pick(31)));
    target *= 1 + nudge;
    a = static_cast<float>(target / f * p);
    if (!std::isfinite(a)) a = Any();
  }
  int Pick(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

 private:
  float Fraction() { return std::uniform_real_distribution<float>(0.5f, 1.0f)(random_); }
  float Signed(float value) { return Pick(2) ? -value : value; }
  std::mt19937_64 random_;
};

struct Counts {
  long long cells = 0;
  long long compared = 0;
  long long near_boundary = 0;  // cells whose double bounds straddle a float boundary
};

// Whether the bounds of a cell, as the SSE2 path computes them, round to
// different floats: the cell then takes the extended path.
bool NearBoundary(double d, double b) {
  return Bits(static_cast<float>(d - b)) != Bits(static_cast<float>(d + b));
}

// One pivot's elimination of one row, on `path` and by the definition.
void CheckElimination(const char* path, Cells& cells, Counts& counts) {
  const int n = 1 + cells.Pick(99);
  const float p = cells.NonZero();
  const float f = cells.NonZero();
  std::vector<float> pivot_row(n), row(n);
  for (int j = 0; j < n; ++j) {
    if (cells.Pick(3) == 0) {
      pivot_row[j] = cells.Any();
      row[j] = cells.Any();
    } else {
      cells.NearMidpoint(p, f, row[j], pivot_row[j]);
    }
  }
  if (cells.Pick(4) == 0) {
    // Groups of zeros in the pivot row, as basic columns leave them, and
    // signed zeros in the row.
    for (int j = 0; j < n; ++j) {
      if ((j / 4) % 3 != 0) pivot_row[j] = cells.Pick(2) ? 0.0f : -0.0f;
      if (cells.Pick(3) == 0) row[j] = cells.Pick(2) ? 0.0f : -0.0f;
    }
  }
  if (cells.Pick(4) == 0) {
    // Exact quotients (multiples of p, the entering column's p / p) over
    // cells that they cancel exactly, or nearly.
    for (int j = 0; j < n; j += 1 + cells.Pick(3)) {
      const float k =
          static_cast<float>(cells.Pick(9) + 1) / static_cast<float>(1 << cells.Pick(3));
      pivot_row[j] = p * k;
      row[j] = f * k;
      if (cells.Pick(3) == 0) row[j] = std::nextafter(row[j], cells.Pick(2) ? 1e30f : -1e30f);
    }
  }
  const std::vector<float> original_row = row, original_pivot_row = pivot_row;
  std::vector<float> expected = row;
  std::vector<float> pivot_expected = pivot_row;
  PivotQuotients quotients;
  bool expected_overflow, overflow;
  bool expected_pivot_overflow, pivot_overflow;
  {
    KernelPath x87("x87");
    PrepareQuotients(pivot_row, p, quotients);
    expected_overflow = EliminateRow(expected, pivot_row, quotients, f);
    expected_pivot_overflow = NormalisePivotRow(pivot_expected, quotients);
  }
  {
    KernelPath chosen(path);
    PrepareQuotients(pivot_row, p, quotients);
    overflow = EliminateRow(row, pivot_row, quotients, f);
    pivot_overflow = NormalisePivotRow(pivot_row, quotients);
  }
  ASSERT_EQ(overflow, expected_overflow);
  ASSERT_EQ(pivot_overflow, expected_pivot_overflow);
  for (int j = 0; j < n; ++j) {
    const double qd = static_cast<double>(original_pivot_row[j]) / p;
    const double d = original_row[j] - qd * f;
    counts.near_boundary += NearBoundary(
        d, (std::fabs(qd) * 0x1p-50) * std::fabs(static_cast<double>(f)) + std::fabs(d) * 0x1p-50);
    ASSERT_EQ(Bits(row[j]), Bits(expected[j])) << path << " cell " << j;
    ASSERT_EQ(Bits(pivot_row[j]), Bits(pivot_expected[j])) << path << " pivot row " << j;
    {
      KernelPath chosen(path);
      // The single-cell form the right-hand sides use.
      const float x = original_row[j], a = original_pivot_row[j];
      ASSERT_EQ(Bits(EliminatedCell(x, a, p, f)), Bits(expected[j]));
    }
  }
  counts.cells += 2 * n;
  ++counts.compared;
}

// One row's step of the reduced-cost sums.
void CheckSumStep(const char* path, Cells& cells, Counts& counts) {
  const int n = 1 + cells.Pick(99);
  const float cost = cells.Pick(2) ? 1.7e17f * (cells.Pick(2) ? 1.0f : -1.0f) : cells.NonZero();
  std::vector<float> row(n), sums(n);
  for (int j = 0; j < n; ++j) {
    row[j] = cells.Any();
    switch (cells.Pick(3)) {
      case 0: sums[j] = cells.Any(); break;
      case 1: {  // a sum that the product cancels, or nearly
        const long double product = static_cast<long double>(row[j]) * cost;
        sums[j] =
            static_cast<float>(-product * (1 + std::ldexp(0.5L - cells.Pick(2), -cells.Pick(60))));
        if (!std::isfinite(sums[j])) sums[j] = cells.Any();
        break;
      }
      default: {  // the product plus the sum near a midpoint
        float x, a;
        cells.NearMidpoint(1.0f, -cost, x, a);
        row[j] = a;
        sums[j] = x;
      }
    }
  }
  std::vector<float> expected = sums;
  for (int j = 0; j < n; ++j) {
    const double d = static_cast<double>(row[j]) * cost + sums[j];
    counts.near_boundary += NearBoundary(d, std::fabs(d) * 0x1p-50);
  }
  {
    KernelPath x87("x87");
    AddRowTimesCost(expected, row, cost);
  }
  {
    KernelPath chosen(path);
    AddRowTimesCost(sums, row, cost);
  }
  for (int j = 0; j < n; ++j) ASSERT_EQ(Bits(sums[j]), Bits(expected[j])) << path << " cell " << j;
  counts.cells += n;
  ++counts.compared;
}

class FloatKernelsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FloatKernelsTest, EliminationKeepsEveryBitOfTheExtendedOne) {
  if (!KernelPath(GetParam()).ok()) GTEST_SKIP() << "no " << GetParam() << " here";
  Cells cells(0xE11A);
  Counts counts;
  while (counts.cells < CellCount()) {
    CheckElimination(GetParam(), cells, counts);
    if (HasFatalFailure()) return;
  }
  // The cells near a boundary are the ones where a kernel could round
  // otherwise; a generator that made none would check nothing that matters.
  EXPECT_GT(counts.near_boundary, 0);
  std::printf(
      "%s elimination: %lld cells in %lld rows (%lld near a float boundary), every bit the "
      "same\n",
      GetParam(), counts.cells, counts.compared, counts.near_boundary);
}

TEST_P(FloatKernelsTest, ReducedCostSumsKeepEveryBitOfTheExtendedOnes) {
  if (!KernelPath(GetParam()).ok()) GTEST_SKIP() << "no " << GetParam() << " here";
  Cells cells(0x5E5E);
  Counts counts;
  while (counts.cells < CellCount()) {
    CheckSumStep(GetParam(), cells, counts);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(counts.near_boundary, 0);
  std::printf("%s sums: %lld cells in %lld rows (%lld near a float boundary), every bit the same\n",
              GetParam(), counts.cells, counts.compared, counts.near_boundary);
}

INSTANTIATE_TEST_SUITE_P(Paths, FloatKernelsTest, ::testing::Values("sse2", "avx2"));

TEST(FloatKernelsGuardTest, FlushToZeroSendsEveryCellToTheExtendedPath) {
  // With flush-to-zero on, a subnormal result would come out 0 in SSE.
  const unsigned saved = _mm_getcsr();
  _mm_setcsr(saved | 0x8040u);
  const float tiny = std::ldexp(1.0f, -140);
  std::vector<float> row = {tiny * 3};
  const std::vector<float> pivot_row = {tiny};
  PivotQuotients quotients;
  PrepareQuotients(pivot_row, 1.0f, quotients);
  EliminateRow(row, pivot_row, quotients, 1.0f);
  const std::string path = FloatKernelsName();
  _mm_setcsr(saved);
  EXPECT_EQ(path, "x87");
  EXPECT_EQ(row[0], tiny * 2);
}

}  // namespace
}  // namespace simpleks
