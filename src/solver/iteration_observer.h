// A window onto the iteration, pass by pass, for hosts that show the steps.
// Every call reports what the solving code itself computed or decided; with
// no observer the iteration runs exactly as it does with one.
#pragma once

#include "solver/solver_state.h"

namespace simpleks {

// How one pass chooses its column and row: the largest improvement and the
// smallest ratio, or Bland's rule after a long run of degenerate passes.
enum class PassRule { Normal, Bland };

// Why a row took no part in the ratio test.
enum class RowSkip { EntryNotPositive, RhsNegative };

// How the iteration ended.
enum class IterationEnd { Optimal, Unbounded, InfeasibleOrUnbounded, PassLimit, PivotFailed };

class IterationObserver {
 public:
  virtual ~IterationObserver() = default;
  // The tableau as the pass finds it; `pass` counts from 1.
  virtual void PassStarted(const SolverState& /*state*/, int /*pass*/, PassRule /*rule*/) {}
  // The reduced cost of a non-basic column, as stored for the comparison.
  virtual void ReducedCost(const SolverState& /*state*/, int /*column*/, float /*reduced_cost*/) {}
  // EnteringColumn and BestDelta are set.
  virtual void EnteringChosen(const SolverState& /*state*/) {}
  virtual void RowSkipped(const SolverState& /*state*/, int /*row*/, RowSkip /*why*/) {}
  virtual void RatioComputed(const SolverState& /*state*/, int /*row*/, float /*ratio*/) {}
  // LeavingRow is set.
  virtual void LeavingChosen(const SolverState& /*state*/) {}
  // Before the elimination, with the pivot element.
  virtual void PivotStarting(const SolverState& /*state*/, float /*pivot_element*/) {}
  virtual void Ended(const SolverState& /*state*/, IterationEnd /*end*/) {}
};

}  // namespace simpleks
