/*
 * Solves an exact tableau without weighing M against ordinary costs. Phase 1 minimises W, the sum
 * of the artificial variables, and phase 2 goes on from its final basis with the start's own
 * costs. Between them EndPhaseOne clears the artificial variables left in the basis at 0, and its
 * list of changes tells the later steps which rows to leave out. A start with no M cost goes
 * straight to phase 2, and a W above 0 ends the run.
 */
#include "solver/two_phase.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "solver/drive_out.h"
#include "solver/exact_pivot.h"
#include "solver/iteration.h"

namespace simpleks {
namespace {

bool IsPhaseOneArtificial(const ExactState& state, int column) {
  return column < static_cast<int>(state.PhaseOneArtificial.size()) &&
         state.PhaseOneArtificial[column];
}

// Each pass of a phase goes to `on_pass` with its phase; the last pass of
// phase 1 with W above 0 ends the run as Infeasible, and the first of
// phase 2 carries what phase 1's end did.
ExactPassFunction InPhase(PassPhase phase, const ExactPassFunction& on_pass,
                          bool after_phase_one = false,
                          const std::vector<DriveOut>* driven_out = nullptr) {
  if (!on_pass) return {};
  // The function returned holds a reference to `on_pass` and the bare pointer `driven_out`, so
  // both must outlive the Iterate call it is passed to.
  return [=, &on_pass](const ExactPassRecord& handed) {
    ExactPassRecord record = handed;
    record.phase = phase;
    if (phase == PassPhase::PhaseOne && record.end == IterationEnd::Optimal &&
        !ArtificialRowsAboveZero(record.Tableau()).empty())
      record.end = IterationEnd::Infeasible;
    if (phase == PassPhase::PhaseTwo && record.pass == 1) {
      record.after_phase_one = after_phase_one;
      if (driven_out) record.driven_out = *driven_out;
    }
    on_pass(record);
  };
}

// The column of the extended model behind each column of phase 2's tableau.
std::vector<int> KeptColumns(const ExactState& phase_one) {
  std::vector<int> kept;
  for (int j = 0; j < phase_one.ColumnCount; ++j)
    if (!IsPhaseOneArtificial(phase_one, j)) kept.push_back(j);
  return kept;
}

// A negative `entering` marks a redundant row, one where no column could replace the artificial
// variable.
bool Dropped(const std::vector<DriveOut>& driven_out, int row) {
  for (const DriveOut& d : driven_out)
    if (d.row == row && d.entering < 0) return true;
  return false;
}

}  // namespace

// An M term of either sign counts, so the test does not depend on the sense.
bool HasArtificialColumns(const ExactState& start) {
  for (int j = 0; j < start.ColumnCount; ++j)
    if (MSign(CostOf(start.Costs, j)) != 0) return true;
  return false;
}

// Costs 3, 0 and M become 0, 0 and 1; rows, right-hand sides and basis stay as in `start`.
ExactState PhaseOneStart(const ExactState& start) {
  ExactState state = start;
  state.PhaseOneArtificial.assign(state.ColumnCount, false);
  state.Costs.assign(state.ColumnCount, BigMValue());
  for (int j = 0; j < state.ColumnCount; ++j) {
    if (MSign(CostOf(start.Costs, j)) == 0) continue;
    state.PhaseOneArtificial[j] = true;
    state.Costs[j] = BigMValue(Rational(1));
  }
  return state;
}

// Tests for nonzero, which means above 0 as long as the passes keep right-hand sides from going
// negative. An empty list at the optimum means W is 0.
std::vector<int> ArtificialRowsAboveZero(const ExactState& phase_one) {
  std::vector<int> rows;
  for (int i = 0; i < phase_one.RowCount; ++i)
    if (IsPhaseOneArtificial(phase_one, phase_one.Basis[i]) && sgn(phase_one.Rhs[i]) != 0)
      rows.push_back(i);
  return rows;
}

// Must run after an optimum with W at 0 and before PhaseTwoStart, which relies on the basis left
// here.
std::vector<DriveOut> EndPhaseOne(ExactState& phase_one) {
  const DriveOutResult result = DriveOutArtificials(phase_one, phase_one.PhaseOneArtificial);
  std::vector<DriveOut> driven_out;
  for (const ArtificialSwap& swap : result.swaps)
    driven_out.push_back({swap.row, swap.artificial, swap.column});
  for (int row : result.redundant_rows) driven_out.push_back({row, phase_one.Basis[row], -1});
  // Swaps and redundant rows arrive as two lists; sorting merges them by row.
  std::sort(driven_out.begin(), driven_out.end(),
            [](const DriveOut& a, const DriveOut& b) { return a.row < b.row; });
  return driven_out;
}

// Takes the numbers from the end of phase 1 but the costs from `start`. Each row kept must have a
// basic column that is kept too, since an artificial one has new index -1. With column 2 of 0 to 3
// artificial, the kept columns are 0, 1, 3, and a basic column 3 becomes 2.
ExactState PhaseTwoStart(const ExactState& phase_one, const ExactState& start,
                         const std::vector<DriveOut>& driven_out) {
  const std::vector<int> columns = KeptColumns(phase_one);
  std::vector<int> new_index(phase_one.ColumnCount, -1);
  for (std::size_t k = 0; k < columns.size(); ++k) new_index[columns[k]] = static_cast<int>(k);
  ExactState state;
  state.ColumnCount = static_cast<int>(columns.size());
  for (int j : columns) {
    // Column numbers count from 1 and survive the renumbering: without numbers in `start`, column
    // 3 keeps number 4 although its index is now 2.
    state.ColumnNumbers.push_back(start.ColumnNumbers.empty() ? j + 1 : start.ColumnNumbers[j]);
    state.Costs.push_back(CostOf(start.Costs, j));
  }
  std::vector<int> rows;
  for (int i = 0; i < phase_one.RowCount; ++i)
    if (!Dropped(driven_out, i)) rows.push_back(i);
  state.RowCount = static_cast<int>(rows.size());
  state.Matrix.Allocate(state.RowCount, state.ColumnCount);
  for (int r = 0; r < state.RowCount; ++r) {
    const int i = rows[r];
    for (int k = 0; k < state.ColumnCount; ++k)
      state.Matrix(r, k) = phase_one.Matrix(i, columns[k]);
    state.Rhs.push_back(phase_one.Rhs[i]);
    state.Basis.push_back(static_cast<std::uint8_t>(new_index[phase_one.Basis[i]]));
    state.Relations.push_back(phase_one.Relations[i]);
  }
  return state;
}

namespace {

// The final basis of phase 2 in the extended model's columns, with the
// artificial variable of every dropped row, and the values by row.
void ModelBasisOf(TwoPhaseRun& run, const ExactState& phase_one,
                  const std::vector<DriveOut>& driven_out) {
  // `r` walks phase 2's rows and stands still on a dropped one: with row 1 of three dropped, rows
  // 0 and 2 read phase 2's rows 0 and 1.
  const std::vector<int> columns = KeptColumns(phase_one);
  int r = 0;
  for (int i = 0; i < phase_one.RowCount; ++i) {
    if (Dropped(driven_out, i)) {
      run.model_basis.push_back(phase_one.Basis[i]);
      run.model_values.emplace_back(0);
      continue;
    }
    run.model_basis.push_back(static_cast<std::uint8_t>(columns[run.state.Basis[r]]));
    run.model_values.push_back(run.state.Rhs[r]);
    ++r;
  }
}

}  // namespace

TwoPhaseRun RunTwoPhaseMethod(const ExactState& start, Sense sense,
                              const ExactPassFunction& on_pass) {
  TwoPhaseRun run;
  if (!HasArtificialColumns(start)) {
    run.state = start;
    run.end = Iterate(run.state, sense, InPhase(PassPhase::PhaseTwo, on_pass));
    run.model_basis = run.state.Basis;
    run.model_values = run.state.Rhs;
    return run;
  }
  ExactState phase_one = PhaseOneStart(start);
  // W is minimised whatever `sense` asks; that applies to phase 2 alone.
  const IterationEnd phase_one_end =
      Iterate(phase_one, Sense::Min, InPhase(PassPhase::PhaseOne, on_pass));
  if (phase_one_end != IterationEnd::Optimal || !ArtificialRowsAboveZero(phase_one).empty()) {
    // An optimum here means W stayed above 0, so it turns into Infeasible; another end, such as
    // the pass limit, is passed on. The model basis and values are not filled in, and `state` is
    // phase 1's tableau.
    run.end = phase_one_end == IterationEnd::Optimal ? IterationEnd::Infeasible : phase_one_end;
    run.ended_in_phase_one = true;
    run.state = std::move(phase_one);
    return run;
  }
  const std::vector<DriveOut> driven_out = EndPhaseOne(phase_one);
  run.state = PhaseTwoStart(phase_one, start, driven_out);
  run.end = Iterate(run.state, sense, InPhase(PassPhase::PhaseTwo, on_pass, true, &driven_out));
  ModelBasisOf(run, phase_one, driven_out);
  return run;
}

}  // namespace simpleks
