/*
 * Turns the end of an iteration into the outcome a user sees, runs the exact method from a
 * starting tableau, and certifies a basis with one exact solve. CertifyBasis rejects a basis that
 * is not feasible and optimal, then takes the outcome and the report texts from the same exact
 * values. ReportStands compares those texts with the 32-bit ones, and WriteCertifiedReport shows
 * them.
 */
#include "solver/exact_check.h"

#include <optional>
#include <vector>

#include "solver/iteration.h"
#include "solver/report.h"

namespace simpleks {
namespace {

template <typename State>
SolveOutcome Outcome(const State& state, IterationEnd end) {
  switch (end) {
    case IterationEnd::Optimal:
      // An optimum that keeps an artificial variable above 0 does not satisfy the task's own
      // constraints.
      return ArtificialStaysPositive(state) ? SolveOutcome::NoFeasibleSolution
                                            : SolveOutcome::Optimum;
    case IterationEnd::Unbounded: return SolveOutcome::Unbounded;
    case IterationEnd::InfeasibleOrUnbounded: return SolveOutcome::InfeasibleOrUnbounded;
    case IterationEnd::Infeasible: return SolveOutcome::NoFeasibleSolution;
    case IterationEnd::NotDualFeasible: return SolveOutcome::Stopped;
    case IterationEnd::PassLimit: break;
  }
  return SolveOutcome::PassLimit;
}

}  // namespace

SolveOutcome OutcomeOf(const SolverState& state, IterationEnd end) { return Outcome(state, end); }
SolveOutcome OutcomeOf(const ExactState& state, IterationEnd end) { return Outcome(state, end); }

ExactRun RunExactMethod(const ExactState& start, Sense sense, const ExactPassFunction& on_pass) {
  ExactRun run;
  run.state = start;
  // A negative right-hand side ends the run before any pass, with the starting tableau returned
  // unchanged.
  for (const Rational& rhs : run.state.Rhs) {
    if (sgn(rhs) < 0) {
      run.outcome = SolveOutcome::Stopped;
      return run;
    }
  }
  // Outcome takes the state by reference, so it reads the tableau as Iterate leaves it.
  run.outcome = Outcome(run.state, Iterate(run.state, sense, on_pass));
  return run;
}

namespace {

// What ArtificialStaysPositive reads of a final tableau, held by reference:
// the certificate makes no tableau.
struct FinalValues {
  int RowCount = 0;
  const std::vector<std::uint8_t>& Basis;
  const std::vector<Rational>& Rhs;
  const std::vector<BigMValue>& Costs;
};

}  // namespace

std::optional<CertifiedBasis> CertifyBasis(const ExactState& start,
                                           const std::vector<std::uint8_t>& basis, Sense sense) {
  return CertifyBasis(ScaledTask::ScaleRows(start), basis, sense);
}

std::optional<CertifiedBasis> CertifyBasis(const ScaledTask& task,
                                           const std::vector<std::uint8_t>& basis, Sense sense) {
  std::optional<BasisSolution> solution = SolveFinalBasis(task, basis);
  if (!solution || !FeasibleAndOptimal(*solution, sense)) return std::nullopt;
  const FinalValues final{task.RowCount, basis, solution->values, task.Costs};
  const SolveOutcome outcome =
      ArtificialStaysPositive(final) ? SolveOutcome::NoFeasibleSolution : SolveOutcome::Optimum;
  ReportTexts texts = ResultReportTexts(basis, solution->values, task.Costs, sense);
  // The values are moved out only here: final refers to them, and both the outcome and the texts
  // are made from them.
  return CertifiedBasis{std::move(*solution), std::move(texts), task.ColumnCount, outcome};
}

void WriteCertifiedReport(const CertifiedBasis& certified, SolverWindow& window) {
  WriteReportTexts(certified.texts, certified.solution.basis.Basis(), certified.column_count,
                   window);
}

// The 32-bit run is taken to have ended Optimal, so only its artificial variables decide the
// outcome compared here.
bool ReportStands(const CertifiedBasis& certified, const SolverState& final32, Sense sense) {
  return certified.outcome == OutcomeOf(final32, IterationEnd::Optimal) &&
         certified.texts == ResultReportTexts(final32, sense);
}

}  // namespace simpleks
