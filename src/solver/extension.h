// The extension phase: constraint lines of Memo1 become the extended model
// in Memo3, with a slack, surplus or artificial variable added at each
// relation sign.
#pragma once

#include "solver/relation.h"
#include "solver/solver_state.h"
#include "solver/solver_window.h"

namespace simpleks {

// Returns false after showing its message.
bool ScanConstraints(SolverState& state, SolverWindow& window);

}  // namespace simpleks
