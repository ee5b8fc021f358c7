// The numbers of a task's texts, converted as the solver reads them: to a
// 32-bit float, rounded once from a 64-bit significand, or exactly, as the
// fraction the text writes. Both accept the same form: optional spaces, a
// sign, digits with at most one point, and an exponent.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "solver/exact_number.h"
#include "solver/solver_window.h"

namespace simpleks {

// The strict conversion of a whole text; shows its message on a text outside
// the accepted form. A number beyond the float range is a SolverFault.
std::optional<float> ConvertCoefficient(std::string_view text, SolverWindow& window);
// The same conversion without a message: nothing for a text outside the form.
std::optional<float> ParseCoefficient(std::string_view text);

// Whether a text in the accepted form writes a number below zero: a minus
// sign and a digit other than 0, whatever the float or the exact value can
// hold. False for any other text.
bool IsNegativeNumber(std::string_view text);

// The exact value of a coefficient text as written ("0.1" is 1/10): nothing
// for a text outside the form, or one whose power of ten lies beyond 10^1000
// either way.
std::optional<Rational> ParseExactCoefficient(std::string_view text);

// A number as written, with at most 18 significant digits and at most 18
// decimal places: exactly digits / 10^decimals.
struct ExactDecimal {
  std::int64_t digits = 0;
  std::int32_t decimals = 0;
  ExactDecimal() = default;
  explicit ExactDecimal(int value) : digits(value) {}
};
// The exact value of a coefficient text in that form: the value
// ParseExactCoefficient gives, without a rational. Nothing for a text
// outside the accepted form or a number that does not fit it.
std::optional<ExactDecimal> ParseExactDecimal(std::string_view text);
// Its value as a canonical rational.
Rational ExactValue(const ExactDecimal& value);

}  // namespace simpleks
