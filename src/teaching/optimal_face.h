// What an optimal tableau says about the set of optimal points, decided
// exactly: whether a second optimal point exists. A reduced cost of 0 alone
// does not decide it (in a degenerate tableau the column it names may be
// blocked at once, so that only another basis of the same point exists;
// several columns together may move where none moves alone). The optimal
// points are those at which every column with a non-zero reduced cost and
// every artificial variable stay at 0; a small exact linear program over
// them decides whether any of the other columns can rise from 0.
#pragma once

#include "solver/exact_basis.h"
#include "solver/exact_state.h"
#include "solver/solver_window.h"

namespace simpleks {

// The tableau of `solution`'s basis: every column of `start` (and its
// right-hand sides) in terms of the basis, B^-1 A and B^-1 b; the costs and
// relations are the start's.
ExactState TableauOfBasis(const ExactState& start, const BasisSolution& solution);

// Whether the task has an optimal point other than the one `tableau`, an
// optimal tableau with no artificial variable above 0, stands at.
bool HasSecondOptimalPoint(const ExactState& tableau);

}  // namespace simpleks
