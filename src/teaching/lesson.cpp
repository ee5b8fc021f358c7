/*
 * Runs the solve command once while recorders listen to its passes, then gathers pages, messages,
 * window fields and explanations into one Lesson. Passes travel from the solver through a queue
 * into a recorder, which turns them into pages; messages travel through a wrapper round the window
 * that also keeps their texts. Everything after the run depends on order: the queues are emptied
 * before the models are taken, and notes are added before the explanation is written.
 */
#include "teaching/lesson.h"

#include "base/command_boundary.h"
#include "base/message_sink.h"
#include "solver/iteration.h"
#include "solver/messages.h"
#include "solver/report.h"
#include "teaching/dual_problem.h"
#include "teaching/kept_passes.h"
#include "teaching/optimal_face.h"
#include "teaching/step_recorder.h"
#include "teaching/step_texts.h"

namespace simpleks {
namespace {

// Passes every call on to the window and keeps the texts of the messages.
class MessageLog : public SolverWindow {
 public:
  explicit MessageLog(SolverWindow& window) : window_(window) {}
  std::string Text(Field field) const override { return window_.Text(field); }
  void SetText(Field field, std::string_view text) override { window_.SetText(field, text); }
  void Clear(Field field) override { window_.Clear(field); }
  int LineCount(Field field) const override { return window_.LineCount(field); }
  std::string Line(Field field, int index) const override { return window_.Line(field, index); }
  void AppendLine(Field field, std::string_view line) override { window_.AppendLine(field, line); }
  Sense SelectedSense() const override { return window_.SelectedSense(); }
  void ShowMessage(MessageKind kind, std::string_view text) override {
    // The text is recorded before it is passed on, so it is kept even if showing it fails.
    record_.ShowMessage(kind, text);
    window_.ShowMessage(kind, text);
  }
  std::vector<std::string> TakeMessages() { return record_.Take(); }

