/*
 * Builds the strings that the analysis tables and sentences are made of, from exact rationals,
 * optional range ends and coefficient vectors. The functions stack: ranges are worded from bounds,
 * bounds from single values, so a change to how one value is written reaches every phrase that
 * holds it.
 */
#include "teaching/analysis_texts.h"

#include <algorithm>

#include "solver/report.h"

namespace simpleks {

std::string ValueText(const Rational& value) {
  return FractionText(value) + " (" + TrimmedNumberText(value) + ")";
}

std::string BoundText(const Bound& bound, bool upper) {
  if (bound) return ValueText(*bound);
  return upper ? "+beskonacno" : "-beskonacno";
}

std::string LinearText(const std::vector<Rational>& coefficients, const std::string& letter) {
  std::string text;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const Rational& c = coefficients[i];
    if (sgn(c) == 0) continue;
    // A minus is written even for the first term, a plus only between terms. The index comes from
    // the position, not from the terms written: -1, 0, 2 with "y" gives "-y1+2y3".
    if (sgn(c) < 0) {
      text += "-";
    } else if (!text.empty()) {
      text += "+";
    }
    const Rational magnitude = abs(c);
    if (magnitude != 1) text += WrittenNumber(magnitude);
    text += letter + std::to_string(i + 1);
  }
  return text.empty() ? "0" : text;
}

std::string RangePhrase(const std::string& name, const Bound& low, const Bound& high) {
  if (low && high && *low == *high) return "samo za " + name + "=" + ValueText(*low);
  if (low && high) return name + " izmedju " + ValueText(*low) + " i " + ValueText(*high);
  if (low) return name + " najmanje " + ValueText(*low);
  if (high) return name + " najvise " + ValueText(*high);
  return name + " bilo koji broj";
}

// Equal ends get their own opening, since "Dok je" before the "samo za" of RangePhrase would not
// read as a sentence.
std::string WhileInRange(const std::string& name, const Bound& low, const Bound& high) {
  if (low && high && *low == *high) return "Samo za " + name + "=" + ValueText(*low);
  return "Dok je " + RangePhrase(name, low, high);
}

}  // namespace simpleks
