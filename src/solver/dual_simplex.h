// The dual simplex method, in exact arithmetic on the task's numbers as
// written: its starting tableau (every >= row multiplied by -1, every = row
// written as two inequalities, one slack per row, the slack basis with the
// right-hand sides as they are) and its passes, each handed over as a pass
// record like the big-M run's.
#pragma once

#include <string>
#include <vector>

#include "solver/pass_record.h"
#include "solver/solver_window.h"

namespace simpleks {

// One row of the method's model, before its slack: the row's coefficients
// over the decision columns, its right-hand side, and the task's row it
// comes from.
struct DualRow {
  std::vector<Rational> coefficients;
  Rational rhs;
  int task_row = 0;
  bool negated = false;  // a >= row, or the second half of an = row
};

// The rows of the method's model from the task's starting tableau, whose
// first `decisions` columns are the decision variables.
std::vector<DualRow> DualSimplexRows(const ExactState& task_start, int decisions);

// The starting tableau: the rows with a slack each (X(decisions+1) on), the
// task's costs on the decision columns, the slack basis.
ExactState DualSimplexStart(const ExactState& task_start, int decisions);

// The lines of the method's extended model, as the main window writes an
// extended line: "-x1-x2+X3=-4".
std::vector<std::string> DualSimplexModelLines(const std::vector<DualRow>& rows, int decisions);

// The terms of a written row over the decision columns: "-3x1-x2+0.5x3";
// "0x1" when every coefficient is 0, which still reads as a row.
std::string WrittenTerms(const std::vector<Rational>& coefficients);

// The first non-basic column whose reduced cost lets it improve F (positive
// for max, negative for min), or -1 when the tableau is dual feasible.
int FirstDualInfeasibleColumn(const ExactState& state, Sense sense);

// The passes from `state` until every right-hand side is at least 0
// (Optimal), a row with a negative right-hand side has no negative entry
// (Infeasible), or the pass limit. A start that is not dual feasible ends
// at its first pass (NotDualFeasible), with no pivot.
IterationEnd RunDualSimplex(ExactState& state, Sense sense, const ExactPassFunction& on_pass = {},
                            PassPhase phase = PassPhase::DualSimplex);

}  // namespace simpleks
