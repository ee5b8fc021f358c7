// The result report: the basic and non-basic variables in Memo4 and the
// extreme value, with its big-M terms, in Edit4.
#pragma once

#include <string>

#include "solver/solver_state.h"
#include "solver/solver_window.h"

namespace simpleks {

void WriteResultReport(const SolverState& state, SolverWindow& window);

// A float in fixed notation with 5 decimals, halves rounded away from zero,
// right-aligned in 10 characters.
std::string NumberText(float value);
// The same without the leading blanks.
std::string TrimmedNumberText(float value);

}  // namespace simpleks
