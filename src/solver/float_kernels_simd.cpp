// The SSE2 and AVX2 paths of float_kernels.h: the double computations of
// the proofs (3) and (4) in float_kernels.cpp, four cells at a time, each
// cell whose rounding-boundary test fails done by its definition.
#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "solver/float_kernel_paths.h"

namespace simpleks::kernels {
namespace {

// The cells of a group of four whose test failed, by the definition.
void EliminateFailedLanes(float* cells, const float* pivot_row, __m128 original, int passed,
                          long double pivot, float f, int lanes) {
  alignas(16) float x[4];
  _mm_store_ps(x, original);
  for (int k = 0; k < lanes; ++k)
    if (!(passed & (1 << k))) cells[k] = ExtendedEliminated(x[k], pivot_row[k], pivot, f);
}

void AddFailedLanes(float* sums, const float* row, __m128 original, int passed, float cost,
                    int lanes) {
  alignas(16) float s[4];
  _mm_store_ps(s, original);
  for (int k = 0; k < lanes; ++k)
    if (!(passed & (1 << k))) sums[k] = ExtendedSumStep(row[k], cost, s[k]);
}

// The rounding-boundary test of (3) and (4) on four cells, their bounds
// rounded to float as lo and hi: lo is stored, and the lanes where lo and hi
// agree bit for bit keep it.
struct Tested {
  __m128 stored;
  int passed;  // bit k: lane k passed
};

inline Tested Test(__m128 lo, __m128 hi) {
  const __m128i same = _mm_cmpeq_epi32(_mm_castps_si128(lo), _mm_castps_si128(hi));
  return {lo, _mm_movemask_ps(_mm_castsi128_ps(same))};
}

// The magnitude bits of four floats: above 0x7F7FFFFF for an infinity (or
// a NaN, which the tableau never holds).
inline __m128i MagnitudeBits(__m128 values) {
  return _mm_and_si128(_mm_castps_si128(values), _mm_set1_epi32(0x7FFFFFFF));
}
inline bool AnyNotFinite(__m128i flags) { return _mm_movemask_epi8(flags) != 0; }

// Four cells of a row at a time; a row's last, short group works on a copy
// padded with zeros (the quotient buffers are padded with zeros too).
struct Group {
  float* cells;
  int j;      // the index of the group's first cell
  int lanes;  // 4, or fewer in the last group
};

// The last n % 4 cells of a row, copied out and, when it goes, back.
struct PaddedTail {
  PaddedTail(float* row, int n) : row(row), j(n / 4 * 4), lanes(n - j) {
    if (lanes > 0) std::memcpy(cells, row + j, sizeof(float) * lanes);
  }
  ~PaddedTail() {
    if (lanes > 0) std::memcpy(row + j, cells, sizeof(float) * lanes);
  }
  Group group() { return {cells, j, lanes}; }

  float* row;
  int j;
  int lanes;
  alignas(16) float cells[4] = {0, 0, 0, 0};
};

// The four cells of `row` beside a group of sums, padded with zeros past
// the row's end.
inline __m128 LoadBeside(const float* row, Group g) {
  if (g.lanes == 4) return _mm_loadu_ps(row + g.j);
  alignas(16) float padded[4] = {0, 0, 0, 0};
  std::memcpy(padded, row + g.j, sizeof(float) * g.lanes);
  return _mm_load_ps(padded);
}

// Where the pivot row holds zeros, x - (0 * f) is x itself unless x is a
// negative zero (-0 - (+0) is -0, -0 - (-0) is +0).
inline bool HoldsNegativeZero(const float* cells) {
  const __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
  return _mm_movemask_epi8(_mm_cmpeq_epi32(bits, _mm_set1_epi32(0x80000000))) != 0;
}

// Runs `step` on every group of four cells of an eliminated row that can
// change: the groups with a quotient other than zero, the others only where
// they hold a negative zero, and the short last group.
template <typename Step>
[[gnu::always_inline]] inline void ForEachChangingGroup(float* row, int n, const PivotQuotients& q,
                                                        Step& step) {
  for (const auto& [first, end] : q.group_runs)
    for (int j = first; j < end; j += 4) step(Group{row + j, j, 4});
  for (int j : q.zero_groups)
    if (HoldsNegativeZero(row + j)) step(Group{row + j, j, 4});
  if (PaddedTail tail(row, n); tail.lanes > 0) step(tail.group());
}

// ---- SSE2: two doubles at a time, no fused multiply-add ----

inline Tested BoundsSse2(__m128d d0, __m128d b0, __m128d d1, __m128d b1) {
  return Test(_mm_movelh_ps(_mm_cvtpd_ps(_mm_sub_pd(d0, b0)), _mm_cvtpd_ps(_mm_sub_pd(d1, b1))),
              _mm_movelh_ps(_mm_cvtpd_ps(_mm_add_pd(d0, b0)), _mm_cvtpd_ps(_mm_add_pd(d1, b1))));
}

inline __m128d Magnitude(__m128d v) {
  return _mm_and_pd(v, _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF)));
}

