// The command-line host of the solver: argument handling, reading the task,
// and the printed report. Kept apart from main() so tests drive it directly.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace simpleks {

// The exit status follows how the run ended.
inline constexpr int kExitReport = 0;   // an optimum (or a file written)
inline constexpr int kExitStopped = 1;  // a message about the task, the pass limit, a fault
inline constexpr int kExitUsage = 2;    // bad arguments, a file that is no task file
inline constexpr int kExitNoFeasibleSolution = 3;  // a report with an artificial variable above 0
inline constexpr int kExitUnbounded = 4;
inline constexpr int kExitInfeasibleOrUnbounded = 5;

class TerminalProgress;

// `progress`, when given, is told every pass boundary of the solve run and
// cleared before a message or the output is written.
int RunCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
           std::ostream& err, TerminalProgress* progress = nullptr);

}  // namespace simpleks
