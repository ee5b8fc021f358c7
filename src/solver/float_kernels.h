// The two hot loops of the 32-bit method, the elimination of the pivot and
// the row-by-row sums of the reduced costs, computed with SSE2 or AVX2
// doubles in place of the x87 unit wherever that gives the same stored
// float, and with the x87 unit where it might not. Every function here
// stores exactly the bits of its extended-precision definition; the proof
// of each is beside its code in float_kernels.cpp.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace simpleks {

// Cheaper than std::isfinite on a value just stored from the x87 stack.
inline bool IsFinite(float value) {
  return (std::bit_cast<std::uint32_t>(value) & 0x7F800000u) != 0x7F800000u;
}

// The pivot row divided by the pivot element, worked out once per pivot for
// every row's elimination, and the path that the pivot runs on.
struct PivotQuotients {
  const struct FloatKernels* kernels = nullptr;
  long double pivot = 0;
  std::vector<double> quotients;      // a / p, rounded to double
  std::vector<double> error_scales;   // |a / p| * 2^-50
  std::vector<long double> extended;  // a / p in extended precision (the x87 path)
  // The whole groups of four columns with a quotient other than zero, as
  // runs [first column, end column) of adjacent groups, and the groups (by
  // their first column) with only zeros, where a cell can change only if it
  // is a negative zero.
  std::vector<std::pair<int, int>> group_runs;
  std::vector<int> zero_groups;
};

// Prepares `quotients` for the pivot row `pivot_row` and the pivot element
// p (not zero). The buffers keep their capacity from pivot to pivot.
void PrepareQuotients(std::span<const float> pivot_row, float p, PivotQuotients& quotients);

// row[j] := row[j] - (pivot_row[j] / p) * f, the quotient, the product and
// the difference in extended precision, stored as a float, for every j.
// `pivot_row` is the row the quotients were prepared from, unchanged.
// Returns true when a stored value is not finite.
bool EliminateRow(std::span<float> row, std::span<const float> pivot_row,
                  const PivotQuotients& quotients, float f);
// The same for one cell, x - (a / p) * f.
float EliminatedCell(float x, float a, float p, float f);

// pivot_row[j] := pivot_row[j] / p, stored as a float. Returns true when a
// stored value is not finite.
bool NormalisePivotRow(std::span<float> pivot_row, const PivotQuotients& quotients);

// sums[j] := row[j] * cost + sums[j], in extended precision, stored as a
// float, for every j. An infinite sum stays infinite.
void AddRowTimesCost(std::span<float> sums, std::span<const float> row, float cost);

// The paths: "avx2" (AVX2 and FMA), "sse2", and "x87", the extended-precision
// definition itself. The fastest one the processor has is chosen at start;
// tests and benchmarks may choose another. Returns false for an unknown
// name or a path this processor lacks.
bool SelectFloatKernels(std::string_view name);
const char* FloatKernelsName();

}  // namespace simpleks
