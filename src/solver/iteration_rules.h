// The rules of a simplex pass, written once for both arithmetics: which
// column enters, which row leaves, when Bland's rule takes over, when the
// run stops and how it ended. The arithmetic itself (a reduced cost, a
// ratio, a pivot) comes from overloads for SolverState and the exact
// method's tableau. Only iteration.cpp and exact_iteration.cpp include this.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "solver/iteration.h"
#include "solver/run_control.h"

namespace simpleks::rules {

// The largest positive reduced cost enters for max, the most negative for min.
template <typename Cost>
bool Improves(Sense sense, const Cost& reduced_cost, const Cost& best) {
  return sense == Sense::Max ? reduced_cost > best && IsPositive(reduced_cost)
                             : reduced_cost < best && IsNegative(reduced_cost);
}

// Runs the entering-column search over the non-basic columns in increasing
// order; `reduced_cost(j)` works out column j's reduced cost, and
// `note(j, d)` is told each one as it is compared.
template <typename State, typename ReducedCostOf, typename Note>
void SelectEnteringColumn(State& state, Sense sense, PassRule rule,
                          const ReducedCostOf& reduced_cost, const Note& note) {
  const std::vector<bool> basic = BasicColumnFlags(state);
  for (int j = 0; j < state.ColumnCount; ++j) {
    if (basic[j]) continue;
    const typename State::Cost d = reduced_cost(j);
    note(j, d);
    if (Improves(sense, d, state.BestDelta)) {
      state.EnteringColumn = j;
      state.BestDelta = d;
      // Bland's rule takes the lowest-numbered improving column.
      if (rule == PassRule::Bland) return;
    }
  }
}

// The minimum-ratio rule. `ratio_of(rhs, entry)` divides in the state's
// arithmetic; `skipped(i, why)` and `compared(i, ratio)` are told each row.
template <typename State, typename RatioOf, typename Skipped, typename Compared>
bool SelectLeavingRow(State& state, PassRule rule, const RatioOf& ratio_of, const Skipped& skipped,
                      const Compared& compared) {
  const int e = state.EnteringColumn;
  bool found = false;
  typename State::Ratio best{};
  for (int i = 0; i < state.RowCount; ++i) {
    const typename State::Number& entry = state.Matrix(i, e);
    // Only a positive entry over a right-hand side of 0 or more keeps every
    // basic variable non-negative; a zero ratio qualifies.
    if (!IsPositive(entry) || IsNegative(state.Rhs[i])) {
      skipped(i, IsPositive(entry) ? RowSkip::RhsNegative : RowSkip::EntryNotPositive);
      continue;
    }
    const typename State::Ratio ratio = ratio_of(state.Rhs[i], entry);
    compared(i, ratio);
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

// A copy of the tableau for a caller that keeps passes, made in the
// storage of a copy the caller has let go of where there is one. A caller
// that keeps the last passes of a long run copies every pass and lets all
// but the last few go; copying into storage already sized (the exact
// tableau's long integers keep their limbs) spares most of the allocations,
// which on a long exact run would cost more than the pivots. Any other copy
// let go is freed, so that what stays is what the caller keeps and one more.
template <typename State>
std::shared_ptr<const State> KeptCopy(std::vector<std::shared_ptr<State>>& copies,
                                      const State& state) {
  std::shared_ptr<State> reused;
  std::erase_if(copies, [&](const std::shared_ptr<State>& copy) {
    if (copy.use_count() != 1) return false;
    if (reused) return true;
    reused = copy;
    return false;
  });
  if (!reused) return copies.emplace_back(std::make_shared<State>(state));
  *reused = state;
  return reused;
}

// The choices of one pass, noted in `record` when there is one: the
// entering column, then the leaving row. Returns how the run ends, or
// nothing when a row leaves.
template <typename State, typename View>
std::optional<IterationEnd> ChoosePass(State& state, Sense sense, PassRule rule, bool at_limit,
                                       View& view, typename View::Record* record) {
  ChooseEntering(state, sense, rule, view, record);
  if (IsZero(state.BestDelta)) return IterationEnd::Optimal;
  if (record) record->NoteEntering(state);
  if (at_limit) return IterationEnd::PassLimit;
  if (!ChooseLeaving(state, rule, view, record)) {
    return ArtificialStaysPositive(state) ? IterationEnd::InfeasibleOrUnbounded
                                          : IterationEnd::Unbounded;
  }
  if (record) record->NoteLeaving(state, view);
  return std::nullopt;
}

// The loop: passes until no column improves, with Bland's rule after a long
// run of degenerate passes and a limit on the number of pivots. `stage`
// names the run to the host's control (run_control.h). `view` shows the
// passes to the caller's function as records (iteration.h): each is handed
// over once its choices are made, before its pivot, and the last one with
// the end; a fault or a stop within the choices hands the pass over cut
// short before it goes on up.
template <typename State, typename View>
IterationEnd RunPasses(State& state, Sense sense, View& view, RunStage stage) {
  using Record = typename View::Record;
  int pivots = 0;
  int degenerate_in_a_row = 0;
  state.BestDelta = typename State::Cost(1);
  while (true) {
    // Long runs of degenerate passes can cycle; Bland's rule cannot.
    const PassRule rule =
        degenerate_in_a_row >= kDegeneratePassesBeforeBland ? PassRule::Bland : PassRule::Normal;
    ReachPassBoundary(stage, pivots + 1);
    std::optional<Record> record;
    if (view.Watching()) {
      record.emplace();
      record->pass = pivots + 1;
      record->rule = rule;
    }
    std::optional<IterationEnd> end;
    try {
      end = ChoosePass(state, sense, rule, pivots == kPassLimit, view, record ? &*record : nullptr);
    } catch (...) {
      if (record) {
        record->cut_short = true;
        view.Hand(*record, state);
      }
      throw;
    }
    if (record) {
      record->end = end;
      view.Hand(*record, state);
    }
    if (end) return *end;
    const bool degenerate = IsZero(state.Rhs[state.LeavingRow]);
    state.Basis[state.LeavingRow] = static_cast<std::uint8_t>(state.EnteringColumn);
    PivotTableau(state, view);
    ++pivots;
    degenerate_in_a_row = degenerate ? degenerate_in_a_row + 1 : 0;
  }
}

}  // namespace simpleks::rules
