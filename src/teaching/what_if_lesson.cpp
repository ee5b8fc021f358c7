/*
 * Solves the task exactly, then carries its optimum through a list of changes and reports where
 * the run ends. RunWhatIf keeps three things in step: the exact start tableau with the changes so
 * far, the typed texts that say the same, and the basis last reached. MakeChange updates them for
 * one change and runs on from that basis. WriteReport then fills in the outcome and the new
 * optimum, and Comparison solves the changed texts from the start to set beside it. A step that
 * fails leaves a sentence in `refusal` and ends the lesson.
 */
#include "teaching/what_if_lesson.h"

#include "base/command_boundary.h"
#include "base/text_box.h"
#include "solver/drive_out.h"
#include "solver/exact_pivot.h"
#include "solver/iteration.h"
#include "solver/memory_window.h"
#include "solver/messages.h"
#include "solver/methods.h"
#include "solver/report.h"
#include "teaching/pass_page.h"

namespace simpleks {
namespace {

// The break goes in front of a line once there is text before it, so none trails the last: "x1<=4"
// and "x2<=6" become "x1<=4\r\nx2<=6".
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  return text;
}

std::optional<ExactTask> ReadTexts(const TaskTexts& texts, Sense sense) {
  return ReadExactTask(MemoryWindow("1", Joined(texts.constraints), texts.objective, sense));
}

// The optimum of a solved start as the run goes on from it: its final basis
// with the artificial variables at 0 driven out, and optimal again for the
// task's own columns.
std::optional<std::vector<std::uint8_t>> OptimalBasis(const ExactState& start, Sense sense) {
  ExactRun run = RunExactMethod(start, sense);
  if (run.outcome != SolveOutcome::Optimum) return std::nullopt;
  // The state is worked on further here, so its Basis must be read after this call, not straight
  // after the optimum.
  if (ReachOptimalTaskBasis(run.state, sense, ArtificialColumns(run.state)).end !=
      IterationEnd::Optimal)
    return std::nullopt;
  return run.state.Basis;
}

// The changed task solved from the start by the main window's method.
std::vector<std::string> Comparison(const TaskTexts& changed, Sense sense,
                                    const WhatIfResult& result) {
  MemoryWindow window("1", Joined(changed.constraints), changed.objective, sense);
  // Declared outside the lambda so that the result outlives the command; it keeps its default
  // values if the command ends before the assignment.
  SolveResult solved;
  RunCommand(window, [&] { solved = RunSolveCommand(window, {}); });
  if (solved.outcome == SolveOutcome::Optimum && solved.exact_basis && solved.exact_task) {
    // Costs and basis values are multiplied as fractions, so the test against `result.value` needs
    // no tolerance: costs 3 and 5 at values 2 and 6 give exactly 36. WriteReport must have set
    // `result.value` before.
    Rational f;
    for (std::size_t i = 0; i < solved.basis.size(); ++i)
      f += CostOf(solved.exact_task->scaled.Costs, solved.basis[i]).real *
           solved.exact_basis->values[i];
    const std::string value = ExtremeValueLabel(sense) + FractionText(f);
    if (result.outcome == SolveOutcome::Optimum && f == result.value)
      return {"Izmijenjeni zadatak rijesen od pocetka (M-metoda) daje isti optimum: " + value +
              "."};
    return {"Izmijenjeni zadatak rijesen od pocetka (M-metoda) daje " + value + "."};
  }
  // Without an exact optimum from the fresh solve there is no value to compare, so the kinds of
  // outcome are compared; if they differ too, the texts the window collected are quoted.
  if (solved.outcome == result.outcome)
    return {"Izmijenjeni zadatak rijesen od pocetka (M-metoda) zavrsava isto."};
  std::vector<std::string> lines{"Izmijenjeni zadatak rijesen od pocetka (M-metoda):"};
  for (const auto& [kind, text] : window.Messages()) lines.push_back(text);
  return lines;
}

// One change: the start and the texts changed, the run gone on. False after
// setting the refusal.
bool MakeChange(const TaskChange& change, ExactState& current, TaskTexts& texts,
                std::vector<std::uint8_t>& basis, Sense sense, const ExactPassFunction& on_pass,
                WhatIfResult& result, WhatIfRun& run) {
  // Read from the texts as the earlier changes left them, so a change is checked against the
  // current task and not the first one.
  const std::optional<ExactTask> before = ReadTexts(texts, sense);
  if (!before) {
    result.refusal = "Izmijenjeni zadatak nije moguce procitati.";
    return false;
  }
  std::optional<ExactTask> constraint;
  if (change.kind == TaskChange::Kind::Constraint) {
    // The reader takes whole tasks, so the lone constraint gets a stand-by objective. It may not
    // bring in more decision variables than the task has: 3 against 2 is refused.
    constraint = ReadExactTask(MemoryWindow("1", change.constraint, "F=x1", sense));
    if (!constraint || constraint->decision_variables > before->decision_variables) {
      result.refusal = "Ogranicenje '" + change.constraint + "' nije ispravno napisano.";
      return false;
    }
  }
  std::string why;
  const std::optional<TaskTexts> changed =
      ChangedTask(texts, before->Start(), before->decision_variables, change, why);
  if (!changed) {
    result.refusal = "Izmjena " + change.text + " nije moguca: " + why + ".";
    return false;
  }
  if (!ApplyChange(current, change, constraint ? &constraint->Start() : nullptr,
                   constraint ? constraint->decision_variables : 0)) {
    result.refusal = msg::kTooManyColumns;
    return false;
  }
  // The texts move on after the tableau has taken the change, so a refusal above leaves them as
  // they were.
  texts = *changed;
  std::optional<WhatIfRun> went_on =
      ContinueAfterChange(current, CarriedBasis(basis, current), sense, change.text, on_pass);
  if (!went_on) {
    result.refusal = "Zavrsna baza nije baza izmijenjenog zadatka.";
    return false;
  }
  run = std::move(*went_on);
  // The basis becomes the starting point of the next change. It is read from `run`, because
  // `went_on` has been moved from.
  basis = run.basis;
  return true;
}

void WriteReport(const WhatIfRun& run, const ExactState& current, Sense sense,
                 WhatIfResult& result) {
  result.outcome = OutcomeOf(run.state, run.end);
  if (run.end == IterationEnd::Infeasible) {
    // Rows count from 0 in the state and from 1 in the sentence.
    const int row = run.state.LeavingRow;
    result.message =
        RowCannotBeSatisfiedSentence(row + 1, ColumnName(run.state, run.state.Basis[row]));
  } else if (const char* message = EndMessage(run.end)) {
    result.message = message;
  }
  if (result.outcome != SolveOutcome::Optimum) return;
  MemoryWindow window;
  window.SetSense(sense);
  WriteReportTexts(ResultReportTexts(run.basis, run.state.Rhs, current.Costs, sense), run.basis,
                   current.ColumnCount, window);
  result.report = window.Lines(Field::Memo4);
  result.extreme_value = window.Text(Field::Edit4);
  result.value = ObjectiveValue(run.state).real;
}

}  // namespace

