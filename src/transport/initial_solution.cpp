#include "transport/initial_solution.h"

#include <algorithm>
#include <numeric>

namespace simpleks {
namespace {

// The table while lines are crossed out.
struct Crossing {
  const TableTask& table;
  std::vector<Rational> supply, demand;
  std::vector<bool> row_out, col_out;
  AllocationTable allocation;

  bool Open(int r, int c) const { return !row_out[r] && !col_out[c]; }
  bool Done() const {
    return std::ranges::find(row_out, false) == row_out.end() ||
           std::ranges::find(col_out, false) == col_out.end();
  }
  int OpenCount(const std::vector<bool>& out) const {
    return static_cast<int>(std::ranges::count(out, false));
  }
};

int FirstOpen(const std::vector<bool>& out) {
  return static_cast<int>(std::ranges::find(out, false) - out.begin());
}

Cell NorthWestCell(const Crossing& s) { return {FirstOpen(s.row_out), FirstOpen(s.col_out)}; }

// The lowest open cost, then the lowest row, then the lowest column.
Cell LeastCostCell(const Crossing& s) {
  std::optional<Cell> best;
  for (int r = 0; r < s.table.rows; ++r)
    for (int c = 0; c < s.table.cols; ++c)
      if (s.Open(r, c) && (!best || s.table.costs[r][c] < s.table.costs[best->row][best->col]))
        best = Cell{r, c};
  return *best;
}

// The open cell of least cost in a line, the lowest index on a tie.
Cell CheapestInLine(const Crossing& s, bool in_row, int line) {
  std::optional<Cell> best;
  const int count = in_row ? s.table.cols : s.table.rows;
  for (int k = 0; k < count; ++k) {
    const Cell cell = in_row ? Cell{line, k} : Cell{k, line};
    if (s.Open(cell.row, cell.col) &&
        (!best || s.table.costs[cell.row][cell.col] < s.table.costs[best->row][best->col]))
      best = cell;
  }
  return *best;
}

// The difference of a line's two smallest open costs; nothing with fewer
// than two open cells.
std::optional<TableCost> Penalty(const Crossing& s, bool in_row, int line) {
  std::vector<TableCost> open;
  const int count = in_row ? s.table.cols : s.table.rows;
  for (int k = 0; k < count; ++k) {
    const Cell cell = in_row ? Cell{line, k} : Cell{k, line};
    if (s.Open(cell.row, cell.col)) open.push_back(s.table.costs[cell.row][cell.col]);
  }
  if (open.size() < 2) return std::nullopt;
  std::partial_sort(open.begin(), open.begin() + 2, open.end());
  return TableCost(open[1].real - open[0].real, open[1].m - open[0].m);
}

// The largest penalty, rows before columns, then the lowest index; the
// lowest cost in that line. With no penalty left one open cell remains.
Cell VogelCell(const Crossing& s, TransportStep& step) {
  step.row_penalty.assign(s.table.rows, std::nullopt);
  step.col_penalty.assign(s.table.cols, std::nullopt);
  std::optional<TableCost> largest;
  for (bool in_row : {true, false}) {
    auto& penalties = in_row ? step.row_penalty : step.col_penalty;
    const std::vector<bool>& out = in_row ? s.row_out : s.col_out;
    for (int k = 0; k < static_cast<int>(out.size()); ++k) {
      if (out[k]) continue;
      penalties[k] = Penalty(s, in_row, k);
      if (penalties[k] && (!largest || *penalties[k] > *largest)) {
        largest = penalties[k];
        step.penalty_in_row = in_row;
        step.penalty_line = k;
      }
    }
  }
  if (!largest) return NorthWestCell(s);
  return CheapestInLine(s, step.penalty_in_row, step.penalty_line);
}

// Allocates the most the cell's row and column allow and crosses out the
// line exhausted. When both are exhausted while another row is open, only
// the row is crossed out: the column then takes a 0 allocation next.
void Allocate(Crossing& s, const Cell& cell, TransportStep& step) {
  Rational& supply = s.supply[cell.row];
  Rational& demand = s.demand[cell.col];
  step.cell = cell;
  step.supply_left = supply;
  step.demand_left = demand;
  const Rational amount = std::min(supply, demand);
  step.amount = Amount{amount, 0};
  s.allocation[cell.row][cell.col] = step.amount;
  supply -= amount;
  demand -= amount;
  step.both_exhausted = sgn(supply) == 0 && sgn(demand) == 0;
  step.row_crossed = sgn(supply) == 0;
  step.col_crossed = sgn(demand) == 0 && !(step.both_exhausted && s.OpenCount(s.row_out) > 1);
  if (step.row_crossed) s.row_out[cell.row] = true;
  if (step.col_crossed) s.col_out[cell.col] = true;
  step.allocation = s.allocation;
  step.row_out = s.row_out;
  step.col_out = s.col_out;
}

}  // namespace

AllocationTable InitialSolution(const TableTask& table, InitialMethod method,
                                const StepSink& sink) {
  Crossing s{table,
             table.supply,
             table.demand,
             std::vector<bool>(table.rows, false),
             std::vector<bool>(table.cols, false),
             AllocationTable(table.rows, std::vector<std::optional<Amount>>(table.cols))};
  int zero_column = -1;  // a column exhausted with its row, still open
  while (!s.Done()) {
    TransportStep step;
    Cell cell;
    if (zero_column >= 0) {
      step.kind = TransportStepKind::ZeroAllocation;
      cell = method == InitialMethod::NorthWest ? Cell{FirstOpen(s.row_out), zero_column}
                                                : CheapestInLine(s, false, zero_column);
    } else {
      step.kind = TransportStepKind::Allocation;
      switch (method) {
        case InitialMethod::NorthWest: cell = NorthWestCell(s); break;
        case InitialMethod::LeastCost: cell = LeastCostCell(s); break;
        case InitialMethod::Vogel: cell = VogelCell(s, step); break;
      }
    }
    Allocate(s, cell, step);
    zero_column = -1;
    if (step.both_exhausted && !step.col_crossed) zero_column = cell.col;
    sink(std::move(step));
  }
  return s.allocation;
}

namespace {

// Union-find over the rows (0..rows-1) and columns (rows..) joined by the
// occupied cells: a cell closes a loop when its row and column are joined.
struct LineSets {
  std::vector<int> parent;
  explicit LineSets(int count) : parent(count) { std::iota(parent.begin(), parent.end(), 0); }
  int Find(int k) { return parent[k] == k ? k : parent[k] = Find(parent[k]); }
  bool Join(int a, int b) {
    a = Find(a), b = Find(b);
    if (a == b) return false;
    parent[a] = b;
    return true;
  }
};

}  // namespace

void AddEpsilonCells(const TableTask& table, AllocationTable& allocation, const StepSink& sink) {
  LineSets sets(table.rows + table.cols);
  int occupied = 0;
  for (int r = 0; r < table.rows; ++r)
    for (int c = 0; c < table.cols; ++c)
      if (allocation[r][c]) {
        sets.Join(r, table.rows + c);
        ++occupied;
      }
  while (occupied < table.rows + table.cols - 1) {
    std::optional<Cell> best;
    for (int r = 0; r < table.rows; ++r)
      for (int c = 0; c < table.cols; ++c)
        if (!allocation[r][c] && sets.Find(r) != sets.Find(table.rows + c) &&
            (!best || table.costs[r][c] < table.costs[best->row][best->col]))
          best = Cell{r, c};
    if (!best) return;  // unreachable: a forest always has such a cell
    sets.Join(best->row, table.rows + best->col);
    allocation[best->row][best->col] = Amount{0, 1};
    ++occupied;
    TransportStep step;
    step.kind = TransportStepKind::Epsilon;
    step.cell = best;
    step.amount = Amount{0, 1};
    step.allocation = allocation;
    step.total = TableCost();
    sink(std::move(step));
  }
}

}  // namespace simpleks
