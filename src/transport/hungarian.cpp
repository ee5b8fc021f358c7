/*
 * Solves the assignment problem on one square working table that is changed in place, with a copy
 * stored in the run after each stage. Prepare pads the table and turns profits into losses, and
 * Reduce makes zeros in rows and then in columns. The loop then matches independent zeros, covers
 * the zeros with lines derived from that matching, and either finishes when the lines number as
 * many as the rows or adjusts the table and tries again. Costs keep their M part apart from the
 * real part throughout, so forbidden cells need no large number.
 */
#include "transport/hungarian.h"

#include <algorithm>

namespace simpleks {
namespace {

using Square = std::vector<std::vector<TableCost>>;

// The parts are subtracted separately: M less 4 becomes real -4 with one M, and M less M leaves 0.
TableCost Minus(const TableCost& a, const TableCost& b) {
  return TableCost(a.real - b.real, a.m - b.m);
}
TableCost Plus(const TableCost& a, const TableCost& b) {
  return TableCost(a.real + b.real, a.m + b.m);
}

AssignmentStep Snapshot(AssignmentStepKind kind, const Square& table) {
  AssignmentStep step;
  step.kind = kind;
  step.table = table;
  return step;
}

// The square table: dummy rows or columns of 0, then for a max table each
// value (a forbidden cell's M aside) replaced by the largest minus it.
Square Prepare(AssignmentRun& run) {
  const TableTask& t = run.task;
  run.size = std::max(t.rows, t.cols);
  // The size is the longer side, so at least one of the two counts is 0: a 3 x 5 task gets 2 dummy
  // rows and no columns.
  run.dummy_rows = run.size - t.rows;
  run.dummy_cols = run.size - t.cols;
  Square table(run.size, std::vector<TableCost>(run.size));
  for (int r = 0; r < t.rows; ++r)
    for (int c = 0; c < t.cols; ++c) table[r][c] = t.costs[r][c];
  run.steps.push_back(Snapshot(AssignmentStepKind::Table, table));
  if (run.dummy_rows + run.dummy_cols > 0)
    run.steps.push_back(Snapshot(AssignmentStepKind::Pad, table));
  if (!t.maximize) return table;
  // Starts empty rather than at 0, so a square table of negative profits finds its true largest.
  // Dummy zeros do take part: with padding, profits of -3 and -8 give 0. It stays empty when the
  // whole table is forbidden, and then no cell below reads it.
  std::optional<Rational> largest;
  for (const auto& row : table)
    for (const TableCost& cost : row)
      if (!IsForbidden(cost) && (!largest || cost.real > *largest)) largest = cost.real;
  run.largest = TableCost(largest.value_or(0));
  for (auto& row : table)
    for (TableCost& cost : row)
      if (!IsForbidden(cost)) cost.real = *largest - cost.real;
  run.steps.push_back(Snapshot(AssignmentStepKind::MaxToLoss, table));
  return table;
}

// Subtracts each row's (or column's) smallest value.
AssignmentStep Reduce(Square& table, bool rows) {
  AssignmentStep step;
  step.kind = rows ? AssignmentStepKind::RowReduction : AssignmentStepKind::ColumnReduction;
  const int n = static_cast<int>(table.size());
  for (int a = 0; a < n; ++a) {
    // Held as a copy, since the loop that subtracts it also overwrites the cell it came from. A
    // row 7, 4, 9 becomes 3, 0, 5 and records 4.
    TableCost least = rows ? table[a][0] : table[0][a];
    for (int b = 1; b < n; ++b) least = std::min(least, rows ? table[a][b] : table[b][a]);
    for (int b = 0; b < n; ++b) {
      TableCost& cell = rows ? table[a][b] : table[b][a];
      cell = Minus(cell, least);
    }
    step.subtracted.push_back(least);
  }
  step.table = table;
  return step;
}

// The largest set of independent zeros, by augmenting paths taken row by
// row, each trying the columns in order.
struct Matching {
  // Two views of the same pairs, with -1 for an unmatched line; they have to be changed together.
  std::vector<int> row_of_col, col_of_row;
};

// Finds a column for row r, moving rows already matched if need be. Say row 0 holds column 0 and
// also has a zero in column 1, while row 1 has its one zero in column 0: row 1 asks for column 0,
// row 0 moves to column 1, and both are matched. `seen` is shared by the whole search, so a column
// is tried once and the recursion ends. The pairs change on success alone.
bool Augment(const Square& table, int r, std::vector<bool>& seen, Matching& m) {
  for (int c = 0; c < static_cast<int>(table.size()); ++c) {
    if (seen[c] || !table[r][c].IsZero()) continue;
    seen[c] = true;
    if (m.row_of_col[c] < 0 || Augment(table, m.row_of_col[c], seen, m)) {
      m.row_of_col[c] = r;
      m.col_of_row[r] = c;
      return true;
    }
  }
  return false;
}

Matching MatchZeros(const Square& table) {
  const int n = static_cast<int>(table.size());
  Matching m{std::vector<int>(n, -1), std::vector<int>(n, -1)};
  for (int r = 0; r < n; ++r) {
    // Cleared for each starting row, since columns that failed one search may serve another. A row
    // that finds no path keeps -1, which is where CoverZeros begins.
    std::vector<bool> seen(n, false);
    Augment(table, r, seen, m);
  }
  return m;
}

// The fewest lines covering every zero, as many as the independent zeros:
// from the unmatched rows, reach columns through zeros and rows through
// matched zeros; the lines are the rows not reached and the columns reached.
void CoverZeros(const Square& table, const Matching& m, AssignmentStep& step) {
  const int n = static_cast<int>(table.size());
  std::vector<bool> row_reached(n, false), col_reached(n, false);
  std::vector<int> queue;
  for (int r = 0; r < n; ++r)
    if (m.col_of_row[r] < 0) row_reached[r] = true, queue.push_back(r);
  // Walks by index because the queue grows inside the loop, which could invalidate iterators.
  for (std::size_t k = 0; k < queue.size(); ++k) {
    const int r = queue[k];
    for (int c = 0; c < n; ++c) {
      if (col_reached[c] || !table[r][c].IsZero()) continue;
      col_reached[c] = true;
      const int next = m.row_of_col[c];
      if (next >= 0 && !row_reached[next]) row_reached[next] = true, queue.push_back(next);
    }
  }
  step.row_line.assign(n, false);
  step.col_line = col_reached;
  step.line_count = 0;
  // If both rows of a 2 x 2 table have their one zero in column 0, row 1 stays unmatched and
  // reaches column 0, then row 0. No row is a line, column 0 is, and one line covers both zeros.
  for (int r = 0; r < n; ++r) step.row_line[r] = !row_reached[r];
  for (int k = 0; k < n; ++k) step.line_count += step.row_line[k] + step.col_line[k];
}

// The smallest uncovered value comes off every uncovered cell and onto every
// cell two lines cross.
AssignmentStep Adjust(Square& table, const AssignmentStep& lines) {
  AssignmentStep step = lines;
  step.kind = AssignmentStepKind::Adjustment;
  const int n = static_cast<int>(table.size());
  // Fewer lines than rows leave an uncovered cell, so a value is found, and it is above 0 because
  // the lines cover the zeros. This is why Adjust must not be called once the line count equals
  // the size.
  std::optional<TableCost> least;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (!lines.row_line[r] && !lines.col_line[c] && (!least || table[r][c] < *least))
        least = table[r][c];
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      // Cells under a single line keep their value. With a least of 2, an uncovered 5 becomes 3
      // and a crossed 0 becomes 2. The total of each complete assignment shifts by the same
      // amount, so the best one stays best.
      if (!lines.row_line[r] && !lines.col_line[c]) table[r][c] = Minus(table[r][c], *least);
      if (lines.row_line[r] && lines.col_line[c]) table[r][c] = Plus(table[r][c], *least);
    }
  step.smallest = *least;
  step.table = table;
  return step;
}

void Finish(AssignmentRun& run, const Matching& m, const Square& table) {
  AssignmentStep step;
  step.kind = AssignmentStepKind::Result;
  step.table = table;
  step.assigned = m.col_of_row;
  for (int r = 0; r < run.task.rows; ++r) {
    const int c = m.col_of_row[r];
    // Dummy pairs add nothing. The total is summed from the task's own costs, not from the reduced
    // table, and so is a profit for a maximized task.
    if (c >= run.task.cols) continue;
    const TableCost& cost = run.task.costs[r][c];
    step.total = Plus(step.total, cost);
    if (IsForbidden(cost) && !step.forbidden_used) step.forbidden_used = Cell{r, c};
  }
  run.assigned = step.assigned;
  run.total = step.total;
  run.end = step.forbidden_used ? AssignmentEnd::NoFeasibleSolution : AssignmentEnd::Optimum;
  run.steps.push_back(std::move(step));
}

}  // namespace