 private:
  SolverWindow& window_;
  MessageRecord record_;
};

// Whether the main window shows the exact values of an optimal basis the
// check certified (the 32-bit run's) while the exact run went on to
// another optimal basis of the same value.
bool ShowsAnotherBasis(const Lesson& lesson, const FractionStepRecorder& fractions) {
  // The bases are compared only when the exact run ended as optimal and has pages, because the
  // note goes onto the last of those pages.
  const auto& final = fractions.Final();
  return lesson.result.exact_replaced && lesson.result.exact_basis && final &&
         final->end == IterationEnd::Optimal && final->basis != lesson.result.basis &&
         !lesson.fractions.pages.empty();
}

void NoteAnotherBasis(StepModel& fractions) {
  // The list of pages must not be empty here; ShowsAnotherBasis checks that before this is called.
  StepPage& last = fractions.pages.back();
  last.lines.push_back(kAnotherBasisNote);
  last.reasons.push_back(kAnotherBasisNote);
}

// Whether the task has a second optimal point, from the exact solution of
// the basis shown; nothing without one.
std::optional<bool> SecondOptimalPoint(const SolveResult& result) {
  if (result.outcome != SolveOutcome::Optimum || !result.exact_task || !result.exact_basis)
    return std::nullopt;
  // The tableau is rebuilt from the starting one and the exact basis, so the answer is about the
  // basis shown, even when the exact run ended on another.
  const ExactState tableau = TableauOfBasis(result.exact_task->Start(), *result.exact_basis);
  // An artificial variable above 0 means the basis is no feasible point of the task itself, so the
  // question of a second optimal point gets no answer rather than "no".
  if (ArtificialStaysPositive(tableau)) return std::nullopt;
  return HasSecondOptimalPoint(tableau);
}

// The dual read off the exact run's final tableau, where the textbook
// reads it: zj = cj - (cj-zj) of each row's slack, surplus or artificial
// column.
std::vector<std::string> TableauDualLines(const FinalBasis<ExactState>& f, const ExactTask& task) {
  const std::vector<RelationKind>& relations = task.Start().Relations;
  std::vector<std::string> lines = {
      "Dualno rjesenje citamo iz zavrsne tabele: zj = cj - (cj-zj) kolone dopunske ili "
      "vjestacke promjenljive svakog ogranicenja."};
  std::vector<std::string> artificial;
  // An artificial variable is recognised by the M in its cost. One that is still basic brings M
  // into the zj values, so the student is told why the dual below may contain it.
  for (std::uint8_t column : f.basis)
    if (MSign(CostOf(f.costs, column)) != 0) artificial.push_back(VariableName(column));
  if (!artificial.empty())
    lines.push_back("U bazi je ostala vjestacka promjenljiva s vrijednoscu 0 (" + Join(artificial) +
                    "), pa zj ovih kolona sadrze M: to je dual ove baze metode velikog M. Dual "
                    "samog zadatka daje analiza osjetljivosti, za bazu bez vjestackih "
                    "promjenljivih u istoj tacki.");
  for (int i = 0; i < static_cast<int>(relations.size()); ++i) {
    const DualColumn at = DualColumnOf(relations, task.decision_variables, i);
    // Starts from cj and subtracts cj-zj, which leaves zj. A column without an entry among the
    // reduced costs counts as having difference 0, so zj = cj. For a slack with cj = 0 and cj-zj =
    // -3/4, z becomes 3/4.
    BigMValue z = CostOf(f.costs, at.column);
    if (auto d = f.reduced_costs.find(at.column); d != f.reduced_costs.end())
      SubtractMultiple(z, d->second, Rational(1));
    // The sign applies to both parts, the real one and the multiple of M, or a ">=" row would mix
    // a turned part with an unturned one.
    const BigMValue y(Rational(at.sign * z.real), Rational(at.sign * z.m));
    lines.push_back(DualReadSentence(i, relations[i], at, BigMText(y)));
  }
  return lines;
}

// "Tumacenje rezultata:" of the result shown, and of the exact run beside
// its fraction pages.
void Explain(Lesson& lesson, const LessonOptions& options, const DecimalStepRecorder& decimal,
             const FractionStepRecorder& fractions) {
  const bool exact_shown = options.exact_only || lesson.result.exact_replaced;
  const bool faulted = !lesson.finished;
  // A run that a message ended shows no result, whatever passes went before
  // it (a 32-bit result the exact check could not read).
  const bool stopped = lesson.finished && lesson.result.outcome == SolveOutcome::Stopped;
  if (stopped) {
    lesson.verdict =
        Explanation(std::optional<FinalBasis<SolverState>>(), lesson.sense, lesson.messages,
                    lesson.extreme_value, faulted, VerdictNumbers::Decimals);
  } else if (exact_shown && !options.exact_only && lesson.result.exact_basis) {
    // The basis shown, in its exact values.
    lesson.verdict = Explanation(
        std::optional(FinalOfBasis(lesson.result.exact_task->Start(), *lesson.result.exact_basis)),
        lesson.sense, lesson.messages, lesson.extreme_value, faulted, VerdictNumbers::Decimals);
  } else {
    // The fractions recorder explains the result when only the exact method ran, or when it
    // replaced the 32-bit result without giving an exact basis. Otherwise the 32-bit run's own
    // recorder does.
    lesson.verdict = exact_shown
                         ? fractions.Explanation(lesson.messages, lesson.extreme_value, faulted)
                         : decimal.Explanation(lesson.messages, lesson.extreme_value, faulted);
  }
  // Built whenever the exact run reached its end, even if the result shown is the 32-bit one,
  // because it accompanies the fraction pages.
  if (fractions.Finished()) {
    lesson.fraction_verdict = fractions.Explanation(lesson.messages, lesson.extreme_value, faulted,
                                                    VerdictNumbers::Fractions);
    lesson.fraction_values = fractions.ResultValues();
    const auto& final = fractions.Final();
    // The result values are empty without an optimum, so the dual is read only from an optimal
    // tableau, and `final` holds a value when it is dereferenced.
    if (!lesson.fraction_values.empty() && lesson.result.exact_task &&
        lesson.result.exact_task->decision_variables > 0)
      for (std::string& line : TableauDualLines(*final, *lesson.result.exact_task))
        lesson.fraction_verdict.push_back(std::move(line));
  }
  // The note on where the result came from goes last, after the dual lines, and is left out when a
  // fault or a message ended the run, since no result is shown then.
  if (exact_shown && lesson.finished && !stopped) {
    const char* note = options.exact_only ? kExactOnlyVerdict : kExactReplacedVerdict;
    lesson.verdict.push_back(note);
    if (!lesson.fraction_verdict.empty()) lesson.fraction_verdict.push_back(note);
  }
}

}  // namespace

bool Lesson::PathsDiffer() const {
  // Both runs must have pages before their paths can be compared. The qualified name is needed
  // because this member hides the free function of the same name.
  return !decimal.pages.empty() && HasExactRun() && simpleks::PathsDiffer(decimal, fractions);
}

Lesson RunLesson(SolverWindow& window, const LessonOptions& options) {
  Lesson lesson;
  lesson.sense = window.SelectedSense();
  DecimalStepRecorder decimal(lesson.sense, options.decimal_steps, options.write_page);
  FractionStepRecorder fractions(lesson.sense, options.fraction_steps, options.write_page);
  // The explanation needs the final basis, so the passes are watched for it even when their pages
  // are not wanted. With the exact method alone there is no 32-bit run to watch.
  const bool watch_decimal = !options.exact_only && (options.decimal_steps || options.explain);
  const bool watch_exact = options.fraction_steps || options.explain;
  // The queues hold references to the recorders, and the callbacks below hold references to the
  // queues, so all of them must live until the command returns.
  DecimalKeptPasses decimal_passes(decimal);
  FractionKeptPasses fraction_passes(fractions);
  SolveOptions solve;
  solve.exact_only = options.exact_only;
  solve.exact_pages = options.fraction_steps;
  if (watch_decimal)
    solve.on_float_pass = [&](const FloatPassRecord& record) { decimal_passes.Take(record); };
  if (watch_exact)
    solve.on_exact_pass = [&](const ExactPassRecord& record) { fraction_passes.Take(record); };
  MessageLog log(window);
  // If a fault escapes the command, the assignment does not happen and `lesson.result` keeps its
  // default values; the code below must cope with that.
  lesson.finished = RunCommand(log, [&] { lesson.result = RunSolveCommand(log, solve); });

  // The fields are read after the command, so the lesson holds what the window shows at the end of
  // the run.
  lesson.task_number = window.Text(Field::Edit1);
  lesson.constraints = window.Lines(Field::Memo1);
  lesson.objective = window.Text(Field::Edit2);
  // The count stays 0 unless a watched run reached its end.
  if (fractions.Finished() || decimal.Finished())
    lesson.decision_variables = lesson.result.decision_variables;
  for (const std::string& text : log.TakeMessages())
    if (text != kExactResultNote && text != msg::kNoFeasibleSolution)
      lesson.messages.push_back(text);
  lesson.report = window.Lines(Field::Memo4);
  lesson.extreme_value = window.Text(Field::Edit4);
  // A run stopped by a fault leaves its last passes kept, not played.
  decimal_passes.Flush();
  fraction_passes.Flush();
  lesson.decimal = decimal.TakeModel();
  lesson.fractions = fractions.TakeModel();

  // This has to follow the taking of the models, as both the test and the note use the pages now
  // held by the lesson.
  if (ShowsAnotherBasis(lesson, fractions)) NoteAnotherBasis(lesson.fractions);

  // The condition tests whether there is an answer, not what it is: a known "no" is passed on as
  // well. It comes before Explain, which asks the same recorder for its explanation.
  if (const std::optional<bool> second = SecondOptimalPoint(lesson.result)) {
    decimal.NoteSecondOptimalPoint(*second);
  }
  if (options.explain) Explain(lesson, options, decimal, fractions);
  // Uses the constraint texts read from the window above, and the result even when the run did not
  // finish.
  if (options.analysis)
    lesson.analysis = AnalyseResult(lesson.result, lesson.sense, lesson.constraints, &window);
  return lesson;
}

}  // namespace simpleks
