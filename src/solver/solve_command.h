// The solve command: from the texts of the window's fields to the extended
// model, the solution and the extreme value.
#pragma once

#include "solver/solver_window.h"

namespace simpleks {

// One solve run on the window's fields. Bad input ends it after a message;
// a SolverFault escapes to the caller's command boundary, with the fields
// as far as they were written.
void IzracunajClick(SolverWindow& window);

}  // namespace simpleks
