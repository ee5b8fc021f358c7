// The initial solution of a balanced transportation table by the north-west
// corner rule, the least-cost method or Vogel's approximation, each
// allocation a step; then e allocations while the solution is degenerate.
#pragma once

#include <functional>

#include "transport/transport_steps.h"

namespace simpleks {

using StepSink = std::function<void(TransportStep)>;

// Allocates `table` (balanced) by `method`; every allocation is handed to
// `sink`. Returns the allocation table.
AllocationTable InitialSolution(const TableTask& table, InitialMethod method, const StepSink& sink);

// While fewer than rows + cols - 1 cells are occupied: an e allocation in the
// empty cell of least cost that closes no loop with the occupied cells
// (lowest row, then column, on a tie), each a step.
void AddEpsilonCells(const TableTask& table, AllocationTable& allocation, const StepSink& sink);

}  // namespace simpleks
