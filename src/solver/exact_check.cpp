#include "solver/exact_check.h"

#include <optional>
#include <vector>

#include "solver/iteration.h"
#include "solver/report.h"

namespace simpleks {
namespace {

using Matrix = RationalMatrix;

// Discards messages: the exact run shows nothing itself.
class SilentSink : public MessageSink {
 public:
  void ShowMessage(MessageKind, std::string_view) override {}
};

// The basis of a final tableau solved exactly from the starting one: the
// value of every row's basic variable, and the reduced cost of every column.
struct BasisSolution {
  std::vector<Rational> values;          // by position in the basis, that is by row
  std::vector<BigMValue> reduced_costs;  // by column; 0 for basic columns
};

// How a basis splits for solving. A basic column with one nonzero entry (a
// slack, surplus or artificial column, or a decision column like one)
// settles its row at once; the rest form a smaller square system, the core.
struct BasisPartition {
  std::vector<bool> is_basic;       // by column
  std::vector<int> claimed_by;      // row -> position in basis, or -1
  std::vector<int> core_positions;  // positions in basis of the other columns
  std::vector<int> core_rows;       // the rows no single-entry column settles
};

// Nothing when the basis names a column twice, one past the tableau or an
// empty one.
std::optional<BasisPartition> PartitionBasis(const ExactState& start,
                                             const std::vector<std::uint8_t>& basis) {
  const int m = start.RowCount;
  BasisPartition split;
  split.is_basic.assign(start.ColumnCount, false);
  for (std::uint8_t column : basis) {
    if (column >= start.ColumnCount || split.is_basic[column]) return std::nullopt;
    split.is_basic[column] = true;
  }
  split.claimed_by.assign(m, -1);
  for (int position = 0; position < m; ++position) {
    const int column = basis[position];
    int row = -1;
    int nonzeros = 0;
    for (int i = 0; i < m && nonzeros < 2; ++i)
      if (sgn(start.Matrix(i, column)) != 0) row = i, ++nonzeros;
    if (nonzeros == 0) return std::nullopt;
    if (nonzeros == 1 && split.claimed_by[row] < 0) {
      split.claimed_by[row] = position;
    } else {
      split.core_positions.push_back(position);
    }
  }
  for (int i = 0; i < m; ++i)
    if (split.claimed_by[i] < 0) split.core_rows.push_back(i);
  return split;
}

// B x = b: the core system first, then each settled row. By position in the
// basis; nothing when the basis is singular.
std::optional<std::vector<Rational>> BasicValues(const ExactState& start,
                                                 const std::vector<std::uint8_t>& basis,
                                                 const BasisPartition& split) {
  const auto& a = start.Matrix;
  const std::size_t core = split.core_rows.size();
  Matrix system(core, std::vector<Rational>(core));
  Matrix rhs(core, std::vector<Rational>(1));
  for (std::size_t r = 0; r < core; ++r) {
    for (std::size_t c = 0; c < core; ++c)
      system[r][c] = a(split.core_rows[r], basis[split.core_positions[c]]);
    rhs[r][0] = start.Rhs[split.core_rows[r]];
  }
  std::optional<Matrix> core_values = SolveSquare(system, rhs);
  if (!core_values) return std::nullopt;
  std::vector<Rational> values(start.RowCount, Rational(0));
  for (std::size_t c = 0; c < core; ++c) values[split.core_positions[c]] = (*core_values)[c][0];
  for (int row = 0; row < start.RowCount; ++row) {
    const int position = split.claimed_by[row];
    if (position < 0) continue;
    Rational value = start.Rhs[row];
    for (std::size_t c = 0; c < core; ++c)
      value -= a(row, basis[split.core_positions[c]]) * (*core_values)[c][0];
    values[position] = value / a(row, basis[position]);
  }
  return values;
}

// y B = c_B: the settled rows first, then the core transposed. By row;
// nothing when the basis is singular.
std::optional<std::vector<BigMValue>> Prices(const ExactState& start,
                                             const std::vector<std::uint8_t>& basis,
                                             const BasisPartition& split) {
  const int m = start.RowCount;
  const auto& a = start.Matrix;
  auto cost_of = [&](int column) -> const BigMValue& { return CostOf(start.Costs, column); };
  const std::size_t core = split.core_rows.size();
  std::vector<BigMValue> prices(m);
  for (int row = 0; row < m; ++row) {
    const int position = split.claimed_by[row];
    if (position < 0) continue;
    const Rational& entry = a(row, basis[position]);
    const BigMValue& cost = cost_of(basis[position]);
    prices[row] = BigMValue(cost.real / entry, cost.m / entry);
  }
  Matrix transposed(core, std::vector<Rational>(core));
  Matrix cost_rhs(core, std::vector<Rational>(2));
  for (std::size_t c = 0; c < core; ++c) {
    const int column = basis[split.core_positions[c]];
    for (std::size_t r = 0; r < core; ++r) transposed[c][r] = a(split.core_rows[r], column);
    BigMValue rest = cost_of(column);
    for (int row = 0; row < m; ++row) {
      if (split.claimed_by[row] < 0 || sgn(a(row, column)) == 0) continue;
      SubtractMultiple(rest, prices[row], a(row, column));
    }
    cost_rhs[c][0] = rest.real;
    cost_rhs[c][1] = rest.m;
  }
  std::optional<Matrix> core_prices = SolveSquare(transposed, cost_rhs);
  if (!core_prices) return std::nullopt;
  for (std::size_t r = 0; r < core; ++r)
    prices[split.core_rows[r]] = BigMValue((*core_prices)[r][0], (*core_prices)[r][1]);
  return prices;
}

// d_j = c_j - y A_j for every non-basic column; 0 for the basic ones.
std::vector<BigMValue> ReducedCostsAt(const ExactState& start, const std::vector<BigMValue>& prices,
                                      const std::vector<bool>& is_basic) {
  std::vector<BigMValue> reduced(start.ColumnCount, BigMValue());
  for (int j = 0; j < start.ColumnCount; ++j) {
    if (is_basic[j]) continue;
    BigMValue d = CostOf(start.Costs, j);
    for (int i = 0; i < start.RowCount; ++i) {
      if (sgn(start.Matrix(i, j)) == 0) continue;
      SubtractMultiple(d, prices[i], start.Matrix(i, j));
    }
    reduced[j] = d;
  }
  return reduced;
}

std::optional<BasisSolution> SolveBasis(const ExactState& start,
                                        const std::vector<std::uint8_t>& basis) {
  std::optional<BasisPartition> split = PartitionBasis(start, basis);
  if (!split) return std::nullopt;
  std::optional<std::vector<Rational>> values = BasicValues(start, basis, *split);
  if (!values) return std::nullopt;
  std::optional<std::vector<BigMValue>> prices = Prices(start, basis, *split);
  if (!prices) return std::nullopt;
  return BasisSolution{std::move(*values), ReducedCostsAt(start, *prices, split->is_basic)};
}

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
  std::optional<BasisSolution> solution = SolveBasis(start, final32.Basis);
  if (!solution) return false;
  for (const Rational& value : solution->values)
    if (sgn(value) < 0) return false;
  for (const BigMValue& d : solution->reduced_costs)
    if (sense == Sense::Max ? Sign(d) > 0 : Sign(d) < 0) return false;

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
