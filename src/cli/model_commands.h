// The command-line host's LP and MPS commands: a model imported as a task
// file, and a task written as an LP file. Output goes to standard output, or
// with -o to a new file: an existing file or link is never written over.
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "solver/solver_window.h"

namespace simpleks {

// Exit status 0 with the task file written, 2 when the model is refused.
int ImportCommand(std::string_view model_path, std::optional<std::string_view> output,
                  std::ostream& out, std::ostream& err);

// The window holds the task; exit status 0 with the LP file written, 1 when
// the task is refused with the solve command's message, 2 when the file
// cannot be written.
int WriteLpCommand(SolverWindow& window, std::optional<std::string_view> output, std::ostream& out,
                   std::ostream& err);

}  // namespace simpleks
