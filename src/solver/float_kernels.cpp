#include "solver/float_kernels.h"

#include "solver/float_kernel_paths.h"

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

using kernels::ExtendedEliminated;
using kernels::ExtendedSumStep;
using kernels::kErrorScale;

namespace {

// (5): rounding to nearest, no flush-to-zero, no denormals-are-zero, and
// the x87 unit at 64 bits, rounding to nearest.
bool PlainArithmetic() {
  constexpr unsigned kRoundingFtzDaz = 0x6000u | 0x8000u | 0x0040u;
  if ((_mm_getcsr() & kRoundingFtzDaz) != 0) return false;
  std::uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  return (control & 0x0F00u) == 0x0300u;
}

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

constexpr FloatKernels kX87 = {"x87", EliminateX87, AddRowX87};
constexpr FloatKernels kSse2 = {"sse2", kernels::EliminateSse2, kernels::AddRowSse2};
constexpr FloatKernels kAvx2 = {"avx2", kernels::EliminateAvx2, kernels::AddRowAvx2};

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
