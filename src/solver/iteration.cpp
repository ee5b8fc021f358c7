#include "solver/iteration.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/iteration_rules.h"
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

}  // namespace

void ChooseEnteringColumn(SolverState& state, Sense sense, PassRule rule,
                          IterationObserver* observer) {
  state.BestDelta = 0.0f;
  const std::vector<float> basic_costs = BasicCosts(state);
  const std::vector<int> non_basic = rules::NonBasicColumns(state);
  const std::vector<float> sums = ColumnSums(state, basic_costs, non_basic);
  rules::SelectEnteringColumn(state, sense, rule, observer, non_basic, [&](int j) {
    float sum = sums[j];
    if (sum == 0.0f) sum = ColumnSum(state, basic_costs, j);
    if (!IsFinite(sum)) ThrowFloatFault(sum);
    return Store(static_cast<long double>(state.Costs[j]) - sum);
  });
}

bool ChooseLeavingRow(SolverState& state, PassRule rule, IterationObserver* observer) {
  return rules::SelectLeavingRow(state, rule, observer, [](float rhs, float entry) {
    return Store(static_cast<long double>(rhs) / entry);
  });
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

IterationEnd Iterate(SolverState& state, SolverWindow& window, IterationObserver* observer) {
  return rules::RunPasses(state, window.SelectedSense(), window, observer);
}

const char* EndMessage(IterationEnd end) {
  switch (end) {
    case IterationEnd::Unbounded: return msg::kUnbounded;
    case IterationEnd::InfeasibleOrUnbounded: return msg::kInfeasibleOrUnbounded;
    case IterationEnd::PassLimit: return msg::kPassLimit.c_str();
    case IterationEnd::Optimal:
    case IterationEnd::PivotFailed: break;
  }
  return nullptr;
}

int MSign(float cost) {
  if (static_cast<long double>(cost) > kMLimit) return 1;
  if (static_cast<long double>(cost) < -kMLimit) return -1;
  return 0;
}

}  // namespace simpleks
