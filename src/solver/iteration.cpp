#include "solver/iteration.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/messages.h"

namespace simpleks {
namespace {

// The cost of the basic variable of every row. A basic column without a cost
// entry costs nothing.
std::vector<float> BasicCosts(const SolverState& state) {
  std::vector<float> costs(state.RowCount, 0.0f);
  for (int i = 0; i < state.RowCount; ++i)
    if (state.Basis[i] < state.Costs.size()) costs[i] = state.Costs[state.Basis[i]];
  return costs;
}

// Cheaper than std::isfinite on a value just stored from the x87 stack.
bool IsFinite(float value) {
  return (std::bit_cast<std::uint32_t>(value) & 0x7F800000u) != 0x7F800000u;
}

bool IsNegativeZero(float value) { return std::bit_cast<std::uint32_t>(value) == 0x80000000u; }

// The sum of one column's entries times the basic costs, as the reduced cost
// takes it: rows in increasing order, rounded to float after each step.
float ColumnSum(const SolverState& state, const std::vector<float>& basic_costs, int j) {
  float sum = 0.0f;
  for (int i = 0; i < state.RowCount; ++i)
    sum = Store(static_cast<long double>(state.Matrix(i, j)) * basic_costs[i] + sum);
  return sum;
}

// The ColumnSum of every listed column at once, row by row, as the matrix
// is stored: each sum still takes the rows in increasing order and is
// rounded after each step, so its bits are those of ColumnSum, with two
// exceptions that the caller settles. A row whose basic cost is 0 adds only
// zeros and is skipped; that can change the sign of a zero sum, so a zero
// sum must be taken again by ColumnSum. A sum that overflows is not stopped
// here: it stays infinite (the products are finite), and the caller throws
// when it reaches that column, as ColumnSum would have.
std::vector<float> ColumnSums(const SolverState& state, const std::vector<float>& basic_costs,
                              const std::vector<int>& columns) {
  std::vector<float> sums(state.ColumnCount, 0.0f);
  for (int i = 0; i < state.RowCount; ++i) {
    const long double cost = basic_costs[i];
    if (cost == 0) continue;
    std::span<const float> row = state.Matrix.Row(i);
    for (int j : columns) sums[j] = static_cast<float>(row[j] * cost + sums[j]);
  }
  return sums;
}

bool IsArtificialCost(float cost) {
  return static_cast<long double>(cost) > kMLimit || static_cast<long double>(cost) < -kMLimit;
}

// Whether an artificial variable with a value other than 0 is still basic.
bool ArtificialStaysPositive(const SolverState& state) {
  for (int i = 0; i < state.RowCount; ++i) {
    if (state.Basis[i] >= state.Costs.size()) continue;
    if (IsArtificialCost(state.Costs[state.Basis[i]]) && state.Rhs[i] != 0.0f) return true;
  }
  return false;
}

}  // namespace

void ChooseEnteringColumn(SolverState& state, Sense sense, PassRule rule,
                          IterationObserver* observer) {
  state.BestDelta = 0.0f;
  const std::vector<float> basic_costs = BasicCosts(state);
  const std::vector<bool> basic = BasicColumnFlags(state);
  std::vector<int> non_basic;
  for (int j = 0; j < state.ColumnCount; ++j)
    if (!basic[j]) non_basic.push_back(j);
  const std::vector<float> sums = ColumnSums(state, basic_costs, non_basic);
  for (int j : non_basic) {
    float sum = sums[j];
    if (sum == 0.0f) sum = ColumnSum(state, basic_costs, j);
    if (!IsFinite(sum)) ThrowFloatFault(sum);
    const float d = Store(static_cast<long double>(state.Costs[j]) - sum);
    if (observer) observer->ReducedCost(state, j, d);
    const bool improves = sense == Sense::Max ? d > state.BestDelta && d > 0.0f
                                              : d < state.BestDelta && d < 0.0f;
    if (improves) {
      state.EnteringColumn = j;
      state.BestDelta = d;
      // Bland's rule takes the lowest-numbered improving column.
      if (rule == PassRule::Bland) return;
    }
  }
}

bool ChooseLeavingRow(SolverState& state, PassRule rule, IterationObserver* observer) {
  const int e = state.EnteringColumn;
  bool found = false;
  float best = 0.0f;
  for (int i = 0; i < state.RowCount; ++i) {
    const float entry = state.Matrix(i, e);
    // Only a positive entry over a right-hand side of 0 or more keeps every
    // basic variable non-negative; a zero ratio qualifies.
    if (!(entry > 0.0f) || state.Rhs[i] < 0.0f) {
      if (observer)
        observer->RowSkipped(state, i,
                             entry > 0.0f ? RowSkip::RhsNegative : RowSkip::EntryNotPositive);
      continue;
    }
    const float ratio = Store(static_cast<long double>(state.Rhs[i]) / entry);
    if (observer) observer->RatioComputed(state, i, ratio);
    bool better = !found || ratio < best;
    if (rule == PassRule::Bland && found && ratio == best)
      better = state.Basis[i] < state.Basis[state.LeavingRow];
    if (better) {
      found = true;
      best = ratio;
      state.LeavingRow = i;
    }
  }
  return found;
}

void Pivot(SolverState& state, SolverWindow& window, IterationObserver* observer) {
  state.PivotFailed = false;
  const int r = state.LeavingRow;
  const int e = state.EnteringColumn;
  const float p = state.Matrix(r, e);
  if (p == 0.0f) {
    window.ShowMessage(MessageKind::Information, msg::kZeroPivot);
    state.PivotFailed = true;
    return;
  }
  if (observer) observer->PivotStarting(state, p);
  const long double pivot = p;
  const int n = state.ColumnCount;
  std::span<float> pivot_row = state.Matrix.Row(r);
  // Quotient, then product, then difference: the order is part of the
  // result. The quotients are the same for every row, so they are worked
  // out once and kept in extended precision, exactly as each row would
  // have computed them.
  std::vector<long double> quotients(n);
  for (int j = 0; j < n; ++j) quotients[j] = pivot_row[j] / pivot;
  const long double rhs_quotient = state.Rhs[r] / pivot;
  // Where the pivot row holds a zero, every product is a zero too, which
  // leaves an entry as it is unless it is a negative zero.
  std::vector<int> nonzero_columns, zero_columns;
  for (int j = 0; j < n; ++j) (quotients[j] == 0 ? zero_columns : nonzero_columns).push_back(j);
  // An overflow is thrown once the pivot is done: the state it leaves is
  // discarded with the command, and every overflow has the same text.
  bool overflow = false;
  for (int i = 0; i < state.RowCount; ++i) {
    if (i == r) continue;
    std::span<float> row = state.Matrix.Row(i);
    const long double f = row[e];
    if (f == 0) {
      // Every product is a zero: the same holds for the whole row.
      for (int j = 0; j < n; ++j)
        if (IsNegativeZero(row[j])) row[j] = static_cast<float>(row[j] - quotients[j] * f);
      if (IsNegativeZero(state.Rhs[i]))
        state.Rhs[i] = static_cast<float>(state.Rhs[i] - rhs_quotient * f);
      continue;
    }
    for (int j : nonzero_columns) {
      row[j] = static_cast<float>(row[j] - quotients[j] * f);
      overflow |= !IsFinite(row[j]);
    }
    for (int j : zero_columns)
      if (IsNegativeZero(row[j])) row[j] = static_cast<float>(row[j] - quotients[j] * f);
    state.Rhs[i] = static_cast<float>(state.Rhs[i] - rhs_quotient * f);
    overflow |= !IsFinite(state.Rhs[i]);
  }
  for (int j = 0; j < n; ++j) {
    pivot_row[j] = static_cast<float>(quotients[j]);
    overflow |= !IsFinite(pivot_row[j]);
  }
  state.Rhs[r] = static_cast<float>(rhs_quotient);
  overflow |= !IsFinite(state.Rhs[r]);
  if (overflow) ThrowFloatFault(std::numeric_limits<float>::infinity());
}

bool Iterate(SolverState& state, SolverWindow& window, IterationObserver* observer) {
  auto end = [&](IterationEnd how) {
    if (observer) observer->Ended(state, how);
    return how == IterationEnd::Optimal;
  };
  const Sense sense = window.SelectedSense();
  int pivots = 0;
  int degenerate_in_a_row = 0;
  state.BestDelta = 1.0f;
  while (state.BestDelta != 0.0f) {
    // Long runs of degenerate passes can cycle; Bland's rule cannot.
    const PassRule rule = degenerate_in_a_row >= kDegeneratePassesBeforeBland
                              ? PassRule::Bland
                              : PassRule::Normal;
    if (observer) observer->PassStarted(state, pivots + 1, rule);
    ChooseEnteringColumn(state, sense, rule, observer);
    if (state.BestDelta == 0.0f) break;
    if (observer) observer->EnteringChosen(state);
    if (pivots == kPassLimit) {
      window.ShowMessage(MessageKind::Information, msg::kPassLimit);
      return end(IterationEnd::PassLimit);
    }
    if (!ChooseLeavingRow(state, rule, observer)) {
      const bool infeasible = ArtificialStaysPositive(state);
      window.ShowMessage(MessageKind::Information,
                         infeasible ? msg::kInfeasibleOrUnbounded : msg::kUnbounded);
      return end(infeasible ? IterationEnd::InfeasibleOrUnbounded : IterationEnd::Unbounded);
    }
    if (observer) observer->LeavingChosen(state);
    const bool degenerate = state.Rhs[state.LeavingRow] == 0.0f;
    state.Basis[state.LeavingRow] = static_cast<std::uint8_t>(state.EnteringColumn);
    Pivot(state, window, observer);
    ++pivots;
    if (state.PivotFailed) return end(IterationEnd::PivotFailed);
    degenerate_in_a_row = degenerate ? degenerate_in_a_row + 1 : 0;
  }
  return end(IterationEnd::Optimal);
}

}  // namespace simpleks
