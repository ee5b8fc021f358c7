#include "transport/transport_method.h"

#include <algorithm>
#include <stdexcept>

#include "transport/initial_solution.h"

namespace simpleks {
namespace {

TableCost Times(const TableCost& cost, const Rational& factor) {
  return TableCost(cost.real * factor, cost.m * factor);
}
TableCost Plus(const TableCost& a, const TableCost& b) {
  return TableCost(a.real + b.real, a.m + b.m);
}

// The total of a table's costs over the allocations, e taken as 0.
TableCost TotalOf(const CostTable& costs, const AllocationTable& allocation) {
  TableCost total;
  for (std::size_t r = 0; r < costs.size(); ++r)
    for (std::size_t c = 0; c < costs[r].size(); ++c)
      if (allocation[r][c]) total = Plus(total, Times(costs[r][c], allocation[r][c]->value));
  return total;
}

// A dummy source or destination with costs 0 for the difference of the
// totals; then, for a max table, each value replaced by the largest minus it
// (a forbidden route stays M).
void PrepareTable(TransportRun& run) {
  TableTask& t = run.table;
  t = run.task;
  Rational supply = 0, demand = 0;
  for (const Rational& s : t.supply) supply += s;
  for (const Rational& d : t.demand) demand += d;
  TransportStep table_step;
  table_step.kind = TransportStepKind::Table;
  table_step.supply_left = supply;
  table_step.demand_left = demand;
  run.steps.push_back(table_step);
  if (supply < demand) {
    run.dummy_row = t.rows++;
    t.costs.emplace_back(t.cols, TableCost());
    t.supply.push_back(demand - supply);
  } else if (demand < supply) {
    run.dummy_col = t.cols++;
    for (auto& row : t.costs) row.emplace_back();
    t.demand.push_back(supply - demand);
  }
  if (run.dummy_row >= 0 || run.dummy_col >= 0) {
    TransportStep step = table_step;
    step.kind = TransportStepKind::Balance;
    run.steps.push_back(step);
  }
  run.balanced = t;
  if (!t.maximize) return;
  std::optional<Rational> largest;
  for (const auto& row : t.costs)
    for (const TableCost& cost : row)
      if (!IsForbidden(cost) && (!largest || cost.real > *largest)) largest = cost.real;
  run.largest = TableCost(largest.value_or(0));
  for (auto& row : t.costs)
    for (TableCost& cost : row)
      if (!IsForbidden(cost)) cost.real = *largest - cost.real;
  TransportStep step;
  step.kind = TransportStepKind::MaxToLoss;
  run.steps.push_back(step);
}

// The reduced costs of the empty cells and the most improving one (lowest
// row, then column, on a tie); nothing when none is below 0.
std::optional<Cell> PriceCells(const CostTable& costs, TransportStep& step) {
  std::optional<Cell> entering;
  step.reduced.assign(costs.size(), std::vector<std::optional<TableCost>>(costs[0].size()));
  for (std::size_t r = 0; r < costs.size(); ++r) {
    for (std::size_t c = 0; c < costs[r].size(); ++c) {
      if (step.allocation[r][c]) continue;
      const TableCost& cost = costs[r][c];
      TableCost d(cost.real - step.u[r].real - step.v[c].real, cost.m - step.u[r].m - step.v[c].m);
      if (Sign(d) < 0 && (!entering || d < *step.reduced[entering->row][entering->col]))
        entering = Cell{static_cast<int>(r), static_cast<int>(c)};
      step.reduced[r][c] = d;
    }
  }
  return entering;
}

// The smallest allocation on a - cell of the loop, and the first such cell.
std::pair<Amount, Cell> AmountToMove(const AllocationTable& allocation,
                                     const std::vector<LoopCell>& loop) {
  std::optional<std::pair<Amount, Cell>> least;
  for (const LoopCell& c : loop) {
    if (c.plus) continue;
    const Amount& a = *allocation[c.cell.row][c.cell.col];
    const bool earlier = least && std::pair(c.cell.row, c.cell.col) <
                                      std::pair(least->second.row, least->second.col);
    if (!least || Compare(a, least->first) < 0 || (Compare(a, least->first) == 0 && earlier))
      least = std::pair(a, c.cell);
  }
  return *least;
}

// The allocation after moving the amount round the loop; the leaving cell
// empties, the other - cells that reach 0 stay occupied.
AllocationTable MoveAlongLoop(TransportStep& step) {
  AllocationTable next = step.allocation;
  for (const LoopCell& c : step.loop) {
    std::optional<Amount>& a = next[c.cell.row][c.cell.col];
    a = c.plus ? a.value_or(Amount()) + step.amount : *a - step.amount;
    if (!c.plus && a->IsZero() && c.cell != *step.leaving) step.kept_at_zero.push_back(c.cell);
  }
  next[step.leaving->row][step.leaving->col].reset();
  return next;
}

// Empty cells of reduced cost 0 whose loops move more than 0: each gives a
// second optimal solution.
std::vector<OtherOptimum> OtherOptima(const TransportStep& priced) {
  std::vector<OtherOptimum> found;
  for (std::size_t r = 0; r < priced.reduced.size(); ++r)
    for (std::size_t c = 0; c < priced.reduced[r].size(); ++c) {
      if (!priced.reduced[r][c] || !priced.reduced[r][c]->IsZero()) continue;
      const Cell cell{static_cast<int>(r), static_cast<int>(c)};
      const Amount moved = AmountToMove(priced.allocation, LoopOf(priced.allocation, cell)).first;
      if (sgn(moved.value) > 0) found.push_back({cell, moved});
    }
  return found;
}

void FinishRun(TransportRun& run, const TransportStep& priced) {
  TransportStep result;
  result.kind = TransportStepKind::Result;
  result.allocation = priced.allocation;
  for (auto& row : result.allocation)
    for (auto& a : row)
      if (a) a->eps = 0;
  result.other_optima = OtherOptima(priced);
  TableTask& t = run.table;
  for (int r = 0; r < t.rows && !result.forbidden_used; ++r)
    for (int c = 0; c < t.cols && !result.forbidden_used; ++c)
      if (IsForbidden(t.costs[r][c]) && result.allocation[r][c] &&
          sgn(result.allocation[r][c]->value) > 0)
        result.forbidden_used = Cell{r, c};
  CostTable own = run.task.costs;  // the task's costs, the dummy's 0 added
  for (auto& row : own) row.resize(t.cols);
  own.resize(t.rows, std::vector<TableCost>(t.cols));
  result.total = TotalOf(own, result.allocation);
  run.total = result.total;
  run.final_allocation = result.allocation;
  run.end = result.forbidden_used ? TransportEnd::NoFeasibleSolution : TransportEnd::Optimum;
  run.steps.push_back(std::move(result));
}

}  // namespace

TransportRun SolveTransport(const TableTask& task, InitialMethod method,
                            const KeepGoing& keep_going) {
  TransportRun run;
  run.task = task;
  run.method = method;
  PrepareTable(run);
  const CostTable& costs = run.table.costs;
  const StepSink sink = [&](TransportStep step) { run.steps.push_back(std::move(step)); };
  AllocationTable allocation = InitialSolution(run.table, method, sink);
  AddEpsilonCells(run.table, allocation, sink);
  TransportStep initial;
  initial.kind = TransportStepKind::Initial;
  initial.allocation = allocation;
  initial.total = TotalOf(costs, allocation);
  run.steps.push_back(initial);
  for (;;) {
    TransportStep priced;
    priced.kind = TransportStepKind::Potentials;
    priced.allocation = allocation;
    std::optional<Potentials> p = PotentialsOf(costs, allocation);
    // The occupied cells always span the table here (m + n - 1 of them, no
    // loop); anything else is a fault of this code, not of the task.
    if (!p) throw std::logic_error("zauzete celije ne povezuju sve redove i kolone");
    priced.u = std::move(p->u);
    priced.v = std::move(p->v);
    priced.cell = PriceCells(costs, priced);
    priced.total = TotalOf(costs, allocation);
    run.steps.push_back(priced);
    if (!priced.cell) {
      FinishRun(run, priced);
      return run;
    }
    if (run.improvements >= kImprovementLimit || (keep_going && !keep_going(run.improvements))) {
      TransportStep stop;
      stop.kind = TransportStepKind::Limit;
      run.end = run.improvements >= kImprovementLimit ? TransportEnd::Limit : TransportEnd::Stopped;
      if (run.end == TransportEnd::Limit) run.steps.push_back(stop);
      return run;
    }
    TransportStep moved = priced;
    moved.kind = TransportStepKind::Loop;
    moved.reduced.clear();
    moved.loop = LoopOf(allocation, *priced.cell);
    const auto [amount, leaving] = AmountToMove(allocation, moved.loop);
    moved.amount = amount;
    moved.leaving = leaving;
    allocation = MoveAlongLoop(moved);
    moved.total = TotalOf(costs, allocation);
    run.steps.push_back(std::move(moved));
    ++run.improvements;
  }
}

std::string InitialMethodName(InitialMethod method) {
  switch (method) {
    case InitialMethod::NorthWest: return "Sjeverozapadni ugao";
    case InitialMethod::LeastCost: return "Najmanji troskovi";
    case InitialMethod::Vogel: return "Vogelova metoda";
  }
  return {};
}

}  // namespace simpleks
