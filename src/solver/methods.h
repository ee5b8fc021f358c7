// The simplex methods a task can be solved by for teaching, beside the
// big-M run of the main window: the two-phase method and the dual simplex
// method, each run exactly from the task as written, and what they say.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/exact_check.h"
#include "solver/pass_record.h"
#include "solver/solver_window.h"

namespace simpleks {

enum class Method { BigM, TwoPhase, DualSimplex };

// The window's name: "M-metoda", "Dvofazna metoda", "Dualna simpleks metoda".
const char* MethodTitle(Method method);
// The command line's name: "big-m", "two-phase", "dual-simplex".
const char* MethodOption(Method method);
std::optional<Method> MethodOfOption(std::string_view option);

// What the run of one method left: how it ended, and the report of its
// final basis in the main window's format when it ended in an optimum.
struct MethodResult {
  IterationEnd end = IterationEnd::Optimal;
  SolveOutcome outcome = SolveOutcome::Stopped;
  std::vector<std::string> model_lines;  // the method's extended model
  ExactState state;                      // its last tableau
  // The report of the final basis over the method's model, by row.
  std::vector<std::uint8_t> basis;
  std::vector<Rational> values;
  std::vector<BigMValue> costs;  // by column of the model
  int column_count = 0;
  // The message that says how a run without an optimum ended.
  std::string message;
};

// Runs the two-phase or the dual simplex method from the task's start
// (`task_start`, the big-M extended model's tableau, whose first
// `decisions` columns are the decision variables; `model_lines` its text),
// every pass handed to `on_pass`.
MethodResult RunMethod(Method method, const ExactState& task_start, int decisions,
                       const std::vector<std::string>& model_lines, Sense sense,
                       const ExactPassFunction& on_pass = {});

// The lines of the method's extended model: the big-M model's
// (`model_lines`) for the two-phase method, its own for the dual simplex
// method.
std::vector<std::string> MethodModelLines(Method method, const ExactState& task_start,
                                          int decisions,
                                          const std::vector<std::string>& model_lines);

// The report of an optimum in Memo4 and Edit4, as the main window writes it.
void WriteMethodReport(const MethodResult& result, Sense sense, SolverWindow& window);

// The sentences the methods' ends are told in, on their last page and as
// their message.
std::string NotDualFeasibleSentence(const std::string& column, Sense sense);
std::string RowCannotBeSatisfiedSentence(int row, const std::string& variable);
std::string PhaseOneInfeasibleSentence(const std::vector<std::string>& artificial_values);

}  // namespace simpleks
