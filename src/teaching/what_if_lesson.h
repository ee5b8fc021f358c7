// What if, for the views: the task solved exactly, then each change in the
// order given, the run going on from the last tableau (what_if.h), its pages
// written as each pass ends, and the new optimum beside the changed task
// solved from the start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "solver/solve_command.h"
#include "solver/what_if.h"
#include "teaching/step_model.h"

namespace simpleks {

struct WhatIfOptions {
  std::vector<TaskChange> changes;  // in order
  bool decimals = false;            // the pages' numbers
  std::function<void(const StepPage&)> write_page;
};

struct WhatIfResult {
  // The run did not get to the changes: a message says why.
  std::string refusal;
  TaskTexts changed;  // the changed task as typed
  SolveOutcome outcome = SolveOutcome::Stopped;
  std::vector<std::string> report;  // of the new optimum, as the main window writes it
  std::string extreme_value;
  std::string message;                  // of a run without an optimum
  Rational value;                       // of the new optimum
  std::vector<std::string> comparison;  // the changed task solved from the start
};

// Reads the task on `window`'s fields, solves it and makes the changes.
WhatIfResult RunWhatIf(const SolverWindow& window, const WhatIfOptions& options);

}  // namespace simpleks
