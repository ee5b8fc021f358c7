#include "solver/float_kernels.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace simpleks {

// Why the double paths store the bits of the extended-precision definitions.
//
// Notation: rnd24, rnd53 and rnd64 round a real number to the nearest float,
// double and x87 extended number, ties to even; u = 2^-53, U = 2^-64. For a
// nonzero real v, |rnd53(v) - v| <= u|v| and |rnd64(v) - v| <= U|v| as long
// as v lies in the normal range of the format. Every value below does: the
// operands are floats, so a product of two of them lies between 2^-298 and
// 2^256, a quotient between 2^-277 and 2^277, and a sum or difference of
// such terms is a multiple of 2^-478 (or 0), all far inside the double range.
// rnd24 is monotonic: y <= z gives rnd24(y) <= rnd24(z), with -0 below +0.
//
// (1) A product of two floats has at most 48 significant bits: it is exact
//     in double and in extended precision alike.
//
// (2) A quotient (or a difference) of two floats rounded to k >= 51 bits
//     and then to a float equals the quotient rounded once to a float:
//     rnd24(rnd53(a/p)) = rnd24(rnd64(a/p)) = rnd24(a/p), the float division
//     of a by p. The float result changes only at a rounding boundary m (the
//     midpoint of two adjacent floats, subnormal ones included, or the
//     overflow threshold), m = M * 2^e with M < 2^25, so m itself has k bits
//     and rounding to k bits cannot carry a/p across it, only onto it. With
//     a = A * 2^x and p = P * 2^y (A, P integers below 2^24), a/p - m =
//     (A * 2^x - M * P * 2^(e+y)) / (P * 2^y) is either 0 (then the k-bit
//     rounding is exact and so is the tie) or at least 2^(min(x-y, e) - 24)
//     in magnitude, while the k-bit rounding moves a/p by at most
//     2^-k * |a/p| < 2^(x-y+24-k) and, as |a/p| < 2^(e+26) near m, by less
//     than 2^(e+26-k): both below that distance for k >= 51. So "64 >=
//     2*24+2" holds for double as well as for extended. A difference a - b
//     of two floats (|a| >= |b|) whose exponents x >= y differ by at most
//     26 is a multiple of 2^y below 2^(x+25), at most 51 bits: the k-bit
//     rounding is exact. When they differ by more, |b| is below an eighth
//     of a's last place, and a - b, before and after the k-bit rounding,
//     lies nearer to a than any rounding boundary: both give a.
//
// (3) The pivot-cell update. The definition stores rnd24(E) with
//       q = rnd64(a/p), t = rnd64(q*f), E = rnd64(x - t).
//     The double path computes
//       qd = rnd53(a/p), d = rnd53(x - qd*f)          (one fused multiply-add)
//     or, without FMA, d = rnd53(x - rnd53(qd*f)). Let P = a/p * f. Then
//       |t - qd*f| <= |P| (u + 2U + U^2),  |E - (x - t)| <= U |x - t|,
//       |d - (x - qd*f)| <= u |x - qd*f|   (and one more u|P| without FMA),
//     so |E - d| < 2^-51.9 (|qd*f| + |d|) on both paths (2^-52.9 with FMA).
//     The bound b = 2^-50 (|qd|*|f| + |d|), computed in double, is at least
//     (1 - u) 2^-50 (|qd*f| + |d|), and lo = rnd53(d - b), hi = rnd53(d + b)
//     still lie more than 2^-50.2 (|qd*f| + |d|) from d: so lo < E < hi
//     whenever |qd*f| + |d| > 0. When rnd24(lo) and rnd24(hi) are the same
//     float, bit for bit, rnd24(E) is that float too: by monotonicity for a
//     nonzero float, and for a zero because lo >= 0 (or hi <= 0) puts E on
//     the same side of 0. When |qd*f| + |d| = 0, x and qd*f are zeros, b = 0,
//     and d = x - qd*f is the zero E is, with the same sign, since q and qd
//     have the sign of a/p. Every other cell (rnd24(lo) and rnd24(hi)
//     differ: E lies within 2^-50 relative of a rounding boundary, or is
//     a zero whose sign the bound cannot tell) is computed by the definition.
//     When p divides a exactly and the quotient has at most 29 significant
//     bits (the entering column's 1, an integer, a half), q = qd and q*f is
//     exact in double as in extended: E and d are one rounding each of the
//     same v = x - qd*f, and the smaller bound of (4), b = 2^-50 |d|, is
//     enough; an exact cancellation (d = +0, b = 0) then passes the test.
//
// (4) A step of a reduced-cost sum stores rnd24(rnd64(m*c + s)) (m, c, s
//     floats). By (1), m*c is exact in double, so d = rnd53(m*c + s) is one
//     rounding of the same real v as E = rnd64(v): |E - d| < 2^-52.9 |d|,
//     and the test of (3) with b = 2^-50 |d| applies. A zero d is an exact
//     zero v with the sign both units give it; b = 0 then, and a -0 fails
//     the test (hi = +0) and is computed by the definition.
//
// (5) None of this holds with flush-to-zero, denormals-are-zero or a
//     rounding mode other than to nearest in MXCSR, or with an x87 precision
//     other than 64 bits: then every call takes the definition itself.

