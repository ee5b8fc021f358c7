/*
 * Solves one task by a chosen simplex method and gathers what a lesson shows: step pages in two
 * number forms, a report and a verdict. SolveByMethod reads the fields, runs the method and writes
 * its output back, while a callback hands each pass record to two recorders. After that run, and
 * if explanations are wanted, big-M solves a copy of the same task so that MethodVerdict can set
 * the two results side by side. LessonOfMethod drives the same path on an in-memory window built
 * from an existing lesson, then merges the outcome with that lesson's own header, analysis and
 * starting tableaus.
 */
#include "teaching/method_lesson.h"

#include "base/command_boundary.h"
#include "base/text_box.h"
#include "solver/memory_window.h"
#include "solver/messages.h"
#include "solver/report.h"
#include "teaching/step_recorder.h"
#include "teaching/step_texts.h"

namespace simpleks {
namespace {

// Zero passes: a right-hand side has to be strictly below 0 to count.
bool AnyRhsNegative(const ExactState& start) {
  for (const Rational& rhs : start.Rhs)
    if (sgn(rhs) < 0) return true;
  return false;
}

// The decision variables' values of a basis: "X1=2, X2=6".
std::vector<Rational> DecisionValues(const std::vector<std::uint8_t>& basis,
                                     const std::vector<Rational>& values, int decisions) {
  // A decision variable that is not in the basis keeps its initial 0.
  std::vector<Rational> x(decisions);
  // Basis and values run in parallel by row. With basis {2, 1, 0}, values {4, 6, 2} and 2
  // decisions, row 0 holds column 2 and is skipped, and the rest gives x = {2, 6}.
  for (std::size_t i = 0; i < basis.size(); ++i)
    if (basis[i] < decisions) x[basis[i]] = values[i];
  return x;
}

std::string PointText(const std::vector<Rational>& x) {
  std::string text;
  for (std::size_t j = 0; j < x.size(); ++j)
    text += (j == 0 ? "" : ", ") + VariableName(static_cast<int>(j)) + "=" + FractionText(x[j]);
  return text;
}

// Adds cost times value over the basic rows; nonbasic variables are 0 and add nothing. The M part
// of a cost is left out. Costs 3 and 5 at values 2 and 6 give 36.
Rational ValueOf(const std::vector<std::uint8_t>& basis, const std::vector<Rational>& values,
                 const std::vector<BigMValue>& costs) {
  Rational f;
  for (std::size_t i = 0; i < basis.size(); ++i) f += CostOf(costs, basis[i]).real * values[i];
  return f;
}

// The main window's big-M result beside the method's, in one sentence.
std::string Agreement(const MethodResult& result, Sense sense, const SolveResult& big_m,
                      int decisions) {
  const std::string main = "Glavni prozor (M-metoda) ";
  switch (result.outcome) {
    case SolveOutcome::Optimum: {
      // The comparison below dereferences both optional parts, so this test has to come first.
      if (big_m.outcome != SolveOutcome::Optimum || !big_m.exact_basis || !big_m.exact_task)
        return main + "ne daje optimum.";
      const Rational f = ValueOf(result.basis, result.values, result.costs);
      const Rational g =
          ValueOf(big_m.basis, big_m.exact_basis->values, big_m.exact_task->scaled.Costs);
      // Both values are exact fractions, so plain inequality works without a tolerance.
      if (f != g)
        return main + "daje drugu vrijednost funkcije cilja: " + ExtremeValueLabel(sense) +
               FractionText(g) + ".";
      const std::vector<Rational> x = DecisionValues(result.basis, result.values, decisions);
      const std::vector<Rational> y =
          DecisionValues(big_m.basis, big_m.exact_basis->values, decisions);
      // Just the decision variables are compared: two different bases of one degenerate point
      // count as the same point.
      if (x == y) return main + "daje isti rezultat: istu vrijednost funkcije cilja i istu tacku.";
      return main + "daje istu vrijednost funkcije cilja u drugoj optimalnoj tacki (" +
             PointText(y) + "): zadatak ima vise optimalnih rjesenja.";
    }
    case SolveOutcome::NoFeasibleSolution:
      if (big_m.outcome == SolveOutcome::NoFeasibleSolution)
        return "I glavni prozor (M-metoda) kaze da zadatak nema dopustivo rjesenje.";
      // Big-M's combined outcome does not contradict a definite one, so it is described as less
      // precise rather than as a different result.
      if (big_m.outcome == SolveOutcome::InfeasibleOrUnbounded)
        return main +
               "kaze samo da zadatak nema dopustivo rjesenje ili je funkcija cilja "
               "neogranicena; ova metoda utvrdjuje da nema dopustivo rjesenje.";
      break;
    case SolveOutcome::Unbounded:
      if (big_m.outcome == SolveOutcome::Unbounded)
        return "I glavni prozor (M-metoda) kaze da je funkcija cilja neogranicena.";
      if (big_m.outcome == SolveOutcome::InfeasibleOrUnbounded)
        return main +
               "kaze samo da zadatak nema dopustivo rjesenje ili je funkcija cilja "
               "neogranicena; ova metoda utvrdjuje da je funkcija cilja neogranicena.";
      break;
    // These outcomes settle nothing that could be compared; MethodVerdict adds no line for the
    // empty string.
    case SolveOutcome::InfeasibleOrUnbounded:
    case SolveOutcome::PassLimit:
    case SolveOutcome::Stopped:
    case SolveOutcome::Fault: return {};
  }
  return main + "daje drugi rezultat.";
}

// The big-M run of the main window on a copy of the task.
SolveResult MainWindowResult(const SolverWindow& window) {
  // The run writes its output to this copy, so the report that the method left in `window` stays
  // as it is.
  MemoryWindow copy(window.Text(Field::Edit1), window.Text(Field::Memo1), window.Text(Field::Edit2),
                    window.SelectedSense());
  SolveResult result;
  RunCommand(copy, [&] { result = RunSolveCommand(copy, {}); });
  return result;
}

// Reads the task and runs the method; false when a message stopped it.
bool SolveByMethod(SolverWindow& window, Method method, MethodLesson& lesson,
                   const ExactPassFunction& on_pass) {
  // Tested before the output fields are cleared, so an incomplete task leaves the earlier output
  // on screen.
  if (window.Text(Field::Edit1).empty() || window.Text(Field::Memo1).empty() ||
      window.Text(Field::Edit2).empty()) {
    window.ShowMessage(MessageKind::Information, msg::kEnterTask);
    return false;
  }
  window.Clear(Field::Memo3);
  window.Clear(Field::Memo4);
  window.Clear(Field::Edit4);
  SolverState state;
  if (!ReadTask(window, state)) return false;
  std::string uncomputable;
  const std::optional<ExactState> start = ExactStart(state, state.Basis, window, &uncomputable);
  // Leaves through the command boundary around this function, with `lesson.ran` still false.
  if (!start) throw SolverFault(msg::ExactlyUncomputable(uncomputable));
  // The two-phase method starts from the extended model, as big-M does.
  if (method != Method::DualSimplex && AnyRhsNegative(*start)) {
    window.ShowMessage(MessageKind::Information, msg::kNegativeRhs);
    return false;
  }
  const Sense sense = window.SelectedSense();
  lesson.decision_variables = state.DecisionCount();
  // The current lines of Memo3 are an input here, so the field may be cleared only after this
  // call.
  const std::vector<std::string> model =
      MethodModelLines(method, *start, lesson.decision_variables, window.Lines(Field::Memo3));
  window.Clear(Field::Memo3);
  for (const std::string& line : model) window.AppendLine(Field::Memo3, line);
  lesson.result = RunMethod(method, *start, lesson.decision_variables, model, sense, on_pass);
  // Set after RunMethod returns, so a fault inside the method leaves it false and no verdict is
  // built from a partial result.
  lesson.ran = true;
  if (lesson.result.outcome == SolveOutcome::Optimum)
    WriteMethodReport(lesson.result, sense, window);
  else if (!lesson.result.message.empty())
    window.ShowMessage(MessageKind::Information, lesson.result.message);
  return true;
}

}  // namespace

// Gives the heading, one line for the result and, when Agreement has something to say, a third
// line.
std::vector<std::string> MethodVerdict(const MethodResult& result, Method method, Sense sense,
                                       const SolveResult& big_m, int decisions) {
  std::vector<std::string> lines{"Tumacenje rezultata (" + std::string(MethodTitle(method)) + "):"};
  switch (result.outcome) {
    case SolveOutcome::Optimum:
      lines.push_back("Optimalno rjesenje: " +
                      PointText(DecisionValues(result.basis, result.values, decisions)) + "; " +
                      ExtremeValueLabel(sense) +
                      FractionText(ValueOf(result.basis, result.values, result.costs)) + ".");
      break;
    case SolveOutcome::Unbounded: lines.push_back("Funkcija cilja je neogranicena."); break;
    default: lines.push_back(result.message); break;
  }
  const std::string agreement = Agreement(result, sense, big_m, decisions);
  if (!agreement.empty()) lines.push_back(agreement);
  return lines;
}

MethodLesson RunMethodLesson(SolverWindow& window, Method method,
                             const MethodLessonOptions& options) {
  MethodLesson lesson;
  lesson.method = method;
  const Sense sense = window.SelectedSense();
  const bool write = static_cast<bool>(options.write_page);
  // At most one recorder gets the page writer, chosen by `write_decimals`; the other receives
  // nullptr and keeps its pages for the lesson.
  FractionStepRecorder fractions(sense, options.fraction_steps,
                                 write && !options.write_decimals ? options.write_page : nullptr);
  FractionStepRecorder decimals(sense, options.decimal_steps,
                                write && options.write_decimals ? options.write_page : nullptr);
  // Set before the run starts, so that it already holds for the first recorded pass.
  decimals.WriteExactDecimals();
  const ExactPassFunction on_pass = [&](const ExactPassRecord& record) {
    fractions.Record(record);
    decimals.Record(record);
  };
  // The bool of SolveByMethod is dropped: a task stopped by a message still counts as finished,
  // and `ran` tells the two cases apart.
  lesson.finished = RunCommand(window, [&] { SolveByMethod(window, method, lesson, on_pass); });
  // Taken whether or not the run finished, so passes recorded before a fault are still handed
  // over.
  lesson.fractions = fractions.TakeModel();
  lesson.decimals = decimals.TakeModel();
  // Needs both flags, since `result` holds nothing to explain when the task was not read.
  if (options.explain && lesson.finished && lesson.ran)
    lesson.verdict = MethodVerdict(lesson.result, method, sense, MainWindowResult(window),
                                   lesson.decision_variables);
  return lesson;
}

Lesson LessonOfMethod(const Lesson& main, Method method) {
  if (method == Method::BigM) return main;
  std::string constraints;
  // Rebuilds the multi-line field text: lines "a" and "b" become "a\r\nb", with no line break at
  // the end.
  for (const std::string& line : main.constraints)
    constraints += (constraints.empty() ? "" : "\r\n") + line;
  MemoryWindow window(main.task_number, constraints, main.objective, main.sense);
  // Default options: both step models are kept and the verdict is made, which takes a second solve
  // by big-M.
  MethodLesson run = RunMethodLesson(window, method);
  Lesson lesson;
  lesson.method = method;
  lesson.task_number = main.task_number;
  lesson.description = main.description;
  lesson.sense = main.sense;
  lesson.constraints = main.constraints;
  lesson.objective = main.objective;
  lesson.decision_variables = run.decision_variables;
  lesson.finished = run.finished;
  lesson.result.outcome = run.result.outcome;
  lesson.result.decision_variables = run.decision_variables;
  // A run without an optimum says why in its verdict.
  if (run.result.outcome == SolveOutcome::Optimum) {
    // The report is read back from the in-memory window, where SolveByMethod wrote it for an
    // optimum.
    lesson.report = window.Lines(Field::Memo4);
    lesson.extreme_value = window.Text(Field::Edit4);
  } else if (run.verdict.empty()) {
    // No verdict means that the run stopped early, so the messages it showed are the explanation
    // left.
    for (const auto& [kind, text] : window.Messages()) lesson.messages.push_back(text);
  }
  lesson.decimal = std::move(run.decimals);
  lesson.fractions = std::move(run.fractions);
  // The picture draws the task's own rows and costs, whatever the method's
  // tableau makes of them.
  lesson.decimal.start = main.ExactOrDecimalRun().start;
  // Has to follow the moves above, which replace the whole step models, their `start` included.
  lesson.fractions.start = main.ExactOrDecimalRun().start;
  // Copied first because the next line moves the same vector away.
  lesson.verdict = run.verdict;
  lesson.fraction_verdict = std::move(run.verdict);
  lesson.analysis = main.analysis;
  return lesson;
}

}  // namespace simpleks
