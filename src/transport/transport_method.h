// The transportation method: the table balanced and a max table turned into
// losses, the initial solution, then potentials and closed loops until no
// empty cell improves. Exact throughout; every step a record in the run.
#pragma once

#include <functional>

#include "transport/transport_steps.h"

namespace simpleks {

// Called before each improvement with the count so far; false stops the run
// (TransportEnd::Stopped).
using KeepGoing = std::function<bool(int improvements)>;

// The task is checked by its reader: at most kMaxTableSize a side, supplies
// and demands at least 0.
TransportRun SolveTransport(const TableTask& task, InitialMethod method,
                            const KeepGoing& keep_going = {});

// The potentials u, v of a spanning tree of occupied cells, u of the first
// row 0; nothing when the occupied cells do not join every row and column.
struct Potentials {
  std::vector<TableCost> u, v;
};
std::optional<Potentials> PotentialsOf(const CostTable& costs, const AllocationTable& allocation);

// The closed loop of an empty cell through occupied cells: the cell itself
// (+) first, then the turning cells with alternating signs.
std::vector<LoopCell> LoopOf(const AllocationTable& allocation, const Cell& entering);

}  // namespace simpleks
