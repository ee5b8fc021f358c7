#include "solver/exact_check.h"

#include <optional>
#include <vector>

#include "solver/exact_basis.h"
#include "solver/iteration.h"
#include "solver/report.h"

namespace simpleks {
namespace {

// Discards messages: the exact run shows nothing itself.
class SilentSink : public MessageSink {
 public:
  void ShowMessage(MessageKind, std::string_view) override {}
};

template <typename State>
SolveOutcome Outcome(const State& state, IterationEnd end) {
  switch (end) {
    case IterationEnd::Optimal:
      return ArtificialStaysPositive(state) ? SolveOutcome::NoFeasibleSolution
                                            : SolveOutcome::Optimum;
    case IterationEnd::Unbounded: return SolveOutcome::Unbounded;
    case IterationEnd::InfeasibleOrUnbounded: return SolveOutcome::InfeasibleOrUnbounded;
    case IterationEnd::PassLimit: return SolveOutcome::PassLimit;
    case IterationEnd::PivotFailed: break;
  }
  return SolveOutcome::Stopped;
}

}  // namespace

SolveOutcome OutcomeOf(const SolverState& state, IterationEnd end) { return Outcome(state, end); }

ExactRun RunExactMethod(const ExactState& start, Sense sense, ExactIterationObserver* observer) {
  ExactRun run;
  run.state = start;
  for (const Rational& rhs : run.state.Rhs) {
    if (sgn(rhs) < 0) {
      run.outcome = SolveOutcome::Stopped;
      return run;
    }
  }
  SilentSink sink;
  run.outcome = Outcome(run.state, Iterate(run.state, sense, sink, observer));
  return run;
}

namespace {

// Whether `exact` lies exactly halfway between two 5-decimal texts. Only
// there may the nearest float round to either side and still be right.
bool IsHalfway(const Rational& exact) {
  const Rational doubled_scaled = abs(exact) * 200000;
  return doubled_scaled.get_den() == 1 && mpz_odd_p(doubled_scaled.get_num_mpz_t()) != 0;
}

// Whether `printed`, a text the report prints for a 32-bit value, is the
// text the report prints for the exact value. A student checks the result
// digit by digit against the textbook, so a last digit off by one is a
// wrong answer however small the error. A value exactly halfway between two
// texts may print either; a negative zero printed for an exact 0 is wrong.
bool PrintsExactly(const std::string& printed, const Rational& exact) {
  if (printed == TrimmedNumberText(exact)) return true;
  if (!IsHalfway(exact)) return false;
  // Moved a tenth of a printed unit toward 0, the value rounds to the other text.
  const Rational nudge(sgn(exact), 1000000);
  return printed == TrimmedNumberText(Rational(exact - nudge));
}

}  // namespace

// The report of a final basis is the optimum the exact method would report
// for the same basis when that basis, solved exactly from the task's own
// numbers, is feasible (no basic value below 0) and optimal (no reduced
// cost that would let a column enter): both are facts of the basis alone,
// not of the pivots that reached it, so the 32-bit rounding on the way
// cannot have made them up. What rounding can still spoil is the values
// the report prints from the 32-bit tableau, so each printed text is
// compared with the text of its exact value.
bool ReportStands(const ExactState& start, const SolverState& final32, Sense sense) {
  std::optional<BasisSolution> solution = SolveFinalBasis(start, final32.Basis);
  if (!solution || !FeasibleAndOptimal(*solution, sense)) return false;

  Rational ordinary_value = 0;
  for (int i = 0; i < final32.RowCount; ++i) {
    const Rational& exact = solution->values[i];
    // A basic value in Memo4, and an M-term's factor in Edit4.
    if (!PrintsExactly(TrimmedNumberText(final32.Rhs[i]), exact)) return false;
    const int column = final32.Basis[i];
    const int m = MSign(CostOf(final32.Costs, column));
    if (m != MSign(CostOf(start.Costs, column))) return false;
    if (m != 0) {
      // An artificial variable is above 0 in both arithmetics or in neither.
      if ((final32.Rhs[i] != 0.0f) != (sgn(exact) != 0)) return false;
    } else {
      ordinary_value += CostOf(start.Costs, column).real * exact;
    }
  }
  return PrintsExactly(TrimmedNumberText(ExtremeValue(final32)), ordinary_value);
}

}  // namespace simpleks
