// The two-phase method, in exact arithmetic on the task's numbers as
// written. Phase 1 minimizes W, the sum of the artificial variables of the
// extended model (min W, never max -W), by the big-M run's own pass rules;
// W above 0 at its end means no feasible solution. At W = 0 the artificial
// variables still basic (at 0) are driven out or their rows dropped, the
// artificial columns go, and phase 2 runs on the task's own costs. A task
// with no artificial variable has no phase 1.
#pragma once

#include <vector>

#include "solver/pass_record.h"
#include "solver/solver_window.h"

namespace simpleks {

// Whether the extended model has an artificial column (a >= or = row).
bool HasArtificialColumns(const ExactState& start);

// Phase 1's tableau: the task's start with the cost 1 on every artificial
// column and 0 elsewhere.
ExactState PhaseOneStart(const ExactState& start);

// The artificial variables basic at a value above 0 in phase 1's tableau.
std::vector<int> ArtificialRowsAboveZero(const ExactState& phase_one);

// Drives every artificial variable still basic at 0 out of phase 1's last
// tableau by the solver's one rule for it (drive_out.h), and returns what
// it did with each, in row order.
std::vector<DriveOut> EndPhaseOne(ExactState& phase_one);

// Phase 2's tableau from phase 1's last, whose artificial variables are all
// non-basic but in the rows `driven_out` drops: without the artificial
// columns and those rows, with the costs of `start`.
ExactState PhaseTwoStart(const ExactState& phase_one, const ExactState& start,
                         const std::vector<DriveOut>& driven_out);

struct TwoPhaseRun {
  ExactState state;  // the last tableau: phase 2's, or phase 1's when it ended the run
  IterationEnd end = IterationEnd::Optimal;
  bool ended_in_phase_one = false;
  // The final basis in the columns of the extended model (the start's),
  // one per row of the start: a dropped row keeps its artificial variable,
  // at 0. Empty when phase 1 ended the run.
  std::vector<std::uint8_t> model_basis;
  std::vector<Rational> model_values;  // by row of the start
};

// The whole method from the task's starting tableau, every pass of both
// phases handed to `on_pass`.
TwoPhaseRun RunTwoPhaseMethod(const ExactState& start, Sense sense,
                              const ExactPassFunction& on_pass = {});

}  // namespace simpleks
