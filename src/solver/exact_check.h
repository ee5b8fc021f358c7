// The exact method beside the 32-bit one. The 32-bit run's result stands
// when the exact method agrees with it; otherwise the exact result is shown
// in its place. Two ways to tell: an exact certificate of the 32-bit final
// basis (one exact solve of the basis, exact_basis.h: enough for most
// reports), and the exact run of the same rules from the start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/exact_basis.h"
#include "solver/exact_state.h"
#include "solver/pass_record.h"
#include "solver/report_texts.h"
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
SolveOutcome OutcomeOf(const ExactState& state, IterationEnd end);

// The exact method from the starting tableau to its end.
struct ExactRun {
  ExactState state;  // the final tableau
  SolveOutcome outcome = SolveOutcome::Fault;
};
ExactRun RunExactMethod(const ExactState& start, Sense sense,
                        const ExactPassFunction& on_pass = {});

// A final basis the check has certified: solved exactly from the task's own
// numbers it is feasible and optimal. Both are facts of the basis alone, not
// of the pivots that reached it, so the 32-bit rounding on the way cannot
// have made them up, and the basis is an optimum the exact method could
// have reported.
struct CertifiedBasis {
  BasisSolution solution;
  // What the exact report of the basis prints, for the sense certified.
  ReportTexts texts;
  int column_count = 0;
  SolveOutcome outcome = SolveOutcome::Optimum;  // or NoFeasibleSolution
};
// Nothing when the basis is not feasible and optimal, or not a basis.
std::optional<CertifiedBasis> CertifyBasis(const ScaledTask& task,
                                           const std::vector<std::uint8_t>& basis, Sense sense);
std::optional<CertifiedBasis> CertifyBasis(const ExactState& start,
                                           const std::vector<std::uint8_t>& basis, Sense sense);

// Whether the 32-bit report of `final32` stands beside the exact report of
// its certified basis: the same outcome, and every text it prints (each
// basic value, the extreme value, each M-term) that of the exact value,
// rounded to 5 decimals as the report rounds. A student checks the result
// digit by digit against the textbook, so a last digit off by one is a
// wrong answer however small the error.
bool ReportStands(const CertifiedBasis& certified, const SolverState& final32, Sense sense);

// The report of each in `window`'s report fields.
void WriteCertifiedReport(const CertifiedBasis& certified, SolverWindow& window);

}  // namespace simpleks
