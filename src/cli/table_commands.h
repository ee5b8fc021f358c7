// The command-line host's transportation and assignment commands: the task
// file read, the table method run, its pages (with --steps) and its result
// printed.
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "transport/transport_steps.h"

namespace simpleks {

struct TableCommandOptions {
  TableKind kind = TableKind::Transport;
  std::optional<std::string_view> file;
  std::optional<bool> maximize;  // --max or --min over the file's first line
  bool steps = false;
  InitialMethod method = InitialMethod::NorthWest;  // --method
};

// "sjeverozapadni", "najmanji", "vogel": the names --method takes.
std::optional<InitialMethod> InitialMethodOf(std::string_view name);

// Exit status 0 with an optimum, 3 when only a forbidden route meets the
// task, 1 at the improvement limit, 2 for a file that is no such task.
int TableCommand(const TableCommandOptions& options, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace simpleks
