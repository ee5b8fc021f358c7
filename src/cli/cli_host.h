// The command-line host of the solver: argument handling, reading the task,
// and the printed report. Kept apart from main() so tests drive it directly.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace simpleks {

inline constexpr int kExitReport = 0;
inline constexpr int kExitStopped = 1;
inline constexpr int kExitUsage = 2;

int RunCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace simpleks
