#include "solver/iteration.h"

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

void ChooseEnteringColumn(SolverState& state, Sense sense, PassRule rule) {
  state.BestDelta = 0.0f;
  const std::vector<float> basic_costs = BasicCosts(state);
  const std::vector<bool> basic = BasicColumnFlags(state);
  for (int j = 0; j < state.ColumnCount; ++j) {
    if (basic[j]) continue;
    float sum = 0.0f;
    for (int i = 0; i < state.RowCount; ++i)
      sum = Store(static_cast<long double>(state.Matrix(i, j)) * basic_costs[i] + sum);
    const float d = Store(static_cast<long double>(state.Costs[j]) - sum);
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

bool ChooseLeavingRow(SolverState& state, PassRule rule) {
  const int e = state.EnteringColumn;
  bool found = false;
  float best = 0.0f;
  for (int i = 0; i < state.RowCount; ++i) {
    const float entry = state.Matrix(i, e);
    // Only a positive entry over a right-hand side of 0 or more keeps every
    // basic variable non-negative; a zero ratio qualifies.
    if (!(entry > 0.0f) || state.Rhs[i] < 0.0f) continue;
    const float ratio = Store(static_cast<long double>(state.Rhs[i]) / entry);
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

void Pivot(SolverState& state, SolverWindow& window) {
  state.PivotFailed = false;
  const int r = state.LeavingRow;
  const int e = state.EnteringColumn;
  const float p = state.Matrix(r, e);
  if (p == 0.0f) {
    window.ShowMessage(MessageKind::Information, msg::kZeroPivot);
    state.PivotFailed = true;
    return;
  }
  const long double pivot = p;
  std::span<float> pivot_row = state.Matrix.Row(r);
  for (int i = 0; i < state.RowCount; ++i) {
    if (i == r) continue;
    std::span<float> row = state.Matrix.Row(i);
    const long double f = row[e];
    // Quotient, then product, then difference: the order is part of the result.
    for (int j = 0; j < state.ColumnCount; ++j)
      row[j] = Store(row[j] - (pivot_row[j] / pivot) * f);
    state.Rhs[i] = Store(state.Rhs[i] - (state.Rhs[r] / pivot) * f);
  }
  for (int j = 0; j < state.ColumnCount; ++j) pivot_row[j] = Store(pivot_row[j] / pivot);
  state.Rhs[r] = Store(state.Rhs[r] / pivot);
}

bool Iterate(SolverState& state, SolverWindow& window) {
  const Sense sense = window.SelectedSense();
  int pivots = 0;
  int degenerate_in_a_row = 0;
  state.BestDelta = 1.0f;
  while (state.BestDelta != 0.0f) {
    // Long runs of degenerate passes can cycle; Bland's rule cannot.
    const PassRule rule = degenerate_in_a_row >= kDegeneratePassesBeforeBland
                              ? PassRule::Bland
                              : PassRule::Normal;
    ChooseEnteringColumn(state, sense, rule);
    if (state.BestDelta == 0.0f) break;
    if (pivots == kPassLimit) {
      window.ShowMessage(MessageKind::Information, msg::kPassLimit);
      return false;
    }
    if (!ChooseLeavingRow(state, rule)) {
      window.ShowMessage(MessageKind::Information, ArtificialStaysPositive(state)
                                                       ? msg::kInfeasibleOrUnbounded
                                                       : msg::kUnbounded);
      return false;
    }
    const bool degenerate = state.Rhs[state.LeavingRow] == 0.0f;
    state.Basis[state.LeavingRow] = static_cast<std::uint8_t>(state.EnteringColumn);
    Pivot(state, window);
    ++pivots;
    if (state.PivotFailed) return false;
    degenerate_in_a_row = degenerate ? degenerate_in_a_row + 1 : 0;
  }
  return true;
}

}  // namespace simpleks
