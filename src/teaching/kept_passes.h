// Stands between a solve run and its StepRecorder, so that a long run costs
// the recorder the pages it keeps, not a page for every pass. Once the head of
// the record is full, the pages still to come are the tail, and which passes
// the tail will hold is known only at the end of the run. Writing each pass
// as a page meanwhile (and, in the exact run, each tableau as rationals, a
// gcd per cell) and dropping all but the last would cost most of the run's
// time on a long one. So from then on a pass is kept as its starting tableau,
// copied as the arithmetic holds it, and the few numbers its calls carry; at
// the end only the passes of the tail are played into the recorder, which
// writes the same pages it would have written while they ran.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "solver/iteration_observer.h"
#include "teaching/step_recorder.h"

namespace simpleks {

template <typename State>
class KeptPasses : public BasicIterationObserver<State> {
 public:
  using Number = typename State::Number;
  using Ratio = typename State::Ratio;
  using Cost = typename State::Cost;

  explicit KeptPasses(StepRecorder<State>& recorder) : recorder_(recorder) {}

  TableauUse UseOfTableau(int pass) override;
  void KeepTableau(std::function<State()> tableau, std::size_t bytes) override;
  void PassStarted(const State& state, int pass, PassRule rule) override;
  void ReducedCost(const State& state, int column, const Cost& reduced_cost) override;
  void EnteringChosen(const State& state) override;
  void RowSkipped(const State& state, int row, RowSkip why) override;
  void RatioComputed(const State& state, int row, const Ratio& ratio) override;
  void LeavingChosen(const State& state) override;
  void PivotStarting(const State& state, const Number& pivot_element) override;
  void Ended(const State& state, IterationEnd end) override;

  // Plays the passes kept into the recorder; call it before taking the
  // recorder's model of a run that did not end.
  void Flush();

 private:
  // One call of a kept pass, with what the state said at that moment.
  struct Call {
    enum class Kind {
      ReducedCost,
      EnteringChosen,
      RowSkipped,
      RatioComputed,
      LeavingChosen,
      PivotStarting
    };
    Kind kind;
    int index = 0;  // the column or the row
    RowSkip why = RowSkip::EntryNotPositive;
    Cost cost{};
    Ratio ratio{};
    Number number{};
    std::int32_t entering_column = 0;
    std::int32_t leaving_row = 0;
    Cost best_delta{};
  };
  struct Pass {
    int pass = 0;
    PassRule rule = PassRule::Normal;
    std::function<State()> tableau;
    std::size_t bytes = 0;
    std::vector<Call> calls;
  };

  Call& Log(typename Call::Kind kind, const State& state);

  StepRecorder<State>& recorder_;
  bool keeping_ = false;     // the pass under way is kept
  std::deque<Pass> passes_;  // the last passes kept, the one under way last
  std::size_t bytes_ = 0;
  int dropped_first_ = 0;  // the kept passes dropped from the front
  int dropped_last_ = 0;
};

using DecimalKeptPasses = KeptPasses<SolverState>;
using FractionKeptPasses = KeptPasses<ExactState>;

}  // namespace simpleks
