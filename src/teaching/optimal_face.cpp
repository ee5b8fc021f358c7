#include "teaching/optimal_face.h"

#include <vector>

#include "solver/drive_out.h"
#include "solver/exact_check.h"
#include "solver/iteration.h"

namespace simpleks {
namespace {

BigMValue ReducedCostIn(const ExactState& tableau, int j) {
  BigMValue d = CostOf(tableau.Costs, j);
  for (int i = 0; i < tableau.RowCount; ++i)
    if (sgn(tableau.Matrix(i, j)) != 0)
      SubtractMultiple(d, CostOf(tableau.Costs, tableau.Basis[i]), tableau.Matrix(i, j));
  return d;
}

// The columns that may rise from 0 on the optimal face: non-basic columns
// of the task with a reduced cost of 0.
std::vector<int> FreeColumns(const ExactState& tableau, const std::vector<bool>& artificial) {
  std::vector<bool> basic(tableau.ColumnCount, false);
  for (std::uint8_t column : tableau.Basis) basic[column] = true;
  std::vector<int> free;
  for (int j = 0; j < tableau.ColumnCount; ++j)
    if (!basic[j] && !artificial[j] && ReducedCostIn(tableau, j).IsZero()) free.push_back(j);
  return free;
}

// Whether the free columns have a direction d >= 0, their sum 1, along
// which no basic variable at 0 falls (an artificial one may not rise
// either): the rows at 0 give a(r) d <= 0 (= 0 for an artificial one), and
// the rows above 0 allow a small step along any direction. Its feasibility
// is decided by the exact method on a tableau made for it.
bool CanMove(const ExactState& tableau, const std::vector<bool>& artificial,
             const std::vector<int>& free) {
  std::vector<int> rows;
  for (int r = 0; r < tableau.RowCount; ++r)
    if (sgn(tableau.Rhs[r]) == 0) rows.push_back(r);
  const int k = static_cast<int>(free.size());
  const int m = static_cast<int>(rows.size()) + 1;
  // Columns: the direction, then one slack or artificial column per row.
  ExactState lp;
  lp.RowCount = m;
  lp.ColumnCount = k + m;
  lp.Matrix.Allocate(m, k + m);
  lp.Rhs.assign(m, Rational(0));
  lp.Costs.assign(k + m, BigMValue());
  lp.Basis.resize(m);
  for (int i = 0; i < m; ++i) {
    const bool sum_row = i + 1 == m;
    const bool equation = sum_row || artificial[tableau.Basis[rows[i]]];
    for (int c = 0; c < k; ++c)
      lp.Matrix(i, c) = sum_row ? Rational(1) : tableau.Matrix(rows[i], free[c]);
    lp.Matrix(i, k + i) = 1;
    lp.Basis[i] = static_cast<std::uint8_t>(k + i);
    lp.Relations.push_back(equation ? RelationKind::Equal : RelationKind::LessEqual);
    if (equation) lp.Costs[k + i] = BigMValue(Rational(0), Rational(-1));
  }
  lp.Rhs[m - 1] = 1;
  const ExactRun run = RunExactMethod(lp, Sense::Max);
  return run.outcome == SolveOutcome::Optimum;
}

}  // namespace

ExactState TableauOfBasis(const ExactState& start, const BasisSolution& solution) {
  ExactState tableau = start;
  tableau.Basis = solution.basis.Basis();
  std::vector<Rational> column(start.RowCount);
  for (int j = 0; j < start.ColumnCount; ++j) {
    for (int i = 0; i < start.RowCount; ++i) column[i] = start.Matrix(i, j);
    const std::vector<Rational> solved = solution.basis.Solve(column);
    for (int i = 0; i < start.RowCount; ++i) tableau.Matrix(i, j) = solved[i];
  }
  tableau.Rhs = solution.values;
  return tableau;
}

bool HasSecondOptimalPoint(const ExactState& tableau) {
  const std::vector<bool> artificial = ArtificialColumns(tableau);
  const std::vector<int> free = FreeColumns(tableau, artificial);
  return !free.empty() && CanMove(tableau, artificial, free);
}

}  // namespace simpleks