struct EliminationSse2 {
  const float* pivot_row;
  const PivotQuotients& q;
  float f;
  __m128d vf, abs_f, error_scale;
  __m128i not_finite = _mm_setzero_si128();

  EliminationSse2(const float* pivot_row, const PivotQuotients& q, float f)
      : pivot_row(pivot_row),
        q(q),
        f(f),
        vf(_mm_set1_pd(f)),
        abs_f(_mm_set1_pd(std::fabs(static_cast<double>(f)))),
        error_scale(_mm_set1_pd(kErrorScale)) {}

  inline void operator()(Group g) {
    const double* qd = q.quotients.data() + g.j;
    const double* scale = q.error_scales.data() + g.j;
    const __m128 xf = _mm_loadu_ps(g.cells);
    const __m128d x0 = _mm_cvtps_pd(xf);
    const __m128d x1 = _mm_cvtps_pd(_mm_movehl_ps(xf, xf));
    const __m128d d0 = _mm_sub_pd(x0, _mm_mul_pd(_mm_loadu_pd(qd), vf));
    const __m128d d1 = _mm_sub_pd(x1, _mm_mul_pd(_mm_loadu_pd(qd + 2), vf));
    const __m128d b0 =
        _mm_add_pd(_mm_mul_pd(_mm_loadu_pd(scale), abs_f), _mm_mul_pd(Magnitude(d0), error_scale));
    const __m128d b1 = _mm_add_pd(_mm_mul_pd(_mm_loadu_pd(scale + 2), abs_f),
                                  _mm_mul_pd(Magnitude(d1), error_scale));
    const Tested t = BoundsSse2(d0, b0, d1, b1);
    _mm_storeu_ps(g.cells, t.stored);
    __m128 stored = t.stored;
    if (t.passed != 0xF) [[unlikely]] {
      EliminateFailedLanes(g.cells, pivot_row + g.j, xf, t.passed, q.pivot, f, g.lanes);
      stored = _mm_loadu_ps(g.cells);
    }
    not_finite = _mm_or_si128(not_finite,
                              _mm_cmpgt_epi32(MagnitudeBits(stored), _mm_set1_epi32(0x7F7FFFFF)));
  }
};

struct SumStepSse2 {
  const float* row;
  float cost;
  __m128d c, error_scale;

  SumStepSse2(const float* row, float cost)
      : row(row), cost(cost), c(_mm_set1_pd(cost)), error_scale(_mm_set1_pd(kErrorScale)) {}

  inline void operator()(Group g) {
    const __m128 sf = _mm_loadu_ps(g.cells);
    const __m128 mf = LoadBeside(row, g);
    // The products are exact (1), so each sum is rounded once.
    const __m128d d0 = _mm_add_pd(_mm_mul_pd(_mm_cvtps_pd(mf), c), _mm_cvtps_pd(sf));
    const __m128d d1 = _mm_add_pd(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(mf, mf)), c),
                                  _mm_cvtps_pd(_mm_movehl_ps(sf, sf)));
    const Tested t = BoundsSse2(d0, _mm_mul_pd(Magnitude(d0), error_scale), d1,
                                _mm_mul_pd(Magnitude(d1), error_scale));
    _mm_storeu_ps(g.cells, t.stored);
    if (t.passed != 0xF) [[unlikely]]
      AddFailedLanes(g.cells, row + g.j, sf, t.passed, cost, g.lanes);
  }
};

// ---- AVX2 with FMA: four doubles at a time ----

#define SIMPLEKS_AVX2 __attribute__((target("avx2,fma")))

SIMPLEKS_AVX2 inline __m256d Magnitude(__m256d v) {
  return _mm256_and_pd(v, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF)));
}

