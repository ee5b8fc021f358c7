// The paths behind float_kernels.h, shared by float_kernels.cpp (the
// definitions, the x87 path and the choice among the paths) and
// float_kernels_simd.cpp (the SSE2 and AVX2 paths). Only those two include
// this.
#pragma once

#include "solver/float_kernels.h"

namespace simpleks {

struct FloatKernels {
  const char* name;
  bool (*eliminate)(float* row, const float* pivot_row, const PivotQuotients& q, float f, int n);
  void (*add_row)(float* sums, const float* row, float cost, int n);
};

namespace kernels {

// The definitions, in extended precision.
inline float ExtendedEliminated(float x, float a, long double pivot, float f) {
  return static_cast<float>(x - (a / pivot) * static_cast<long double>(f));
}
inline float ExtendedSumStep(float m, float cost, float sum) {
  return static_cast<float>(static_cast<long double>(m) * cost + sum);
}

// The relative bound of (3) and (4) in float_kernels.cpp.
inline constexpr double kErrorScale = 0x1p-50;

bool EliminateSse2(float* row, const float* pivot_row, const PivotQuotients& q, float f, int n);
void AddRowSse2(float* sums, const float* row, float cost, int n);
bool EliminateAvx2(float* row, const float* pivot_row, const PivotQuotients& q, float f, int n);
void AddRowAvx2(float* sums, const float* row, float cost, int n);

}  // namespace kernels
}  // namespace simpleks
