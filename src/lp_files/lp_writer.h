// A task written as a CPLEX LP file, so that any LP solver can check it.
#pragma once

#include <optional>
#include <string>

#include "solver/solver_window.h"

namespace simpleks {

// Reads the task of the window's Memo1 and Edit2 as the solve command does,
// with the same messages for a task it refuses (nothing is returned then),
// and writes the LP file: the direction of the window's Sense, the objective
// "F", the rows "R1", "R2" ... with the coefficients as the solver holds
// them, and every variable non-negative. Writes Memo1 (trimmed) and Memo3.
std::optional<std::string> LpFileOf(SolverWindow& window);

}  // namespace simpleks
