// Driving artificial variables out of a basis. An artificial variable still
// basic at the value 0 stands at a point of the task itself, but its basis
// is not one of the task's: a degenerate pivot on a non-zero entry of its
// row, in the lowest-numbered column of the task that has one, swaps it for
// that column at the same point. A row with no such entry is a combination
// of the other rows (redundant): its artificial variable stays, at 0, and
// the row is reported. The big-M method's analysis, the two-phase method
// and every later method that ends with artificial columns use this one
// rule, on the exact tableau.
#pragma once

#include <vector>

#include "solver/exact_state.h"
#include "solver/iteration.h"
#include "solver/pass_record.h"

namespace simpleks {

// One degenerate pivot of the drive-out: the artificial column that was
// basic in `row` left, and `column` entered.
struct ArtificialSwap {
  int row = 0;
  int artificial = 0;
  int column = 0;
};

struct DriveOutResult {
  std::vector<ArtificialSwap> swaps;  // in the order pivoted, by increasing row
  // Rows whose artificial variable stays basic at 0: no column of the task
  // has a non-zero entry there, so the row repeats the others.
  std::vector<int> redundant_rows;
  // Rows whose artificial variable is basic above 0, left as they are: the
  // point is no point of the task (it has no feasible solution).
  std::vector<int> positive_rows;
};

// The artificial columns of a big-M tableau: those whose cost carries M.
std::vector<bool> ArtificialColumns(const ExactState& state);

// Pivots every artificial variable basic at 0 out of `state`, row by row,
// as the header says. `artificial` flags the columns by number; the other
// columns are the task's. The point (the values of every variable) does
// not change; the basis may then not be optimal.
DriveOutResult DriveOutArtificials(ExactState& state, const std::vector<bool>& artificial);

struct TaskBasisResult {
  DriveOutResult drive_out;
  IterationEnd end = IterationEnd::Optimal;  // of the primal passes after it
};

// The drive-out, then primal passes of the exact method (its rules, its
// Bland switch and pass limit) in which no artificial column enters, until
// the basis is optimal for the state's costs. Started from an optimum of
// the big-M method whose artificial variables are all at 0, every pass is
// degenerate: the point stays, only the basis changes. `on_pass` is handed
// those passes, numbered from 1.
TaskBasisResult ReachOptimalTaskBasis(ExactState& state, Sense sense,
                                      const std::vector<bool>& artificial,
                                      const ExactPassFunction& on_pass = {});

}  // namespace simpleks
