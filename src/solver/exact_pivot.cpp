/*
 * Rational arithmetic on a simplex tableau, with no rounding, so the zero tests are exact. A pivot
 * updates matrix, right-hand side and basis together, while reduced costs and the objective are
 * recomputed from the current basis at each call.
 */
#include "solver/exact_pivot.h"

#include <cstdint>

#include "solver/iteration.h"
#include "solver/run_control.h"

namespace simpleks {

std::vector<BigMValue> ReducedCosts(const ExactState& state) {
  std::vector<BigMValue> reduced(state.ColumnCount);
  for (int j = 0; j < state.ColumnCount; ++j) {
    BigMValue& d = reduced[j];
    d = CostOf(state.Costs, j);
    for (int i = 0; i < state.RowCount; ++i) {
      const Rational& entry = state.Matrix(i, j);
      if (sgn(entry) == 0) continue;
      SubtractMultiple(d, CostOf(state.Costs, state.Basis[i]), entry);
    }
  }
  return reduced;
}

void PivotRationals(ExactState& state, int row, int column) {
  // A copy, because the loop below turns this very cell into 1; a reference would leave later
  // columns and the right-hand side undivided.
  const Rational pivot = state.Matrix(row, column);
  for (int j = 0; j < state.ColumnCount; ++j) state.Matrix(row, j) /= pivot;
  state.Rhs[row] /= pivot;
  for (int i = 0; i < state.RowCount; ++i) {
    if (i == row) continue;
    CheckRunGoesOn();
    // Also copied: the cell becomes 0 at j == column (factor 2 gives 2 - 2 * 1), yet later columns
    // and Rhs[i] still need it.
    const Rational factor = state.Matrix(i, column);
    if (sgn(factor) == 0) continue;
    for (int j = 0; j < state.ColumnCount; ++j) {
      const Rational& pivot_row_cell = state.Matrix(row, j);
      if (sgn(pivot_row_cell) != 0) state.Matrix(i, j) -= factor * pivot_row_cell;
    }
    state.Rhs[i] -= factor * state.Rhs[row];
  }
  state.Basis[row] = static_cast<std::uint8_t>(column);
}

BigMValue ObjectiveValue(const ExactState& state) {
  BigMValue value;
  // Negating the right-hand side turns the subtraction into a sum: cost 3 and Rhs 4 add 12.
  for (int i = 0; i < state.RowCount; ++i)
    SubtractMultiple(value, CostOf(state.Costs, state.Basis[i]), -state.Rhs[i]);
  return value;
}

}  // namespace simpleks
