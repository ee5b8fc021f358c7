// Stands between a solve run and its StepRecorder, so that a long run costs
// the recorder the pages it keeps, not a page for every pass. Once the head of
// the record is full, the pages still to come are the tail, and which passes
// the tail will hold is known only at the end of the run. Writing each pass
// as a page meanwhile (and, in the exact run, each tableau as rationals, a
// gcd per cell) and dropping all but the last would cost most of the run's
// time on a long one. So from then on a pass is kept as its record with a
// copy of its starting tableau in the arithmetic's own form, in a queue as
// long as the tail; at the end only the passes of the tail are played into
// the recorder, which writes the same pages it would have written while
// they ran.
#pragma once

#include <cstddef>
#include <deque>

#include "solver/pass_record.h"
#include "teaching/step_recorder.h"

namespace simpleks {

template <typename State>
class KeptPasses {
 public:
  explicit KeptPasses(StepRecorder<State>& recorder) : recorder_(recorder) {}

  // The function the solve run hands its passes to.
  void Take(const PassRecord<State>& record);
  // Plays the passes kept into the recorder; call it before taking the
  // recorder's model of a run that did not end.
  void Flush();

 private:
  struct Kept {
    PassRecord<State> record;  // without its tableau
    KeptTableau<State> tableau;
  };

  StepRecorder<State>& recorder_;
  std::deque<Kept> passes_;  // the last passes kept, the newest last
  std::size_t bytes_ = 0;
  int dropped_first_ = 0;  // the kept passes dropped from the front
  int dropped_last_ = 0;
};

using DecimalKeptPasses = KeptPasses<SolverState>;
using FractionKeptPasses = KeptPasses<ExactState>;

}  // namespace simpleks