AssignmentRun SolveAssignment(const TableTask& task, const KeepAdjusting& keep_going) {
  AssignmentRun run;
  run.task = task;
  Square table = Prepare(run);
  run.steps.push_back(Reduce(table, true));
  run.steps.push_back(Reduce(table, false));
  for (;;) {
    const Matching m = MatchZeros(table);
    AssignmentStep lines;
    lines.kind = AssignmentStepKind::Lines;
    lines.table = table;
    CoverZeros(table, m, lines);
    run.steps.push_back(lines);
    // As many lines as rows means as many independent zeros, so Finish receives a matching without
    // any -1.
    if (lines.line_count == run.size) {
      Finish(run, m, table);
      return run;
    }
    // The limit is tested first, so `keep_going` is not asked once it is reached; its first call
    // gets 0. A stop it asks for adds no step, while the limit does.
    if (run.adjustments >= kImprovementLimit || (keep_going && !keep_going(run.adjustments))) {
      run.end =
          run.adjustments >= kImprovementLimit ? AssignmentEnd::Limit : AssignmentEnd::Stopped;
      if (run.end == AssignmentEnd::Limit)
        run.steps.push_back(Snapshot(AssignmentStepKind::Limit, table));
      return run;
    }
    run.steps.push_back(Adjust(table, lines));
    ++run.adjustments;
  }
}

}  // namespace simpleks