WhatIfResult RunWhatIf(const SolverWindow& window, const WhatIfOptions& options) {
  WhatIfResult result;
  const Sense sense = window.SelectedSense();
  TaskTexts texts{window.Lines(Field::Memo1), window.Text(Field::Edit2)};
  const std::optional<ExactTask> task = ReadTexts(texts, sense);
  std::optional<std::vector<std::uint8_t>> basis;
  if (task) basis = OptimalBasis(task->Start(), sense);
  if (!basis) {
    result.refusal = "Izmjena zadatka trazi zadatak koji ima optimum.";
    return result;
  }
  // Changes are made to a copy of the start tableau, not to the final one; the basis says how far
  // the run had come.
  ExactState current = task->Start();
  const ExactPassFunction on_pass = [&](const ExactPassRecord& record) {
    if (options.write_page)
      options.write_page(
          PassPage(record, sense, PageNumbers::Whole,
                   options.decimals ? ExactNumbers::Decimals : ExactNumbers::Fractions));
  };
  WhatIfRun run;
  for (const TaskChange& change : options.changes) {
    if (!MakeChange(change, current, texts, *basis, sense, on_pass, result, run)) return result;
    // Without an optimal basis there is nothing to go on from, so the remaining changes are
    // skipped and `result.changed` ends with this one.
    if (run.end != IterationEnd::Optimal) break;
  }
  result.changed = texts;
  WriteReport(run, current, sense, result);
  result.comparison = Comparison(texts, sense, result);
  return result;
}

}  // namespace simpleks
