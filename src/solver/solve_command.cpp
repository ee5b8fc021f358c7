#include "solver/solve_command.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The message of a run that ended in `outcome`, shown in place of the report
// or, for a task with no feasible solution, after it; none for an optimum.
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
    // The report reads like an optimum with an M term; the message says it
    // is none.
    case SolveOutcome::NoFeasibleSolution: return msg::kNoFeasibleSolution;
    case SolveOutcome::Optimum: break;
  }
  return nullptr;
}

void ShowMessageOf(SolveOutcome outcome, SolverWindow& window) {
  if (const char* message = MessageOf(outcome))
    window.ShowMessage(MessageKind::Information, message);
}

// Shows a result: the report of `state`, and the message of `outcome`.
template <typename State>
void ShowResult(const State& state, SolveOutcome outcome, SolverWindow& window) {
  if (IsReport(outcome)) WriteResultReport(state, window);
  ShowMessageOf(outcome, window);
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

ExactTask::ExactTask(ScaledTask scaled_task, int decisions, std::optional<ExactState> start)
    : scaled(std::move(scaled_task)),
      decision_variables(decisions),
      made_(std::make_unique<Made>()) {
  made_->start = std::move(start);
}

const ExactState& ExactTask::Start() const {
  std::call_once(made_->once, [this] {
    if (!made_->start) made_->start = scaled.Tableau();
  });
  return *made_->start;
}

namespace {

// The scaled rows straight from the texts, when every number is a short
// decimal (as a person writes one): no rational is made. Nothing
// otherwise, shown or not; the objective's numbers then have not been read.
std::optional<ScaledTask> ReadExactDecimals(const SolverState& state,
                                            const BasisList& starting_basis, SolverWindow& window) {
  DecimalModel model;
  model.RowCount = state.RowCount;
  model.ColumnCount = state.ColumnCount;
  if (!ReadDecimalModel(model, window.Text(Field::Memo3))) return std::nullopt;
  std::optional<ScaledTask> task = ScaledTask::ScaleDecimalRows(model);
  if (!task) return std::nullopt;
  task->Basis = starting_basis;
  task->Relations = state.Relations;
  return task;
}

// The task's exact start, read once per run; nothing when a number is too
// long to work with exactly (its text then goes to `uncomputable`). The
// texts are read in the order ReadExactCoefficients reads them, so the
// text named is the same either way.
std::optional<ExactTask> ReadExactStart(const SolverState& state, const BasisList& starting_basis,
                                        SolverWindow& window, std::string* uncomputable) {
  if (std::optional<ScaledTask> task = ReadExactDecimals(state, starting_basis, window)) {
    ExactState objective;
    objective.ColumnCount = state.ColumnCount;
    if (!ReadShortObjective(objective, state.ExtraCosts, window) &&
        !ReadExactObjective(objective, state.ExtraCosts, window, uncomputable))
      return std::nullopt;
    task->Costs = std::move(objective.Costs);
    for (float cost : state.ExtraCosts) task->ExtraMSigns.push_back(MSign(cost));
    return ExactTask(std::move(*task), state.DecisionCount());
  }
  std::optional<ExactState> start = ExactStart(state, starting_basis, window, uncomputable);
  if (!start) return std::nullopt;
  ScaledTask scaled = ScaledTask::ScaleRows(*start);
  return ExactTask(std::move(scaled), state.DecisionCount(), std::move(start));
}

}  // namespace

std::optional<ExactTask> ReadExactTask(const SolverWindow& window) {
  MemoryWindow copy(window.Text(Field::Edit1), window.Text(Field::Memo1), window.Text(Field::Edit2),
                    window.SelectedSense());
  SolverState state;
  try {
    if (!ReadTask(copy, state)) return std::nullopt;
  } catch (const SolverFault&) {
    return std::nullopt;
  }
  return ReadExactStart(state, state.Basis, copy, nullptr);
}

namespace {

using TaskPointer = std::shared_ptr<const ExactTask>;

TaskPointer ReadExactTaskOfRun(const SolverState& state, const BasisList& starting_basis,
                               SolverWindow& window, std::string* uncomputable = nullptr) {
  std::optional<ExactTask> task = ReadExactStart(state, starting_basis, window, uncomputable);
  if (!task) return nullptr;
  return std::make_shared<const ExactTask>(std::move(*task));
}

// The result of a run that ended in `outcome` on a final basis: with the
// exact solution of the basis when it wrote a report and the task was read
// exactly.
SolveResult ResultOf(const BasisList& basis, SolveOutcome outcome, bool exact_replaced,
                     TaskPointer task) {
  SolveResult result{outcome, exact_replaced, IsReport(outcome) ? basis : BasisList()};
  if (task && IsReport(outcome)) {
    if (std::optional<BasisSolution> solution = SolveFinalBasis(task->scaled, basis))
      result.exact_basis = std::make_shared<const BasisSolution>(std::move(*solution));
  }
  result.exact_task = std::move(task);
  return result;
}

// The exact method alone, from the task's starting tableau.
SolveResult SolveExactly(const SolverState& state, const BasisList& starting_basis,
                         SolverWindow& window, const SolveOptions& options) {
  std::string uncomputable;
  TaskPointer task = ReadExactTaskOfRun(state, starting_basis, window, &uncomputable);
  if (!task) throw SolverFault(msg::ExactlyUncomputable(uncomputable));
  ExactRun run = RunExactMethod(task->Start(), window.SelectedSense(), options.on_exact_pass);
  ShowResult(run.state, run.outcome, window);
  return ResultOf(run.state.Basis, run.outcome, false, std::move(task));
}

// The 32-bit run: its report is written, its message not yet, since the
// exact check may replace it. A fault ends it with the fault kept.
struct FloatRun {
  SolveOutcome outcome = SolveOutcome::Fault;
  std::optional<SolverFault> fault;
};
FloatRun RunFloatMethod(SolverState& state, SolverWindow& window,
                        const FloatPassFunction& on_pass) {
  FloatRun run;
  try {
    const IterationEnd end = Iterate(state, window.SelectedSense(), on_pass);
    run.outcome = OutcomeOf(state, end);
    if (IsReport(run.outcome)) WriteResultReport(state, window);
  } catch (const SolverFault& thrown) {
    run.fault = thrown;
    run.outcome = SolveOutcome::Fault;
  }
  return run;
}

// The 32-bit result stands, and its message, if it has one, is shown.
SolveResult Stand(const SolverState& state, SolveOutcome outcome, SolverWindow& window,
                  TaskPointer task) {
  ShowMessageOf(outcome, window);
  return ResultOf(state.Basis, outcome, false, std::move(task));
}

// The check of a 32-bit report by its final basis (exact_check.h): when the
// basis is certified, the report stands if every text is that of the exact
// value, and is written from the exact values otherwise, with the note.
// Nothing when the basis is not certified.
std::optional<SolveResult> CheckByBasis(const SolverState& state, SolveOutcome outcome,
                                        SolverWindow& window, TaskPointer task) {
  std::optional<CertifiedBasis> certified =
      CertifyBasis(task->scaled, state.Basis, window.SelectedSense());
  if (!certified) return std::nullopt;
  const bool stands = ReportStands(*certified, state, window.SelectedSense());
  if (!stands) WriteCertifiedReport(*certified, window);
  SolveResult result{stands ? outcome : certified->outcome, !stands, state.Basis};
  ShowMessageOf(result.outcome, window);
  if (!stands) window.ShowMessage(MessageKind::Information, kExactResultNote);
  result.exact_basis = std::make_shared<const BasisSolution>(std::move(certified->solution));
  result.exact_task = std::move(task);
  return result;
}

// The solve run on a task read into `state`: the 32-bit method and the
// exact check of its result, or the exact method alone.
SolveResult SolveReadTask(SolverState& state, SolverWindow& window, const SolveOptions& options) {
  // Reading the coefficients leaves the basis as the extension set it.
  const BasisList starting_basis = state.Basis;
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
  const FloatRun float_run = RunFloatMethod(state, window, options.on_float_pass);
  const SolveOutcome outcome = float_run.outcome;

  TaskPointer task;
  std::string uncomputable;
  if (!options.unchecked) task = ReadExactTaskOfRun(state, starting_basis, window, &uncomputable);
  if (!task) {
    if (options.unchecked) {
      if (float_run.fault) throw *float_run.fault;
      return Stand(state, outcome, window, nullptr);
    }
    // A number too long to work with exactly: the check has nothing to go
    // by, and a result it cannot confirm is not shown.
    window.Clear(Field::Memo4);
    window.Clear(Field::Edit4);
    window.ShowMessage(MessageKind::Information, msg::UncheckedResult(uncomputable));
    return {};
  }
  std::optional<ExactRun> run;
  if (options.exact_pages) run = RunExactMethod(task->Start(), sense, options.on_exact_pass);
  if (IsReport(outcome)) {
    if (std::optional<SolveResult> certified = CheckByBasis(state, outcome, window, task))
      return *certified;
  } else if (outcome != SolveOutcome::Fault) {
    if (!run) run = RunExactMethod(task->Start(), sense, options.on_exact_pass);
    if (run->outcome == outcome) return Stand(state, outcome, window, std::move(task));
  }
  if (!run) run = RunExactMethod(task->Start(), sense, options.on_exact_pass);
  window.Clear(Field::Memo4);
  window.Clear(Field::Edit4);
  ShowResult(run->state, run->outcome, window);
  window.ShowMessage(MessageKind::Information, kExactResultNote);
  return ResultOf(run->state.Basis, run->outcome, true, std::move(task));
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
