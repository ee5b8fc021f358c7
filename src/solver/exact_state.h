// The working state of the exact method: the same tableau as SolverState,
// held in rationals, with every cost and reduced cost a big-M pair.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/exact_number.h"
#include "solver/solver_state.h"

namespace simpleks {

struct ExactState : SimplexTableau<Rational, BigMValue> {
  using Ratio = Rational;

  // The number of each column's variable (X1 is 1), for a tableau that left
  // columns out (phase 2 of the two-phase method); empty when column j is
  // X(j+1).
  std::vector<int> ColumnNumbers;
  // By column, the artificial variables of phase 1, whose costs there are
  // ordinary numbers; empty in every other tableau, where an artificial
  // column is told by its share of M.
  std::vector<bool> PhaseOneArtificial;
};

}  // namespace simpleks