SIMPLEKS_AVX2 inline Tested BoundsAvx2(__m256d d, __m256d b) {
  return Test(_mm256_cvtpd_ps(_mm256_sub_pd(d, b)), _mm256_cvtpd_ps(_mm256_add_pd(d, b)));
}

struct EliminationAvx2 {
  const float* pivot_row;
  const PivotQuotients& q;
  float f;
  const double* quotients = q.quotients.data();
  const double* scales = q.error_scales.data();
  __m128i largest = _mm_setzero_si128();  // of the magnitude bits stored

  SIMPLEKS_AVX2 inline void operator()(Group g, __m256d vf, __m256d abs_f, __m256d error_scale) {
    const __m128 xf = _mm_loadu_ps(g.cells);
    const __m256d d = _mm256_fnmadd_pd(_mm256_loadu_pd(quotients + g.j), vf, _mm256_cvtps_pd(xf));
    const __m256d b = _mm256_fmadd_pd(_mm256_loadu_pd(scales + g.j), abs_f,
                                      _mm256_mul_pd(Magnitude(d), error_scale));
    const Tested t = BoundsAvx2(d, b);
    _mm_storeu_ps(g.cells, t.stored);
    __m128 stored = t.stored;
    if (t.passed != 0xF) [[unlikely]] {
      EliminateFailedLanes(g.cells, pivot_row + g.j, xf, t.passed, q.pivot, f, g.lanes);
      stored = _mm_loadu_ps(g.cells);
    }
    largest = _mm_max_epu32(largest, MagnitudeBits(stored));
  }
};

}  // namespace

SIMPLEKS_AVX2 bool EliminateAvx2(float* row, const float* pivot_row, const PivotQuotients& q,
                                 float f, int n) {
  const __m256d vf = _mm256_set1_pd(f);
  const __m256d abs_f = _mm256_set1_pd(std::fabs(static_cast<double>(f)));
  const __m256d error_scale = _mm256_set1_pd(kErrorScale);
  EliminationAvx2 elimination{pivot_row, q, f};
  auto step = [&](Group g) SIMPLEKS_AVX2 { elimination(g, vf, abs_f, error_scale); };
  ForEachChangingGroup(row, n, q, step);
  return AnyNotFinite(_mm_cmpgt_epi32(elimination.largest, _mm_set1_epi32(0x7F7FFFFF)));
}

namespace {

SIMPLEKS_AVX2 inline void SumStepAvx2(Group g, const float* row, float cost, __m256d c,
                                      __m256d error_scale) {
  const __m128 sf = _mm_loadu_ps(g.cells);
  // The products are exact (1), so each fused sum is rounded once.
  const __m256d d = _mm256_fmadd_pd(_mm256_cvtps_pd(LoadBeside(row, g)), c, _mm256_cvtps_pd(sf));
  const Tested t = BoundsAvx2(d, _mm256_mul_pd(Magnitude(d), error_scale));
  _mm_storeu_ps(g.cells, t.stored);
  if (t.passed != 0xF) [[unlikely]]
    AddFailedLanes(g.cells, row + g.j, sf, t.passed, cost, g.lanes);
}

}  // namespace

SIMPLEKS_AVX2 void AddRowAvx2(float* sums, const float* row, float cost, int n) {
  const __m256d c = _mm256_set1_pd(cost);
  const __m256d error_scale = _mm256_set1_pd(kErrorScale);
  for (int j = 0; j + 4 <= n; j += 4) SumStepAvx2({sums + j, j, 4}, row, cost, c, error_scale);
  if (PaddedTail tail(sums, n); tail.lanes > 0)
    SumStepAvx2(tail.group(), row, cost, c, error_scale);
}

namespace {

// The SSE2 loops, written like the AVX2 ones.
template <typename Step>
void ForEachGroup(float* row, int n, Step& step) {
  for (int j = 0; j + 4 <= n; j += 4) step({row + j, j, 4});
  if (PaddedTail tail(row, n); tail.lanes > 0) step(tail.group());
}

}  // namespace

bool EliminateSse2(float* row, const float* pivot_row, const PivotQuotients& q, float f, int n) {
  EliminationSse2 step(pivot_row, q, f);
  ForEachChangingGroup(row, n, q, step);
  return AnyNotFinite(step.not_finite);
}

void AddRowSse2(float* sums, const float* row, float cost, int n) {
  SumStepSse2 step(row, cost);
  ForEachGroup(sums, n, step);
}

}  // namespace simpleks::kernels
