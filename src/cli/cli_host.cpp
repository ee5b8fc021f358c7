#include "cli/cli_host.h"

#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>

#include "base/command_boundary.h"
#include "base/version.h"
#include "cli/cli_input.h"
#include "cli/cli_options.h"
#include "cli/model_commands.h"
#include "cli/table_commands.h"
#include "cli/terminal_progress.h"
#include "solver/memory_window.h"
#include "solver/solve_command.h"
#include "store/task_file.h"
#include "teaching/lesson.h"
#include "teaching/method_lesson.h"
#include "teaching/what_if_lesson.h"

namespace simpleks {
namespace {

// The exit status of the result shown.
int ExitStatusOf(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Optimum: return kExitReport;
    case SolveOutcome::NoFeasibleSolution: return kExitNoFeasibleSolution;
    case SolveOutcome::Unbounded: return kExitUnbounded;
    case SolveOutcome::InfeasibleOrUnbounded: return kExitInfeasibleOrUnbounded;
    case SolveOutcome::PassLimit:
    case SolveOutcome::Stopped:
    case SolveOutcome::Fault: break;
  }
  return kExitStopped;
}

// Messages go to stderr, each "\r" as a line break.
class CliWindow : public MemoryWindow {
 public:
  CliWindow(std::ostream& err, TerminalProgress* progress) : err_(err), progress_(progress) {}
  void ShowMessage(MessageKind kind, std::string_view text) override {
    MemoryWindow::ShowMessage(kind, text);
    if (progress_) progress_->Clear();
    std::string shown(text);
    for (char& c : shown)
      if (c == '\r') c = '\n';
    err_ << shown << '\n';
  }

