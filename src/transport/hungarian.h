// The assignment problem by the Hungarian method: a non-square table padded
// with a dummy row or column, a max table turned into losses, row and column
// reduction, the fewest lines covering every zero, the smallest uncovered
// value subtracted and added, repeated; the assignment read off the zeros.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "transport/table_task.h"

namespace simpleks {

enum class AssignmentStepKind {
  Table,            // the task's table
  Pad,              // a dummy row or column of 0 added
  MaxToLoss,        // the largest value minus each value
  RowReduction,     // each row's smallest value subtracted
  ColumnReduction,  // each column's smallest value subtracted
  Lines,            // the fewest lines covering every zero
  Adjustment,       // the smallest uncovered value moved
  Result,           // the assignment and its total
  Limit,            // the adjustment limit passed
};

struct AssignmentStep {
  AssignmentStepKind kind = AssignmentStepKind::Table;
  std::vector<std::vector<TableCost>> table;  // after the step
  std::vector<TableCost> subtracted;          // RowReduction, ColumnReduction: per line
  std::vector<bool> row_line, col_line;       // Lines, Adjustment: the lines drawn
  int line_count = 0;
  TableCost smallest;                  // Adjustment
  std::vector<int> assigned;           // Result: each row's column
  TableCost total;                     // Result: in the task's own costs
  std::optional<Cell> forbidden_used;  // Result: a forbidden cell assigned
};

enum class AssignmentEnd { Optimum, NoFeasibleSolution, Limit, Stopped };

struct AssignmentRun {
  TableTask task;  // as given
  int size = 0;    // of the square table
  int dummy_rows = 0, dummy_cols = 0;
  TableCost largest;
  std::vector<AssignmentStep> steps;
  AssignmentEnd end = AssignmentEnd::Stopped;
  std::vector<int> assigned;  // each row's column, in the square table
  TableCost total;
  int adjustments = 0;
};

// Called before each adjustment with the count so far; false stops the run.
using KeepAdjusting = std::function<bool(int adjustments)>;

AssignmentRun SolveAssignment(const TableTask& task, const KeepAdjusting& keep_going = {});

}  // namespace simpleks
