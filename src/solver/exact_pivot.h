// The arithmetic of a rational tableau that every exact method shares: its
// reduced costs and a pivot on any nonzero entry. The big-M and two-phase
// runs pivot on a fraction-free copy (exact_iteration.cpp); the dual simplex
// method, whose pivots are negative, and the end of phase 1 pivot here.
#pragma once

#include <vector>

#include "solver/exact_state.h"

namespace simpleks {

// c_j - sum over the rows of c_B(i) * a(i, j), for every column.
std::vector<BigMValue> ReducedCosts(const ExactState& state);

// Makes column `column` the unit column of row `row` and its variable that
// row's basic one. The entry at (row, column) must not be 0; its sign may
// be either.
void PivotRationals(ExactState& state, int row, int column);

// The objective's value at the tableau's basic solution: sum of c_B times B.
BigMValue ObjectiveValue(const ExactState& state);

}  // namespace simpleks
