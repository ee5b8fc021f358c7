/*
 * Writes costs, sums and reduced costs as text, with the share of M apart from the real part. Both
 * MNotation overloads reduce their value to text pieces and a sign, which WithMShare puts
 * together; the remaining functions add parentheses, notes and separators.
 */
#include "teaching/step_texts.h"

#include <cmath>

namespace simpleks {
namespace {

// Whether a decimal text is a zero of either sign: "0.00000", "-0.00000".
bool IsZeroText(const std::string& text) {
  return text.find_first_not_of("-0.") == std::string::npos;
}

// The real part and the share of M as a textbook writes them: "2-2M",
// "-1+(4/3)M", and "M" or "-M" alone when the real part is 0; the
// coefficient is empty when it is 1.
std::string WithMShare(const std::string& real, bool real_is_zero, bool m_negative,
                       const std::string& coefficient) {
  // A minus is always written, a plus only after a real part: real "2" with a negative share of
  // "2" gives "2-2M", while a zero real part gives "-2M".
  const std::string m = (m_negative ? "-" : real_is_zero ? "" : "+") + coefficient + "M";
  return real_is_zero ? m : real + m;
}

}  // namespace

std::string MNotation(const BigMValue& value) {
  const int m_sign = sgn(value.m);
  if (m_sign == 0) return FractionText(value.real);
  const Rational magnitude = abs(value.m);
  std::string coefficient;
  if (magnitude != 1) {
    coefficient = FractionText(magnitude);
    if (magnitude.get_den() != 1) coefficient = "(" + coefficient + ")";
  }
  return WithMShare(FractionText(value.real), sgn(value.real) == 0, m_sign < 0, coefficient);
}

std::string MNotation(long double ordinary, long double m_share) {
  const std::string real = TrimmedNumberText(static_cast<float>(ordinary));
  if (m_share == 0) return real;
  std::string coefficient = TrimmedNumberText(static_cast<float>(std::fabs(m_share)));
  // The comparison is between written texts, so a share that merely rounds to 1 loses its
  // coefficient too.
  if (coefficient == TrimmedNumberText(1.0f)) coefficient.clear();
  return WithMShare(real, IsZeroText(real), m_share < 0, coefficient);
}

std::string Operand(const std::string& text) {
  return text.find('/') == std::string::npos ? text : "(" + text + ")";
}

std::string CostText(float cost) {
  int m = MSign(cost);
  if (m > 0) return "M";
  if (m < 0) return "-M";
  return TrimmedNumberText(cost);
}

std::string ReducedCostText(const SolverState& state, int column, float reduced_cost) {
  // Builds c_j minus the sum of c_B times the column, so each basic cost enters with a negated
  // factor. M shares may cancel; then the number passed in is written, not this sum.
  DecimalSum sum;
  sum.Add(CostOf(state.Costs, column), 1);
  for (int i = 0; i < state.RowCount; ++i)
    sum.Add(CostOf(state.Costs, state.Basis[i]),
            -static_cast<long double>(state.Matrix(i, column)));
  return sum.HasMShare() ? sum.Text() : TrimmedNumberText(reduced_cost);
}

std::string StoredNote(const std::string& text, float reduced_cost) {
  const std::string stored = TrimmedNumberText(reduced_cost);
  return text == stored ? std::string() : "  (kao broj: " + stored + ")";
}

std::string JoinAnd(const std::vector<std::string>& items) {
  std::string text;
  // The first item is tested before the last, so a single item gets no separator.
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " i " : ", ") + items[i];
  return text;
}

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
  return text;
}

}  // namespace simpleks
