#include "solver/solve_command.h"

#include <optional>
#include <string>

#include "solver/coefficients.h"
#include "solver/extension.h"
#include "solver/iteration.h"
#include "solver/memory_window.h"
#include "solver/messages.h"
#include "solver/report.h"
#include "solver/solver_state.h"
#include "base/text_box.h"

namespace simpleks {
namespace {

bool AnyRhsNegative(const SolverState& state) {
  for (float rhs : state.Rhs)
    if (rhs < 0.0f) return true;  // a negative zero is not below 0
  return false;
}

using BasisList = std::vector<std::uint8_t>;

bool IsReport(SolveOutcome outcome) {
  return outcome == SolveOutcome::Optimum || outcome == SolveOutcome::NoFeasibleSolution;
}

const char* MessageOf(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Unbounded: return EndMessage(IterationEnd::Unbounded);
    case SolveOutcome::InfeasibleOrUnbounded:
      return EndMessage(IterationEnd::InfeasibleOrUnbounded);
    // The exact run has no overflow; should it fail all the same, it says
    // that the calculation stopped.
    case SolveOutcome::PassLimit:
    case SolveOutcome::Fault: return EndMessage(IterationEnd::PassLimit);
    case SolveOutcome::Stopped: return msg::kNegativeRhs;
    case SolveOutcome::Optimum:
    case SolveOutcome::NoFeasibleSolution: break;
  }
  return nullptr;
}

// Shows a result: the report of `state` or the message of `outcome`.
template <typename State>
void ShowResult(const State& state, SolveOutcome outcome, SolverWindow& window) {
  if (IsReport(outcome)) {
    WriteResultReport(state, window);
  } else {
    window.ShowMessage(MessageKind::Information, MessageOf(outcome));
  }
}

// The exact starting tableau of the model the extension phase built: the
// 32-bit state's sizes and added costs, and its basis before any pass.
// Nothing when a number is too long to work with exactly; its text then
// goes to `uncomputable`, when given.
std::optional<ExactState> ExactStart(const SolverState& state,
                                     const std::vector<std::uint8_t>& starting_basis,
                                     SolverWindow& window, std::string* uncomputable = nullptr) {
  ExactState start;
  start.RowCount = state.RowCount;
  start.ColumnCount = state.ColumnCount;
  start.Basis = starting_basis;
  if (!ReadExactCoefficients(start, state.ExtraCosts, window, uncomputable)) return std::nullopt;
  return start;
}

}  // namespace

bool ReadTask(SolverWindow& window, SolverState& state) {
  window.SetText(Field::Memo1, Trim(window.Text(Field::Memo1)));
  state.RowCount = window.LineCount(Field::Memo1);
  state.Basis.assign(state.RowCount, 0);
  return ScanConstraints(state, window) && ReadCoefficients(state, window);
}

std::optional<ExactTask> ReadExactTask(const SolverWindow& window) {
  MemoryWindow copy(window.Text(Field::Edit1), window.Text(Field::Memo1), window.Text(Field::Edit2),
                    window.SelectedSense());
  SolverState state;
  try {
    if (!ReadTask(copy, state)) return std::nullopt;
  } catch (const SolverFault&) {
    return std::nullopt;
  }
  ExactTask task;
  task.relations = state.Relations;
  task.decision_variables = state.DecisionCount();
  std::optional<ExactState> start = ExactStart(state, state.Basis, copy);
  if (!start) return std::nullopt;
  task.start = std::move(*start);
  return task;
}

namespace {

// The solve run on a task read into `state`: the 32-bit method and the
// exact check of its result, or the exact method alone.
SolveResult SolveReadTask(SolverState& state, SolverWindow& window, const SolveOptions& options) {
  // Reading the coefficients leaves the basis as the extension set it.
  const std::vector<std::uint8_t> starting_basis = state.Basis;
  // A negative right-hand side makes the starting basis infeasible, and
  // nothing in the iteration would repair it.
  if (AnyRhsNegative(state)) {
    window.ShowMessage(MessageKind::Information, msg::kNegativeRhs);
    return {};
  }

  const Sense sense = window.SelectedSense();

  if (options.exact_only) {
    std::string uncomputable;
    std::optional<ExactState> start = ExactStart(state, starting_basis, window, &uncomputable);
    if (!start) throw SolverFault(msg::ExactlyUncomputable(uncomputable));
    ExactRun run = RunExactMethod(*start, sense, options.exact_observer);
    ShowResult(run.state, run.outcome, window);
    return {run.outcome, false, IsReport(run.outcome) ? run.state.Basis : BasisList()};
  }

  // The 32-bit run. Its result is shown only once the exact
  // method has agreed with it.
  SolveOutcome outcome;
  std::optional<SolverFault> fault;
  try {
    const IterationEnd end = Iterate(state, window, options.observer);
    if (end == IterationEnd::PivotFailed) return {};  // Pivot has shown its message
    outcome = OutcomeOf(state, end);
    if (IsReport(outcome)) WriteResultReport(state, window);
  } catch (const SolverFault& thrown) {
    fault = thrown;
    outcome = SolveOutcome::Fault;
  }

  std::optional<ExactState> start;
  if (!options.unchecked) start = ExactStart(state, starting_basis, window);
  if (!start) {
    // Unchecked, or a number too long to work with exactly: nothing to
    // check against.
    if (fault) throw *fault;
    if (!IsReport(outcome)) window.ShowMessage(MessageKind::Information, MessageOf(outcome));
    return {outcome, false, IsReport(outcome) ? state.Basis : BasisList()};
  }
  std::optional<ExactRun> run;
  if (options.exact_observer) run = RunExactMethod(*start, sense, options.exact_observer);
  bool stands;
  if (IsReport(outcome)) {
    stands = ReportStands(*start, state, sense);
  } else {
    if (!run) run = RunExactMethod(*start, sense);
    stands = outcome != SolveOutcome::Fault && run->outcome == outcome;
  }
  if (stands) {
    if (!IsReport(outcome)) window.ShowMessage(MessageKind::Information, MessageOf(outcome));
    return {outcome, false, IsReport(outcome) ? state.Basis : BasisList()};
  }
  if (!run) run = RunExactMethod(*start, sense);
  window.Clear(Field::Memo4);
  window.Clear(Field::Edit4);
  ShowResult(run->state, run->outcome, window);
  window.ShowMessage(MessageKind::Information, kExactResultNote);
  return {run->outcome, true, IsReport(run->outcome) ? run->state.Basis : BasisList()};
}

}  // namespace

SolveResult RunSolveCommand(SolverWindow& window, const SolveOptions& options) {
  if (window.Text(Field::Edit1).empty() || window.Text(Field::Memo1).empty() ||
      window.Text(Field::Edit2).empty()) {
    window.ShowMessage(MessageKind::Information, msg::kEnterTask);
    return {};
  }
  window.Clear(Field::Memo3);
  window.Clear(Field::Memo4);
  window.Clear(Field::Edit4);

  // Released on every way out, a fault included.
  SolverState state;
  if (!ReadTask(window, state)) return {};
  SolveResult result = SolveReadTask(state, window, options);
  result.decision_variables = state.DecisionCount();
  return result;
}

}  // namespace simpleks
