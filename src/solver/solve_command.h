// The solve command: from the texts of the window's fields to the extended
// model, the solution and the extreme value.
#pragma once

#include "solver/iteration_observer.h"
#include "solver/solver_window.h"

namespace simpleks {

// One solve run on the window's fields. Bad input ends it after a message;
// a SolverFault escapes to the caller's command boundary, with the fields
// as far as they were written.
// An observer, when given, watches every pass of the iteration.
void IzracunajClick(SolverWindow& window, IterationObserver* observer = nullptr);

}  // namespace simpleks
