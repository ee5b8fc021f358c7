#include "solver/drive_out.h"

namespace simpleks {
namespace {

// The pivot of the drive-out, on the rational tableau: row `r` divided by
// its entry in column `e`, which may be negative (the right-hand side is 0,
// so no value changes sign), then column e cleared from every other row.
void PivotAtZero(ExactState& state, int r, int e) {
  const Rational pivot = state.Matrix(r, e);
  for (Rational& cell : state.Matrix.Row(r)) cell /= pivot;
  state.Rhs[r] /= pivot;
  for (int i = 0; i < state.RowCount; ++i) {
    if (i == r || sgn(state.Matrix(i, e)) == 0) continue;
    const Rational factor = state.Matrix(i, e);
    for (int j = 0; j < state.ColumnCount; ++j)
      if (sgn(state.Matrix(r, j)) != 0) state.Matrix(i, j) -= factor * state.Matrix(r, j);
    state.Rhs[i] -= factor * state.Rhs[r];
  }
  state.Basis[r] = static_cast<std::uint8_t>(e);
}

// The lowest-numbered column of the task with a non-zero entry in row r,
// or -1.
int FirstTaskColumnOfRow(const ExactState& state, const std::vector<bool>& artificial, int r) {
  for (int j = 0; j < state.ColumnCount; ++j)
    if (!artificial[j] && sgn(state.Matrix(r, j)) != 0) return j;
  return -1;
}

}  // namespace

std::vector<bool> ArtificialColumns(const ExactState& state) {
  std::vector<bool> artificial(state.ColumnCount, false);
  for (int j = 0; j < state.ColumnCount; ++j) artificial[j] = MSign(CostOf(state.Costs, j)) != 0;
  return artificial;
}

DriveOutResult DriveOutArtificials(ExactState& state, const std::vector<bool>& artificial) {
  DriveOutResult result;
  for (int r = 0; r < state.RowCount; ++r) {
    const int basic = state.Basis[r];
    if (!artificial[basic]) continue;
    if (sgn(state.Rhs[r]) != 0) {
      result.positive_rows.push_back(r);
      continue;
    }
    const int column = FirstTaskColumnOfRow(state, artificial, r);
    if (column < 0) {
      result.redundant_rows.push_back(r);
      continue;
    }
    PivotAtZero(state, r, column);
    result.swaps.push_back({r, basic, column});
  }
  return result;
}

TaskBasisResult ReachOptimalTaskBasis(ExactState& state, Sense sense,
                                      const std::vector<bool>& artificial,
                                      const ExactPassFunction& on_pass) {
  TaskBasisResult result;
  result.drive_out = DriveOutArtificials(state, artificial);
  result.end = IterateBarring(state, sense, artificial, on_pass);
  return result;
}

}  // namespace simpleks