 private:
  std::ostream& err_;
  TerminalProgress* progress_;
};

void PrintLines(std::ostream& out, const std::string& text) {
  for (const std::string& line : LinesOf(text)) out << line << '\n';
}

// The task file named (or standard input), or nothing after saying why.
std::optional<TaskFields> ReadTaskFields(std::optional<std::string_view> file, std::istream& in,
                                         std::ostream& err) {
  std::optional<std::string> bytes = ReadTaskInput(file, in, err);
  if (!bytes) return std::nullopt;
  TaskFileRead read = ReadWholeTaskFile(*bytes);
  if (!read.refusal.empty()) {
    err << "simpleks-cli: " << InputName(file) << " nije procitan: " << read.refusal << "\n";
    return std::nullopt;
  }
  if (!read.well_formed) {
    const std::string name = ReadsStandardInput(file) ? kStandardInputName : std::string(*file);
    err << "simpleks-cli: '" << name
        << "' nije fajl zadatka (fale redovi edit1, memo1, memo2, edit2 ili funkcija cilja)\n";
    return std::nullopt;
  }
  return std::move(read.fields);
}

// The report's two fields under their captions, then the verdict when one
// is given.
void PrintReport(std::ostream& out, const CliWindow& window,
                 const std::vector<std::string>* verdict) {
  out << kMemo4Caption << '\n';
  PrintLines(out, window.Text(Field::Memo4));
  out << kEdit4Caption << '\n';
  out << window.Text(Field::Edit4) << '\n';
  if (verdict)
    for (const std::string& line : *verdict) out << line << '\n';
}

// Solves the task on the window and prints the three fields, with the steps,
// the explanation and the analysis asked for. Returns the exit status.
int SolveAndPrint(CliWindow& window, const CliOptions& o, std::ostream& out,
                  TerminalProgress* progress) {
  // The extended model stands before the steps; with --steps it is printed
  // with the first page, and every page as its pass ends, so that no page is
  // held however long the run.
  bool steps_begun = false;
  auto begin_output = [&] {
    if (steps_begun) return;
    steps_begun = true;
    if (progress) progress->Clear();
    out << kMemo3Caption << '\n';
    PrintLines(out, window.Text(Field::Memo3));
    if (o.steps) out << "Koraci simpleks metode:\n";
  };
  LessonOptions options{.exact_only = o.exact,
                        .decimal_steps = o.steps && !o.exact,
                        .fraction_steps = o.steps && o.exact,
                        .explain = o.explain,
                        .analysis = o.sensitivity,
                        .write_page = {}};
  if (o.steps) {
    options.write_page = [&](const StepPage& page) {
      begin_output();
      if (progress) progress->Clear();
      for (const std::string& line : PageLines(page)) out << line << '\n';
    };
  }
  std::optional<ScopedRunControl> control;
  if (progress) control.emplace(*progress);
  const Lesson lesson = RunLesson(window, options);
  control.reset();
  if (progress) progress->Clear();
  const StepModel& shown_steps = o.exact ? lesson.fractions : lesson.decimal;

  const bool no_pages = !steps_begun;
  begin_output();
  if (o.steps) {
    // Left: the page of a pass that a fault cut short.
    if (no_pages && shown_steps.pages.empty())
      out << "(racunanje je prekinuto prije prvog koraka)\n";
    for (const std::string& line : StepLines(shown_steps)) out << line << '\n';
  }
  PrintReport(out, window, o.explain ? &lesson.verdict : nullptr);
  if (o.sensitivity)
    for (const std::string& line : SensitivityLines(lesson.analysis)) out << line << '\n';
  return lesson.finished ? ExitStatusOf(lesson.result.outcome) : kExitStopped;
}

// Solves the task by the two-phase or the dual simplex method and prints
// the method's extended model, its pages as each pass ends, its report and,
// asked for, its verdict. Returns the exit status.
int SolveByMethodAndPrint(CliWindow& window, const CliOptions& o, std::ostream& out,
                          TerminalProgress* progress) {
  bool begun = false;
  auto begin_output = [&] {
    if (begun) return;
    begun = true;
    if (progress) progress->Clear();
    out << kMemo3Caption << '\n';
    PrintLines(out, window.Text(Field::Memo3));
    if (o.steps) out << "Koraci: " << MethodTitle(o.method) << '\n';
  };
  MethodLessonOptions options{.fraction_steps = o.steps && o.exact,
                              .decimal_steps = o.steps && !o.exact,
                              .explain = o.explain,
                              .write_page = {},
                              .write_decimals = !o.exact};
  if (o.steps) {
    options.write_page = [&](const StepPage& page) {
      begin_output();
      for (const std::string& line : PageLines(page)) out << line << '\n';
    };
  }
  std::optional<ScopedRunControl> control;
  if (progress) control.emplace(*progress);
  const MethodLesson lesson = RunMethodLesson(window, o.method, options);
  control.reset();
  begin_output();
  for (const std::string& line : StepLines(o.exact ? lesson.fractions : lesson.decimals))
    out << line << '\n';
  PrintReport(out, window, o.explain ? &lesson.verdict : nullptr);
  return lesson.finished && lesson.ran ? ExitStatusOf(lesson.result.outcome) : kExitStopped;
}

// What if: the task solved, then each change, the run going on from the
// last tableau; prints the changed task, the pages asked for, the new
// optimum and, asked for, how it compares with the changed task solved
// from the start. Returns the exit status.
int WhatIfAndPrint(CliWindow& window, const CliOptions& o, std::ostream& out, std::ostream& err) {
  WhatIfOptions options{.changes = o.changes, .decimals = !o.exact, .write_page = {}};
  bool begun = false;
  if (o.steps) {
    options.write_page = [&](const StepPage& page) {
      if (!begun) out << "Koraci poslije izmjene:\n";
      begun = true;
      for (const std::string& line : PageLines(page)) out << line << '\n';
    };
  }
  WhatIfResult result;
  const bool finished = RunCommand(window, [&] { result = RunWhatIf(window, options); });
  if (!finished) return kExitStopped;
  if (!result.refusal.empty()) {
    err << result.refusal << '\n';
    return kExitStopped;
  }
  out << "Izmijenjeni zadatak:\n";
  for (const std::string& line : result.changed.constraints) out << line << '\n';
  out << result.changed.objective << '\n';
  out << kMemo4Caption << '\n';
  for (const std::string& line : result.report) out << line << '\n';
  out << kEdit4Caption << '\n' << result.extreme_value << '\n';
  if (!result.message.empty()) err << result.message << '\n';
  if (o.explain)
    for (const std::string& line : result.comparison) out << line << '\n';
  return ExitStatusOf(result.outcome);
}

}  // namespace

int RunCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
           std::ostream& err, TerminalProgress* progress) {
  std::variant<CliOptions, int> parsed = ParseArguments(args, out, err);
  if (const int* exit = std::get_if<int>(&parsed)) return *exit;
  const CliOptions& o = std::get<CliOptions>(parsed);
  if (o.import_file) return ImportCommand(*o.import_file, o.output, out, err);
  if (o.transport_file || o.assignment_file) {
    TableCommandOptions table{
        .kind = o.transport_file ? TableKind::Transport : TableKind::Assignment,
        .file = o.transport_file ? o.transport_file : o.assignment_file,
        .maximize = std::nullopt,
        .steps = o.steps,
        .method = o.method_name ? *InitialMethodOf(*o.method_name) : InitialMethod::NorthWest};
    if (o.sense_given) table.maximize = o.sense == Sense::Max;
    return TableCommand(table, in, out, err);
  }

  const std::optional<TaskFields> task = ReadTaskFields(o.file, in, err);
  if (!task) return kExitUsage;
  CliWindow window(err, progress);
  window.SetSense(o.sense);
  window.SetText(Field::Edit1, task->task_number);
  window.SetText(Field::Memo1, JoinLines(task->constraints));
  window.SetText(Field::Edit2, task->objective);
  if (o.write_lp) return WriteLpCommand(window, o.output, out, err);
  if (!o.changes.empty()) return WhatIfAndPrint(window, o, out, err);
  if (o.method != Method::BigM) return SolveByMethodAndPrint(window, o, out, progress);
  return SolveAndPrint(window, o, out, progress);
}

}  // namespace simpleks
