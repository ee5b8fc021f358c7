// The simplex iteration on the dense tableau of SolverState: choose the
// entering column, choose the leaving row, pivot, until no column improves
// the objective for the selected sense.
#pragma once

#include "solver/iteration_observer.h"
#include "solver/solver_state.h"
#include "solver/solver_window.h"

namespace simpleks {

// Sets BestDelta (0 when no column qualifies) and, when one does,
// EnteringColumn.
void ChooseEnteringColumn(SolverState& state, Sense sense, PassRule rule = PassRule::Normal,
                          IterationObserver* observer = nullptr);
// Sets LeavingRow by the minimum-ratio rule and returns true, or returns
// false when no row qualifies.
bool ChooseLeavingRow(SolverState& state, PassRule rule = PassRule::Normal,
                      IterationObserver* observer = nullptr);
// Eliminates the entering column from every other row, then normalises the
// pivot row. Shows the zero-pivot message and sets PivotFailed on a zero
// pivot element.
void Pivot(SolverState& state, SolverWindow& window, IterationObserver* observer = nullptr);

// The loop. Returns true when the basis is optimal and the report follows,
// false after a message.
bool Iterate(SolverState& state, SolverWindow& window, IterationObserver* observer = nullptr);

}  // namespace simpleks