struct FloatKernels {
  const char* name;
  bool (*eliminate)(float* row, const float* pivot_row, const PivotQuotients& q, float f, int n);
  void (*add_row)(float* sums, const float* row, float cost, int n);
};

namespace {

// The definitions, in extended precision.
float ExtendedEliminated(float x, float a, long double pivot, float f) {
  return static_cast<float>(x - (a / pivot) * static_cast<long double>(f));
}
float ExtendedSumStep(float m, float cost, float sum) {
  return static_cast<float>(static_cast<long double>(m) * cost + sum);
}

// (5): rounding to nearest, no flush-to-zero, no denormals-are-zero, and
// the x87 unit at 64 bits, rounding to nearest.
bool PlainArithmetic() {
  constexpr unsigned kRoundingFtzDaz = 0x6000u | 0x8000u | 0x0040u;
  if ((_mm_getcsr() & kRoundingFtzDaz) != 0) return false;
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  return (control & 0x0F00u) == 0x0300u;
}

constexpr double kErrorScale = 0x1p-50;

// ---- The definition itself ----

bool EliminateX87(float* row, const float*, const PivotQuotients& q, float f, int n) {
  const long double wide_f = f;
  bool not_finite = false;
  for (int j = 0; j < n; ++j) {
    row[j] = static_cast<float>(row[j] - q.extended[j] * wide_f);
    not_finite |= !IsFinite(row[j]);
  }
  return not_finite;
}

void AddRowX87(float* sums, const float* row, float cost, int n) {
  for (int j = 0; j < n; ++j) sums[j] = ExtendedSumStep(row[j], cost, sums[j]);
}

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

SIMPLEKS_AVX2 void AddRowAvx2(float* sums, const float* row, float cost, int n) {
  const __m256d c = _mm256_set1_pd(cost);
  const __m256d error_scale = _mm256_set1_pd(kErrorScale);
  for (int j = 0; j + 4 <= n; j += 4) SumStepAvx2({sums + j, j, 4}, row, cost, c, error_scale);
  if (PaddedTail tail(sums, n); tail.lanes > 0)
    SumStepAvx2(tail.group(), row, cost, c, error_scale);
}

// The SSE2 loops, written like the AVX2 ones.
template <typename Step>
void ForEachGroup(float* row, int n, Step& step) {
  for (int j = 0; j + 4 <= n; j += 4) step({row + j, j, 4});
  if (PaddedTail tail(row, n); tail.lanes > 0) step(tail.group());
}

bool EliminateSse2(float* row, const float* pivot_row, const PivotQuotients& q, float f, int n) {
  EliminationSse2 step(pivot_row, q, f);
  ForEachChangingGroup(row, n, q, step);
  return AnyNotFinite(step.not_finite);
}

void AddRowSse2(float* sums, const float* row, float cost, int n) {
  SumStepSse2 step(row, cost);
  ForEachGroup(sums, n, step);
}

constexpr FloatKernels kX87 = {"x87", EliminateX87, AddRowX87};
constexpr FloatKernels kSse2 = {"sse2", EliminateSse2, AddRowSse2};
constexpr FloatKernels kAvx2 = {"avx2", EliminateAvx2, AddRowAvx2};

bool HasAvx2() { return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"); }

// Chosen on first use, so that no static initialisation order matters.
const FloatKernels* selected = nullptr;

const FloatKernels& Active() {
  if (selected == nullptr) selected = HasAvx2() ? &kAvx2 : &kSse2;
  return PlainArithmetic() ? *selected : kX87;
}

}  // namespace

void PrepareQuotients(std::span<const float> pivot_row, float p, PivotQuotients& q) {
  q.kernels = &Active();
  q.pivot = p;
  const std::size_t n = pivot_row.size();
  if (q.kernels == &kX87) {
    q.extended.resize(n);
    for (std::size_t j = 0; j < n; ++j) q.extended[j] = pivot_row[j] / q.pivot;
    return;
  }
  // Padded with zeros to whole groups of four.
  const std::size_t padded = (n + 3) / 4 * 4;
  q.quotients.assign(padded, 0.0);
  q.error_scales.assign(padded, 0.0);
  const double wide_p = p;
  for (std::size_t j = 0; j < n; ++j) {
    const double quotient = pivot_row[j] / wide_p;
    q.quotients[j] = quotient;
    // (3): a quotient of at most 29 significant bits times p (24 bits) is
    // exact in double, so this tells whether p divides a exactly.
    const bool short_and_exact = (std::bit_cast<std::uint64_t>(quotient) & 0xFFFFFFu) == 0 &&
                                 quotient * wide_p == pivot_row[j];
    q.error_scales[j] = short_and_exact ? 0.0 : std::fabs(quotient) * kErrorScale;  // exact
  }
  q.group_runs.clear();
  q.zero_groups.clear();
  for (int j = 0; j + 4 <= static_cast<int>(n); j += 4) {
    const bool zeros = q.quotients[j] == 0 && q.quotients[j + 1] == 0 && q.quotients[j + 2] == 0 &&
                       q.quotients[j + 3] == 0;
    if (zeros) {
      q.zero_groups.push_back(j);
    } else if (!q.group_runs.empty() && q.group_runs.back().second == j) {
      q.group_runs.back().second = j + 4;
    } else {
      q.group_runs.emplace_back(j, j + 4);
    }
  }
}

bool EliminateRow(std::span<float> row, std::span<const float> pivot_row, const PivotQuotients& q,
                  float f) {
  return q.kernels->eliminate(row.data(), pivot_row.data(), q, f, static_cast<int>(row.size()));
}

float EliminatedCell(float x, float a, float p, float f) {
  if (!PlainArithmetic()) return ExtendedEliminated(x, a, p, f);
  // (3) on one cell, without fused multiply-add.
  const double qd = static_cast<double>(a) / p;
  const double d = x - qd * f;
  const double b = (std::fabs(qd) * kErrorScale) * std::fabs(static_cast<double>(f)) +
                   std::fabs(d) * kErrorScale;
  const float lo = static_cast<float>(d - b);
  const float hi = static_cast<float>(d + b);
  if (std::bit_cast<std::uint32_t>(lo) == std::bit_cast<std::uint32_t>(hi)) return lo;
  return ExtendedEliminated(x, a, p, f);
}

bool NormalisePivotRow(std::span<float> pivot_row, const PivotQuotients& q) {
  bool not_finite = false;
  for (std::size_t j = 0; j < pivot_row.size(); ++j) {
    // (2): the double quotient rounded to float is the extended one rounded to float.
    pivot_row[j] =
        q.kernels == &kX87 ? static_cast<float>(q.extended[j]) : static_cast<float>(q.quotients[j]);
    not_finite |= !IsFinite(pivot_row[j]);
  }
  return not_finite;
}

void AddRowTimesCost(std::span<float> sums, std::span<const float> row, float cost) {
  Active().add_row(sums.data(), row.data(), cost, static_cast<int>(sums.size()));
}

bool SelectFloatKernels(std::string_view name) {
  if (name == "x87") {
    selected = &kX87;
  } else if (name == "sse2") {
    selected = &kSse2;
  } else if (name == "avx2" && HasAvx2()) {
    selected = &kAvx2;
  } else {
    return false;
  }
  return true;
}

const char* FloatKernelsName() { return Active().name; }

}  // namespace simpleks
