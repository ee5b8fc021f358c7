// The exact method beside the 32-bit one. The 32-bit run's
// result stands when the exact method agrees with it; otherwise the exact
// result is shown in its place. Two ways to tell: an exact certificate of
// the 32-bit final basis (one exact solve of the basis, enough for most
// reports), and the exact run of the same rules from the start.
#pragma once

#include <string>

#include "solver/exact_state.h"
#include "solver/iteration_observer.h"
#include "solver/solver_state.h"
#include "solver/solver_window.h"

namespace simpleks {

// How a solve run ended, as the user sees it.
enum class SolveOutcome {
  Optimum,                // a report, no artificial variable above 0
  NoFeasibleSolution,     // a report with an artificial variable above 0
  Unbounded,              // the unbounded message
  InfeasibleOrUnbounded,  // the no-feasible-solution-or-unbounded message
  PassLimit,              // the pass-limit message
  Stopped,                // a message about the task (bad input, negative right-hand side)
  Fault,                  // a fault of the arithmetic
};

// The outcome of an iteration that ended with `end` on `state`.
SolveOutcome OutcomeOf(const SolverState& state, IterationEnd end);

// The exact method from the starting tableau to its end.
struct ExactRun {
  ExactState state;  // the final tableau
  SolveOutcome outcome = SolveOutcome::Fault;
};
ExactRun RunExactMethod(const ExactState& start, Sense sense,
                        ExactIterationObserver* observer = nullptr);

// Whether the 32-bit report of `final32` stands: its final basis, solved
// exactly from the starting tableau `start`, is feasible and optimal, has
// its artificial variables above 0 exactly where the 32-bit values are not
// 0, and every number the report prints (each basic value, the extreme
// value and each M-term's factor) has the text of its exact value, rounded
// to 5 decimals as the report rounds (either text where the exact value
// lies halfway between two).
bool ReportStands(const ExactState& start, const SolverState& final32, Sense sense);

}  // namespace simpleks
