// The exact arithmetic of a pass: reduced costs as big-M pairs, ratios and
// the pivot in rationals. The rules of the pass are those of
// iteration_rules.h, shared with the 32-bit method.
#include "solver/iteration.h"
#include "solver/iteration_rules.h"
#include "solver/messages.h"

namespace simpleks {

int MSign(const BigMValue& cost) { return sgn(cost.m); }

void ChooseEnteringColumn(ExactState& state, Sense sense, PassRule rule,
                          ExactIterationObserver* observer) {
  state.BestDelta = BigMValue();
  const std::vector<int> non_basic = rules::NonBasicColumns(state);
  const BigMValue no_cost;
  auto cost_of = [&](int column) -> const BigMValue& {
    return column < static_cast<int>(state.Costs.size()) ? state.Costs[column] : no_cost;
  };
  rules::SelectEnteringColumn(state, sense, rule, observer, non_basic, [&](int j) {
    // c_j - sum over the rows of c_B(i) * a(i, j).
    BigMValue d = cost_of(j);
    for (int i = 0; i < state.RowCount; ++i) {
      const Rational& entry = state.Matrix(i, j);
      if (sgn(entry) == 0) continue;
      const BigMValue& basic_cost = cost_of(state.Basis[i]);
      if (sgn(basic_cost.real) != 0) d.real -= basic_cost.real * entry;
      if (sgn(basic_cost.m) != 0) d.m -= basic_cost.m * entry;
    }
    return d;
  });
}

bool ChooseLeavingRow(ExactState& state, PassRule rule, ExactIterationObserver* observer) {
  return rules::SelectLeavingRow(state, rule, observer, [](const Rational& rhs, const Rational& entry) {
    return Rational(rhs / entry);
  });
}

void Pivot(ExactState& state, MessageSink& sink, ExactIterationObserver* observer) {
  state.PivotFailed = false;
  const int r = state.LeavingRow;
  const int e = state.EnteringColumn;
  const Rational p = state.Matrix(r, e);
  if (sgn(p) == 0) {
    sink.ShowMessage(MessageKind::Information, msg::kZeroPivot);
    state.PivotFailed = true;
    return;
  }
  if (observer) observer->PivotStarting(state, p);
  // The pivot row first: in exact arithmetic the order of the steps does not
  // change the result.
  std::span<Rational> pivot_row = state.Matrix.Row(r);
  for (Rational& cell : pivot_row)
    if (sgn(cell) != 0) cell /= p;
  state.Rhs[r] /= p;
  std::vector<int> nonzero_columns;
  for (int j = 0; j < state.ColumnCount; ++j)
    if (sgn(pivot_row[j]) != 0) nonzero_columns.push_back(j);
  Rational product;
  for (int i = 0; i < state.RowCount; ++i) {
    if (i == r) continue;
    std::span<Rational> row = state.Matrix.Row(i);
    if (sgn(row[e]) == 0) continue;
    const Rational f = row[e];
    for (int j : nonzero_columns) {
      product = pivot_row[j] * f;
      row[j] -= product;
    }
    if (sgn(state.Rhs[r]) != 0) state.Rhs[i] -= state.Rhs[r] * f;
  }
}

IterationEnd Iterate(ExactState& state, Sense sense, MessageSink& sink,
                     ExactIterationObserver* observer) {
  return rules::RunPasses(state, sense, sink, observer);
}

}  // namespace simpleks
