#include "solver/exact_number.h"

namespace simpleks {

int Sign(const BigMValue& value) {
  const int m = sgn(value.m);
  return m != 0 ? m : sgn(value.real);
}

int Compare(const BigMValue& a, const BigMValue& b) {
  if (const int m = cmp(a.m, b.m); m != 0) return m < 0 ? -1 : 1;
  const int real = cmp(a.real, b.real);
  return real < 0 ? -1 : (real > 0 ? 1 : 0);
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

}  // namespace simpleks
