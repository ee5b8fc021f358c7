// The dual problem of a task, which depends on the task alone, not on any
// basis: written for every task that reads, with the table of how each
// part of it comes from the task, and, when the task has no optimum, why
// the dual has none either.
#pragma once

#include <string>
#include <vector>

#include "solver/exact_check.h"
#include "solver/exact_state.h"
#include "solver/solver_window.h"
#include "teaching/analysis_table.h"

namespace simpleks {

// "min G=...", "uz ogranicenja:", each dual constraint with the variable
// it comes from, then the signs of the dual variables.
std::vector<std::string> DualProblemLines(const ExactState& start, int decisions, Sense sense);

// How the dual is built: row i and its relation give yi and its sign;
// variable xj >= 0 gives dual constraint j and its relation.
AnalysisTable DualConstruction(const ExactState& start, int decisions, Sense sense,
                               const std::vector<std::string>& constraints);

// Why the dual has no optimum when the task ends with `outcome` (not an
// optimum): an unbounded task's dual has no feasible solution (and the
// dual constraint that cannot hold on its own is named), an infeasible
// task's dual is infeasible or unbounded.
std::vector<std::string> WhyDualHasNoOptimum(SolveOutcome outcome, const ExactState& start,
                                             int decisions, Sense sense);

// Where the textbook reads yi off a final tableau: the zj of row i's slack
// column (a "<=" row), of its surplus column with the sign changed (">="),
// or of its artificial column ("="). The extension numbers these columns
// row by row after the decision variables.
struct DualColumn {
  int column = 0;
  int sign = 1;  // yi = sign * zj
};
DualColumn DualColumnOf(const std::vector<RelationKind>& relations, int decisions, int row);

// "y1 = z3 = 3/4: zj kolone dopunske promjenljive X3 (ogranicenje 1 tipa <=)."
std::string DualReadSentence(int row, RelationKind relation, const DualColumn& at,
                             const std::string& y_text);

}  // namespace simpleks
