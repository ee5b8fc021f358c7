#include "teaching/kept_passes.h"

#include <utility>

#include "teaching/step_model.h"

namespace simpleks {

template <typename State>
TableauUse KeptPasses<State>::UseOfTableau(int /*pass*/) {
  // Without pages the recorder reads the end alone; a writer reads every pass.
  keeping_ = recorder_.KeepsPages() && recorder_.HeadFull();
  if (keeping_) return TableauUse::Keep;
  return recorder_.RecordsSteps() ? TableauUse::Read : TableauUse::None;
}

template <typename State>
void KeptPasses<State>::KeepTableau(std::function<State()> tableau, std::size_t bytes) {
  Pass pass;
  pass.tableau = std::move(tableau);
  pass.bytes = bytes;
  bytes_ += bytes;
  passes_.push_back(std::move(pass));
  // As many passes as the recorder keeps pages; the pass under way stays.
  while (TailOverfull(passes_.size(), bytes_)) {
    if (dropped_first_ == 0) dropped_first_ = passes_.front().pass;
    dropped_last_ = passes_.front().pass;
    bytes_ -= passes_.front().bytes;
    passes_.pop_front();
  }
}

template <typename State>
typename KeptPasses<State>::Call& KeptPasses<State>::Log(typename Call::Kind kind,
                                                         const State& state) {
  Call call{.kind = kind,
            .entering_column = state.EnteringColumn,
            .leaving_row = state.LeavingRow,
            .best_delta = state.BestDelta};
  return passes_.back().calls.emplace_back(std::move(call));
}

template <typename State>
void KeptPasses<State>::PassStarted(const State& state, int pass, PassRule rule) {
  if (!keeping_) return recorder_.PassStarted(state, pass, rule);
  passes_.back().pass = pass;
  passes_.back().rule = rule;
}

template <typename State>
void KeptPasses<State>::ReducedCost(const State& state, int column, const Cost& reduced_cost) {
  if (!keeping_) return recorder_.ReducedCost(state, column, reduced_cost);
  Call& call = Log(Call::Kind::ReducedCost, state);
  call.index = column;
  call.cost = reduced_cost;
}

template <typename State>
void KeptPasses<State>::EnteringChosen(const State& state) {
  if (!keeping_) return recorder_.EnteringChosen(state);
  Log(Call::Kind::EnteringChosen, state);
}

template <typename State>
void KeptPasses<State>::RowSkipped(const State& state, int row, RowSkip why) {
  if (!keeping_) return recorder_.RowSkipped(state, row, why);
  Call& call = Log(Call::Kind::RowSkipped, state);
  call.index = row;
  call.why = why;
}

template <typename State>
void KeptPasses<State>::RatioComputed(const State& state, int row, const Ratio& ratio) {
  if (!keeping_) return recorder_.RatioComputed(state, row, ratio);
  Call& call = Log(Call::Kind::RatioComputed, state);
  call.index = row;
  call.ratio = ratio;
}

template <typename State>
void KeptPasses<State>::LeavingChosen(const State& state) {
  if (!keeping_) return recorder_.LeavingChosen(state);
  Log(Call::Kind::LeavingChosen, state);
}

template <typename State>
void KeptPasses<State>::PivotStarting(const State& state, const Number& pivot_element) {
  if (!keeping_) return recorder_.PivotStarting(state, pivot_element);
  Log(Call::Kind::PivotStarting, state).number = pivot_element;
}

template <typename State>
void KeptPasses<State>::Ended(const State& state, IterationEnd end) {
  Flush();
  recorder_.Ended(state, end);
}

template <typename State>
void KeptPasses<State>::Flush() {
  if (passes_.empty()) return;
  if (dropped_first_ > 0) recorder_.LeaveOut(dropped_first_, dropped_last_);
  for (Pass& pass : passes_) {
    State state = pass.tableau();
    recorder_.PassStarted(state, pass.pass, pass.rule);
    for (const Call& call : pass.calls) {
      state.EnteringColumn = call.entering_column;
      state.LeavingRow = call.leaving_row;
      state.BestDelta = call.best_delta;
      switch (call.kind) {
        case Call::Kind::ReducedCost: recorder_.ReducedCost(state, call.index, call.cost); break;
        case Call::Kind::EnteringChosen: recorder_.EnteringChosen(state); break;
        case Call::Kind::RowSkipped: recorder_.RowSkipped(state, call.index, call.why); break;
        case Call::Kind::RatioComputed:
          recorder_.RatioComputed(state, call.index, call.ratio);
          break;
        case Call::Kind::LeavingChosen: recorder_.LeavingChosen(state); break;
        case Call::Kind::PivotStarting:
          // The iteration sets the new basic variable before the elimination.
          state.Basis[state.LeavingRow] = static_cast<std::uint8_t>(state.EnteringColumn);
          recorder_.PivotStarting(state, call.number);
          break;
      }
    }
  }
  passes_.clear();
  bytes_ = 0;
  dropped_first_ = dropped_last_ = 0;
}

template class KeptPasses<SolverState>;
template class KeptPasses<ExactState>;

}  // namespace simpleks
