// Shared by the solver tests: running the solve command on texts held in
// memory, and reading back what the window would show.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "base/command_boundary.h"
#include "solver/memory_window.h"
#include "solver/solve_command.h"

namespace simpleks::testing {

inline std::vector<std::string> MessageTexts(const MemoryWindow& window) {
  std::vector<std::string> texts;
  for (const auto& [kind, text] : window.Messages()) texts.push_back(text);
  return texts;
}

// Runs the solve command as the window does, faults caught at the boundary.
inline MemoryWindow Solve(const std::string& memo1, const std::string& edit2,
                          Sense sense = Sense::Max, const std::string& edit1 = "1") {
  MemoryWindow window(edit1, memo1, edit2, sense);
  RunCommand(window, [&] { RunSolveCommand(window, {}); });
  return window;
}

inline std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

}  // namespace simpleks::testing
