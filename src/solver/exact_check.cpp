#include "solver/exact_check.h"

#include <optional>
#include <vector>

#include "solver/iteration.h"
#include "solver/memory_window.h"
#include "solver/report.h"

namespace simpleks {
namespace {

template <typename State>
SolveOutcome Outcome(const State& state, IterationEnd end) {
  switch (end) {
    case IterationEnd::Optimal:
      return ArtificialStaysPositive(state) ? SolveOutcome::NoFeasibleSolution
                                            : SolveOutcome::Optimum;
    case IterationEnd::Unbounded: return SolveOutcome::Unbounded;
    case IterationEnd::InfeasibleOrUnbounded: return SolveOutcome::InfeasibleOrUnbounded;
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
  for (const Rational& rhs : run.state.Rhs) {
    if (sgn(rhs) < 0) {
      run.outcome = SolveOutcome::Stopped;
      return run;
    }
  }
  run.outcome = Outcome(run.state, Iterate(run.state, sense, on_pass));
  return run;
}

namespace {

ExactState ReportState(const ExactState& start, const BasisSolution& solution) {
  ExactState state;
  state.RowCount = start.RowCount;
  state.ColumnCount = start.ColumnCount;
  state.Basis = solution.basis.Basis();
  state.Rhs = solution.values;
  state.Costs = start.Costs;
  state.ExtraCosts = start.ExtraCosts;
  state.Relations = start.Relations;
  return state;
}

}  // namespace

std::optional<CertifiedBasis> CertifyBasis(const ExactState& start,
                                           const std::vector<std::uint8_t>& basis, Sense sense) {
  std::optional<BasisSolution> solution = SolveFinalBasis(start, basis);
  if (!solution || !FeasibleAndOptimal(*solution, sense)) return std::nullopt;
  ExactState report = ReportState(start, *solution);
  const SolveOutcome outcome = OutcomeOf(report, IterationEnd::Optimal);
  return CertifiedBasis{std::move(*solution), std::move(report), outcome};
}

void WriteCertifiedReport(const CertifiedBasis& certified, SolverWindow& window) {
  WriteResultReport(certified.report, window);
}

bool ReportStands(const CertifiedBasis& certified, const SolverState& final32, Sense sense) {
  MemoryWindow exact;
  MemoryWindow printed;
  exact.SetSense(sense);
  printed.SetSense(sense);
  WriteResultReport(certified.report, exact);
  WriteResultReport(final32, printed);
  return certified.outcome == OutcomeOf(final32, IterationEnd::Optimal) &&
         exact.Lines(Field::Memo4) == printed.Lines(Field::Memo4) &&
         exact.Text(Field::Edit4) == printed.Text(Field::Edit4);
}

}  // namespace simpleks
