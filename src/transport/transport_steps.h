// The steps of a transportation run as values: each step one record with a
// snapshot of the table, from which the pages (text and window) are written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "transport/table_task.h"

namespace simpleks {

enum class InitialMethod { NorthWest, LeastCost, Vogel };

enum class TransportStepKind {
  Table,           // the task's table, balanced or not
  Balance,         // a dummy source or destination added
  MaxToLoss,       // a profit table turned into losses
  Allocation,      // one allocation of the initial method
  ZeroAllocation,  // the column left at 0 gets its 0 allocation
  Epsilon,         // an e allocation for a degenerate solution
  Initial,         // the initial solution complete
  Potentials,      // u, v, the reduced costs, optimal or the entering cell
  Loop,            // the closed loop, the amount moved, the leaving cell
  Result,          // the optimal allocations and the total
  Limit,           // the improvement limit passed
};

using AllocationTable = std::vector<std::vector<std::optional<Amount>>>;
using CostTable = std::vector<std::vector<TableCost>>;

// A cell of the loop with its sign: + gets the amount, - gives it.
struct LoopCell {
  Cell cell;
  bool plus = true;
};

// A second optimum: an empty cell of reduced cost 0 whose loop moves an
// amount above 0 (with 0 it would only relabel the same solution).
struct OtherOptimum {
  Cell cell;
  Amount amount;
};

struct TransportStep {
  TransportStepKind kind = TransportStepKind::Table;
  AllocationTable allocation;  // after the step; nothing for an empty cell
  std::vector<bool> row_out, col_out;
  // Allocation, ZeroAllocation, Epsilon: the cell and its amount; Potentials:
  // the entering cell (none when optimal); Loop: the entering cell, the amount
  // moved.
  std::optional<Cell> cell;
  Amount amount;
  Rational supply_left, demand_left;  // Allocation: what the cell had to meet
  bool row_crossed = false, col_crossed = false;
  bool both_exhausted = false;  // Allocation: the row and column at once
  // Vogel: each line's penalty (none for a line with fewer than two cells),
  // and the line chosen.
  std::vector<std::optional<TableCost>> row_penalty, col_penalty;
  bool penalty_in_row = true;
  int penalty_line = -1;
  // Potentials and Loop.
  std::vector<TableCost> u, v;
  std::vector<std::vector<std::optional<TableCost>>> reduced;  // empty cells
  std::vector<LoopCell> loop;
  std::optional<Cell> leaving;
  std::vector<Cell> kept_at_zero;  // other - cells that reached 0
  // Initial, Potentials: the total of the table's costs; Loop: after the move;
  // Result: in the task's own costs (the cost, or the profit of a max task).
  TableCost total;
  std::vector<OtherOptimum> other_optima;  // Result
  std::optional<Cell> forbidden_used;      // Result: a forbidden route above 0
};

enum class TransportEnd { Optimum, NoFeasibleSolution, Limit, Stopped };

// The table the methods work on and how the run ended.
struct TransportRun {
  TableTask task;      // as given
  TableTask balanced;  // with the dummy source or destination
  TableTask table;     // balanced, losses in place of profits
  InitialMethod method = InitialMethod::NorthWest;
  int dummy_row = -1, dummy_col = -1;  // in `table`
  TableCost largest;                   // MaxToLoss: the value losses are taken from
  std::vector<TransportStep> steps;
  TransportEnd end = TransportEnd::Stopped;
  AllocationTable final_allocation;
  TableCost total;  // in the task's own costs: the cost, or the profit
  int improvements = 0;
};

std::string InitialMethodName(InitialMethod method);

}  // namespace simpleks
