// Signs in each arithmetic of the solver: the 32-bit floats, the exact
// rationals and long integers, and the big-M pairs of the costs. A negative
// zero is neither below nor above 0.
#pragma once

#include "solver/exact_number.h"

namespace simpleks {

inline bool IsPositive(float value) { return value > 0.0f; }
inline bool IsNegative(float value) { return value < 0.0f; }
inline bool IsZero(float value) { return value == 0.0f; }
inline bool IsZero(const Rational& value) { return sgn(value) == 0; }
inline bool IsPositive(const mpz_class& value) { return sgn(value) > 0; }
inline bool IsNegative(const mpz_class& value) { return sgn(value) < 0; }
inline bool IsZero(const mpz_class& value) { return sgn(value) == 0; }
inline bool IsPositive(const BigMValue& value) { return Sign(value) > 0; }
inline bool IsNegative(const BigMValue& value) { return Sign(value) < 0; }
inline bool IsZero(const BigMValue& value) { return value.IsZero(); }

}  // namespace simpleks
