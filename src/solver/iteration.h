// The simplex iteration on a dense tableau: choose the entering column,
// choose the leaving row, pivot, until no column improves the objective for
// the selected sense. The rules are written once, in iteration_rules.h, and
// run in both arithmetics: the 32-bit one of the tableau (SolverState) and the
// exact one (ExactState).
#pragma once

#include <vector>

#include "solver/pass_record.h"
#include "solver/solver_state.h"
#include "solver/solver_window.h"

namespace simpleks {

// Sets BestDelta (0 when no column qualifies) and, when one does,
// EnteringColumn; notes every reduced cost compared in `record`, if given.
void ChooseEnteringColumn(SolverState& state, Sense sense, PassRule rule = PassRule::Normal,
                          FloatPassRecord* record = nullptr);
// Sets LeavingRow by the minimum-ratio rule and returns true, or returns
// false when no row qualifies; notes every row in `record`, if given.
bool ChooseLeavingRow(SolverState& state, PassRule rule = PassRule::Normal,
                      FloatPassRecord* record = nullptr);
// Eliminates the entering column from every other row, then normalises the
// pivot row. The pivot element is positive: only a row with a positive
// entry in the entering column leaves.
void Pivot(SolverState& state);

// The loop, handing every pass to `on_pass` when given. The exact one works
// on a fraction-free copy of the tableau and leaves the final tableau in
// `state`. Returns how it ended; the caller shows the message of an end
// other than Optimal (EndMessage).
IterationEnd Iterate(SolverState& state, Sense sense, const FloatPassFunction& on_pass = {});
IterationEnd Iterate(ExactState& state, Sense sense, const ExactPassFunction& on_pass = {});
// The exact loop in which no column flagged in `barred` enters (by column
// number; an empty list bars none).
IterationEnd IterateBarring(ExactState& state, Sense sense, const std::vector<bool>& barred,
                            const ExactPassFunction& on_pass = {});

// The message that tells the user how a run without a report ended; null for
// Optimal.
const char* EndMessage(IterationEnd end);

// +1 for a cost that carries +M (an artificial column of a min task), -1 for
// -M, 0 for an ordinary cost.
int MSign(float cost);
int MSign(const BigMValue& cost);

// Signs in each arithmetic; a negative zero is neither below nor above 0.
inline bool IsPositive(float value) { return value > 0.0f; }
inline bool IsNegative(float value) { return value < 0.0f; }
inline bool IsZero(float value) { return value == 0.0f; }
inline bool IsZero(const Rational& value) { return sgn(value) == 0; }
inline bool IsPositive(const mpz_class& value) { return sgn(value) > 0; }
inline bool IsNegative(const mpz_class& value) { return sgn(value) < 0; }
inline bool IsZero(const mpz_class& value) { return sgn(value) == 0; }
inline bool IsPositive(const BigMValue& value) { return Sign(value) > 0; }
inline bool IsNegative(const BigMValue& value) { return Sign(value) < 0; }
inline bool IsZero(const BigMValue& value) { return value.IsZero(); }

// The cost of `column`; a column past the end of Costs (an objective that
// names fewer columns than the model has) costs nothing.
template <typename Cost>
const Cost& CostOf(const std::vector<Cost>& costs, int column) {
  static const Cost kNoCost{};
  return column < static_cast<int>(costs.size()) ? costs[column] : kNoCost;
}

// Whether an artificial variable with a value other than 0 is still basic.
template <typename State>
bool ArtificialStaysPositive(const State& state) {
  for (int i = 0; i < state.RowCount; ++i)
    if (MSign(CostOf(state.Costs, state.Basis[i])) != 0 && !IsZero(state.Rhs[i])) return true;
  return false;
}

}  // namespace simpleks
