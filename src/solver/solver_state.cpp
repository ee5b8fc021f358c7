#include "solver/solver_state.h"

namespace simpleks {

void ThrowFloatFault(float value) {
  throw SolverFault(std::isnan(value) ? kInvalidFault : kOverflowFault);
}

std::vector<bool> BasicColumnFlags(const SolverState& state) {
  std::vector<bool> basic(state.ColumnCount, false);
  for (std::uint8_t column : state.Basis)
    if (column < state.ColumnCount) basic[column] = true;
  return basic;
}

}  // namespace simpleks
