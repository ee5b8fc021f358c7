/*
 * Throws SolverFault: a NaN as an invalid operation, otherwise as overflow.
 */
#include "solver/solver_state.h"

namespace simpleks {

void ThrowFloatFault(float value) {
  throw SolverFault(std::isnan(value) ? kInvalidFault : kOverflowFault);
}

}  // namespace simpleks
