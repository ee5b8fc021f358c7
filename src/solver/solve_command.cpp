#include "solver/solve_command.h"

#include <optional>
#include <string>

#include "base/text_box.h"
#include "solver/coefficients.h"
#include "solver/extension.h"
#include "solver/iteration.h"
#include "solver/memory_window.h"
#include "solver/messages.h"
#include "solver/report.h"
#include "solver/solver_state.h"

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

}  // namespace

std::optional<ExactState> ExactStart(const SolverState& state,
                                     const std::vector<std::uint8_t>& starting_basis,
                                     SolverWindow& window, std::string* uncomputable) {
  ExactState start;
  start.RowCount = state.RowCount;
  start.ColumnCount = state.ColumnCount;
  start.Basis = starting_basis;
  start.Relations = state.Relations;
  if (!ReadExactCoefficients(start, state.ExtraCosts, window, uncomputable)) return std::nullopt;
  return start;
}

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
  task.decision_variables = state.DecisionCount();
  std::optional<ExactState> start = ExactStart(state, state.Basis, copy);
  if (!start) return std::nullopt;
  task.start = std::move(*start);
  return task;
}

namespace {

// The result of a run that ended in `outcome` on `state`: its final basis
// when it wrote a report.
template <typename State>
SolveResult ResultOf(const State& state, SolveOutcome outcome, bool exact_replaced) {
  return {outcome, exact_replaced, IsReport(outcome) ? state.Basis : BasisList()};
}

// The exact method alone, from the task's starting tableau.
SolveResult SolveExactly(const SolverState& state, const std::vector<std::uint8_t>& starting_basis,
                         SolverWindow& window, const SolveOptions& options) {
  std::string uncomputable;
  std::optional<ExactState> start = ExactStart(state, starting_basis, window, &uncomputable);
  if (!start) throw SolverFault(msg::ExactlyUncomputable(uncomputable));
  ExactRun run = RunExactMethod(*start, window.SelectedSense(), options.exact_observer);
  ShowResult(run.state, run.outcome, window);
  return ResultOf(run.state, run.outcome, false);
}

// The 32-bit run: its report is written, its message not yet, since the
// exact check may replace it. A fault ends it with the fault kept.
struct FloatRun {
  SolveOutcome outcome = SolveOutcome::Fault;
  std::optional<SolverFault> fault;
  bool pivot_failed = false;  // Pivot has shown its message
};
FloatRun RunFloatMethod(SolverState& state, SolverWindow& window, IterationObserver* observer) {
  FloatRun run;
  try {
    const IterationEnd end = Iterate(state, window, observer);
    if (end == IterationEnd::PivotFailed) {
      run.pivot_failed = true;
      return run;
    }
    run.outcome = OutcomeOf(state, end);
    if (IsReport(run.outcome)) WriteResultReport(state, window);
  } catch (const SolverFault& thrown) {
    run.fault = thrown;
    run.outcome = SolveOutcome::Fault;
  }
  return run;
}

// The 32-bit result stands, and its message, if it has one, is shown.
SolveResult Stand(const SolverState& state, SolveOutcome outcome, SolverWindow& window) {
  if (!IsReport(outcome)) window.ShowMessage(MessageKind::Information, MessageOf(outcome));
  return ResultOf(state, outcome, false);
}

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
  if (options.exact_only) return SolveExactly(state, starting_basis, window, options);
  const Sense sense = window.SelectedSense();

  // The 32-bit run. Its result is shown only once the exact
  // method has agreed with it.
  const FloatRun float_run = RunFloatMethod(state, window, options.observer);
  if (float_run.pivot_failed) return {};
  const SolveOutcome outcome = float_run.outcome;

  std::optional<ExactState> start;
  if (!options.unchecked) start = ExactStart(state, starting_basis, window);
  if (!start) {
    // Unchecked, or a number too long to work with exactly: nothing to
    // check against.
    if (float_run.fault) throw *float_run.fault;
    return Stand(state, outcome, window);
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
  if (stands) return Stand(state, outcome, window);
  if (!run) run = RunExactMethod(*start, sense);
  window.Clear(Field::Memo4);
  window.Clear(Field::Edit4);
  ShowResult(run->state, run->outcome, window);
  window.ShowMessage(MessageKind::Information, kExactResultNote);
  return ResultOf(run->state, run->outcome, true);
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
