/*
 * Carries a table task from its input bytes to the printed result. TableCommand reads and parses
 * the bytes and checks that the task is of the kind the options name before handing it to the
 * transport or the assignment branch. Both branches solve first and print afterwards: the recorded
 * pages if steps are asked for, then the summary. Last, they turn the way the run ended into the
 * exit status.
 */
#include "cli/table_commands.h"

#include <ostream>
#include <string>
#include <variant>

#include "cli/cli_host.h"
#include "cli/cli_input.h"
#include "transport/hungarian.h"
#include "transport/table_file.h"
#include "transport/table_pages.h"
#include "transport/transport_method.h"

namespace simpleks {
namespace {

void Print(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << line << '\n';
}

int TransportCommand(const TableTask& task, const TableCommandOptions& o, std::ostream& out) {
  const TransportRun run = SolveTransport(task, o.method);
  if (o.steps)
    for (const TransportStep& step : run.steps) Print(out, PageLines(TransportPage(run, step)));
  Print(out, TransportSummary(run));
  switch (run.end) {
    case TransportEnd::Optimum: return kExitReport;
    case TransportEnd::NoFeasibleSolution: return kExitNoFeasibleSolution;
    // Both ends fall through to kExitStopped; the summary is already printed by then.
    case TransportEnd::Limit:
    case TransportEnd::Stopped: break;
  }
  return kExitStopped;
}

int AssignmentCommand(const TableTask& task, const TableCommandOptions& o, std::ostream& out) {
  const AssignmentRun run = SolveAssignment(task);
  if (o.steps)
    for (const AssignmentStep& step : run.steps) Print(out, PageLines(AssignmentPage(run, step)));
  Print(out, AssignmentSummary(run));
  switch (run.end) {
    case AssignmentEnd::Optimum: return kExitReport;
    case AssignmentEnd::NoFeasibleSolution: return kExitNoFeasibleSolution;
    case AssignmentEnd::Limit:
    case AssignmentEnd::Stopped: break;
  }
  return kExitStopped;
}

}  // namespace

// The match is exact, letter case included; an unknown name gives nullopt and is left to the
// caller to answer.
std::optional<InitialMethod> InitialMethodOf(std::string_view name) {
  if (name == "sjeverozapadni") return InitialMethod::NorthWest;
  if (name == "najmanji") return InitialMethod::LeastCost;
  if (name == "vogel") return InitialMethod::Vogel;
  return std::nullopt;
}

int TableCommand(const TableCommandOptions& o, std::istream& in, std::ostream& out,
                 std::ostream& err) {
  const std::optional<std::string> bytes = ReadTaskInput(o.file, in, err);
  if (!bytes) return kExitUsage;
  auto read = ReadTableFile(*bytes);
  if (const auto* refusal = std::get_if<TableFileRefusal>(&read)) {
    err << "simpleks-cli: " << InputName(o.file) << " nije procitan: " << RefusalText(*refusal)
        << "\n";
    return kExitUsage;
  }
  TableTask& task = std::get<TableTask>(read);
  // A task of the other kind is refused rather than solved by its own method, and the message
  // names the option that takes it.
  if (task.kind != o.kind) {
    err << "simpleks-cli: " << InputName(o.file)
        << (task.kind == TableKind::Assignment
                ? " je zadatak rasporedjivanja; rjesava ga --assignment\n"
                : " je transportni zadatak; rjesava ga --transport\n");
    return kExitUsage;
  }
  // Set before the solve, and only when given: an empty option keeps the direction read from the
  // file, while an explicit false still overrides a true.
  if (o.maximize) task.maximize = *o.maximize;
  return task.kind == TableKind::Transport ? TransportCommand(task, o, out)
                                           : AssignmentCommand(task, o, out);
}

}  // namespace simpleks
