// How the analysis writes its numbers and expressions: an exact value with
// the report's decimals beside it, a number as the task writes it, a linear
// expression as a student writes it, a range in words.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/exact_number.h"

namespace simpleks {

// One end of a range: a value, or none for an infinite end.
using Bound = std::optional<Rational>;

// "7/3 (2.33333)": the exact value, then the decimals the report prints.
std::string ValueText(const Rational& value);
// A bound, or "+beskonacno" / "-beskonacno".
std::string BoundText(const Bound& bound, bool upper);
// "3y1-2y2+y3": the terms, a coefficient of 1 as the bare variable, zero
// terms left out, "0" when none is left.
std::string LinearText(const std::vector<Rational>& coefficients, const std::string& letter);
// "c1 izmedju 0 (0.00000) i 15/2 (7.50000)", "c2 najmanje 2 (2.00000)",
// "samo za c2=5 (5.00000)" when both ends meet.
std::string RangePhrase(const std::string& name, const Bound& low, const Bound& high);
// The opening of a sentence on a range: "Dok je c1 izmedju ...", or "Samo
// za c2=5 (5.00000)" when both ends meet.
std::string WhileInRange(const std::string& name, const Bound& low, const Bound& high);

}  // namespace simpleks
