// What the checks against GLPK share: a task solved as the program solves it.
#pragma once

#include <optional>

#include "solver/memory_window.h"
#include "solver/solve_command.h"

namespace simpleks::bench {

// The checked solve on the window; nothing when a fault ends it.
inline std::optional<SolveResult> SolveAsTheProgramDoes(MemoryWindow& window) {
  try {
    return RunSolveCommand(window, {});
  } catch (const SolverFault&) {
    return std::nullopt;
  }
}

}  // namespace simpleks::bench
