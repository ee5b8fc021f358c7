// The rules of a simplex pass, written once for both arithmetics: which
// column enters, which row leaves, when Bland's rule takes over, when the
// run stops and how it ended. The arithmetic itself (a reduced cost, a
// ratio, a pivot) comes from overloads for SolverState and ExactState.
// Only iteration.cpp and exact_iteration.cpp include this.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/iteration.h"
#include "solver/messages.h"
#include "solver/run_control.h"

namespace simpleks::rules {

// The largest positive reduced cost enters for max, the most negative for min.
template <typename Cost>
bool Improves(Sense sense, const Cost& reduced_cost, const Cost& best) {
  return sense == Sense::Max ? reduced_cost > best && IsPositive(reduced_cost)
                             : reduced_cost < best && IsNegative(reduced_cost);
}

// Whether the pivot entry p may be divided by; when it is zero, shows the
// message and marks the pivot failed, and the iteration stops there.
template <typename State, typename Sink>
bool PivotEntryUsable(State& state, const typename State::Number& p, Sink& sink) {
  state.PivotFailed = p == 0;
  if (state.PivotFailed) sink.ShowMessage(MessageKind::Information, msg::kZeroPivot);
  return !state.PivotFailed;
}

// Runs the entering-column search over the non-basic columns in increasing
// order; `reduced_cost(j)` works out column j's reduced cost.
template <typename State, typename ReducedCostOf>
void SelectEnteringColumn(State& state, Sense sense, PassRule rule,
                          BasicIterationObserver<State>* observer,
                          const ReducedCostOf& reduced_cost) {
  const std::vector<bool> basic = BasicColumnFlags(state);
  for (int j = 0; j < state.ColumnCount; ++j) {
    if (basic[j]) continue;
    const typename State::Cost d = reduced_cost(j);
    if (observer) observer->ReducedCost(state, j, d);
    if (Improves(sense, d, state.BestDelta)) {
      state.EnteringColumn = j;
      state.BestDelta = d;
      // Bland's rule takes the lowest-numbered improving column.
      if (rule == PassRule::Bland) return;
    }
  }
}

// The minimum-ratio rule. `ratio_of(rhs, entry)` divides in the state's
// arithmetic.
template <typename State, typename RatioOf>
bool SelectLeavingRow(State& state, PassRule rule, BasicIterationObserver<State>* observer,
                      const RatioOf& ratio_of) {
  const int e = state.EnteringColumn;
  bool found = false;
  typename State::Ratio best{};
  for (int i = 0; i < state.RowCount; ++i) {
    const typename State::Number& entry = state.Matrix(i, e);
    // Only a positive entry over a right-hand side of 0 or more keeps every
    // basic variable non-negative; a zero ratio qualifies.
    if (!IsPositive(entry) || IsNegative(state.Rhs[i])) {
      if (observer)
        observer->RowSkipped(state, i,
                             IsPositive(entry) ? RowSkip::RhsNegative : RowSkip::EntryNotPositive);
      continue;
    }
    const typename State::Ratio ratio = ratio_of(state.Rhs[i], entry);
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

// The loop: passes until no column improves, with Bland's rule after a long
// run of degenerate passes and a limit on the number of pivots.
// `stage` names the run to the host's control (run_control.h).
// A copy of the tableau for an observer that keeps passes, made in the
// storage of a copy the observer has let go of where there is one. An
// observer keeps a copy of every pass of a long run and lets all but the
// last few go; copying into storage already sized (the exact tableau's long
// integers keep their limbs) spares most of the allocations, which on a long
// exact run would cost more than the pivots. Any other copy let go is freed,
// so that what stays is what the observer keeps and one more.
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

template <typename State, typename Sink>
IterationEnd RunPasses(State& state, Sense sense, Sink& sink,
                       BasicIterationObserver<State>* observer, RunStage stage) {
  auto end = [&](IterationEnd how) {
    if (observer) observer->Ended(state, how);
    return how;
  };
  int pivots = 0;
  int degenerate_in_a_row = 0;
  std::vector<std::shared_ptr<State>> kept_copies;
  state.BestDelta = typename State::Cost(1);
  while (!IsZero(state.BestDelta)) {
    // Long runs of degenerate passes can cycle; Bland's rule cannot.
    const PassRule rule =
        degenerate_in_a_row >= kDegeneratePassesBeforeBland ? PassRule::Bland : PassRule::Normal;
    ReachPassBoundary(stage, pivots + 1);
    if (observer) {
      if (observer->UseOfTableau(pivots + 1) == TableauUse::Keep) {
        std::shared_ptr<const State> kept = KeptCopy(kept_copies, state);
        observer->KeepTableau([kept] { return *kept; }, HeldBytes(state));
      }
      observer->PassStarted(state, pivots + 1, rule);
    }
    ChooseEnteringColumn(state, sense, rule, observer);
    if (IsZero(state.BestDelta)) break;
    if (observer) observer->EnteringChosen(state);
    if (pivots == kPassLimit) return end(IterationEnd::PassLimit);
    if (!ChooseLeavingRow(state, rule, observer)) {
      return end(ArtificialStaysPositive(state) ? IterationEnd::InfeasibleOrUnbounded
                                                : IterationEnd::Unbounded);
    }
    if (observer) observer->LeavingChosen(state);
    const bool degenerate = IsZero(state.Rhs[state.LeavingRow]);
    state.Basis[state.LeavingRow] = static_cast<std::uint8_t>(state.EnteringColumn);
    Pivot(state, sink, observer);
    ++pivots;
    if (state.PivotFailed) return end(IterationEnd::PivotFailed);
    degenerate_in_a_row = degenerate ? degenerate_in_a_row + 1 : 0;
  }
  return end(IterationEnd::Optimal);
}

}  // namespace simpleks::rules
