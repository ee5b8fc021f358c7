// A window onto the iteration, pass by pass, for hosts that show the steps.
// Every call reports what the solving code itself computed or decided; with
// no observer the iteration runs exactly as it does with one. The same calls
// come from the 32-bit method (SolverState: floats) and from the exact
// method (ExactState: rationals, with costs as big-M pairs).
#pragma once

#include <cstddef>
#include <functional>

#include "solver/exact_state.h"
#include "solver/solver_state.h"

namespace simpleks {

// How one pass chooses its column and row: the largest improvement and the
// smallest ratio, or Bland's rule after a long run of degenerate passes.
enum class PassRule { Normal, Bland };

// Why a row took no part in the ratio test.
enum class RowSkip { EntryNotPositive, RhsNegative };

// How the iteration ended.
enum class IterationEnd { Optimal, Unbounded, InfeasibleOrUnbounded, PassLimit, PivotFailed };

// What an observer does with the tableau of a pass. The exact method works
// on a tableau of its own and writes it out as rationals (a gcd for every
// cell) only for a pass whose tableau is read there and then; a host that
// keeps the last passes of a long run reads each only once the run is over,
// if at all, and a host that only explains the end reads none but the last.
enum class TableauUse {
  Read,  // the calls of the pass read the tableau's cells
  Keep,  // the pass's tableau is kept (KeepTableau) to be read later
  None,  // only the end's tableau is read
};

template <typename State>
class BasicIterationObserver {
 public:
  using Number = typename State::Number;
  using Ratio = typename State::Ratio;
  using Cost = typename State::Cost;

  virtual ~BasicIterationObserver() = default;
  // Asked before each pass. Unless it is Read, the calls of the pass up to
  // Ended see Basis, EnteringColumn, LeavingRow and BestDelta as they are,
  // but Matrix and Rhs perhaps as an earlier pass left them. Ended always
  // sees the whole state.
  virtual TableauUse UseOfTableau(int /*pass*/) { return TableauUse::Read; }
  // Before PassStarted of a pass kept: `tableau` gives the state the pass
  // starts from, as often as it is called; `bytes` is about what it holds.
  virtual void KeepTableau(std::function<State()> /*tableau*/, std::size_t /*bytes*/) {}
  // The tableau as the pass finds it; `pass` counts from 1.
  virtual void PassStarted(const State& /*state*/, int /*pass*/, PassRule /*rule*/) {}
  // The reduced cost of a non-basic column, as stored for the comparison.
  virtual void ReducedCost(const State& /*state*/, int /*column*/, const Cost& /*reduced_cost*/) {}
  // EnteringColumn and BestDelta are set.
  virtual void EnteringChosen(const State& /*state*/) {}
  virtual void RowSkipped(const State& /*state*/, int /*row*/, RowSkip /*why*/) {}
  virtual void RatioComputed(const State& /*state*/, int /*row*/, const Ratio& /*ratio*/) {}
  // LeavingRow is set.
  virtual void LeavingChosen(const State& /*state*/) {}
  // Before the elimination, with the pivot element.
  virtual void PivotStarting(const State& /*state*/, const Number& /*pivot_element*/) {}
  virtual void Ended(const State& /*state*/, IterationEnd /*end*/) {}
};

using IterationObserver = BasicIterationObserver<SolverState>;
using ExactIterationObserver = BasicIterationObserver<ExactState>;

}  // namespace simpleks
