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

// The task's numbers are decimals, so their exact values end after
// finitely many decimals.
std::string WrittenNumber(const Rational& value) {
  mpz_class rest = value.get_den();
  unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
  unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
  if (rest != 1) return FractionText(value);
  const unsigned long decimals = std::max(twos, fives);
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, decimals);
  const Rational scaled = abs(value) * scale;
  std::string digits = scaled.get_num().get_str();
  if (decimals > 0) {
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
  }
  return (sgn(value) < 0 ? "-" : "") + digits;
}

std::string LinearText(const std::vector<Rational>& coefficients, const std::string& letter) {
  std::string text;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const Rational& c = coefficients[i];
    if (sgn(c) == 0) continue;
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

std::string WhileInRange(const std::string& name, const Bound& low, const Bound& high) {
  if (low && high && *low == *high) return "Samo za " + name + "=" + ValueText(*low);
  return "Dok je " + RangePhrase(name, low, high);
}

}  // namespace simpleks
