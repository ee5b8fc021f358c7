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
};

}  // namespace simpleks
