// The working state of the exact method: the same tableau as SolverState,
// held in rationals, with every cost and reduced cost a big-M pair.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/exact_number.h"
#include "solver/solver_state.h"

namespace simpleks {

struct ExactState {
  using Number = Rational;
  using Ratio = Rational;
  using Cost = BigMValue;

  std::int32_t RowCount = 0;
  std::int32_t ColumnCount = 0;
  std::vector<std::uint8_t> Basis;
  std::vector<BigMValue> ExtraCosts;
  std::vector<Rational> Rhs;
  BasicTableau<Rational> Matrix;
  std::vector<BigMValue> Costs;
  std::int32_t EnteringColumn = 0;
  std::int32_t LeavingRow = 0;
  BigMValue BestDelta;
  bool PivotFailed = false;
};

}  // namespace simpleks
