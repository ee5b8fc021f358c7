#include "solver/exact_basis.h"

#include <utility>

#include "solver/iteration.h"

namespace simpleks {

// How a basis splits for solving. A basic column with one nonzero entry (a
// slack, surplus or artificial column, or a decision column like one)
// settles its row at once; the rest form a smaller square system, the core.
struct ExactBasis::Partition {
  std::vector<bool> is_basic;       // by column
  std::vector<int> claimed_by;      // row -> position in basis, or -1
  std::vector<int> core_positions;  // positions in basis of the other columns
  std::vector<int> core_rows;       // the rows no single-entry column settles
};

namespace {

using Matrix = RationalMatrix;

// Nothing when the basis names a column twice, one past the tableau or an
// empty one.
template <typename Partition>
std::optional<Partition> PartitionBasis(const ExactState& start,
                                        const std::vector<std::uint8_t>& basis) {
  const int m = start.RowCount;
  if (static_cast<int>(basis.size()) != m) return std::nullopt;
  Partition split;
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

}  // namespace

ExactBasis::ExactBasis(const ExactState& start, std::vector<std::uint8_t> basis,
                       std::shared_ptr<const Partition> split)
    : start_(&start), basis_(std::move(basis)), split_(std::move(split)) {}

std::optional<ExactBasis> ExactBasis::Factor(const ExactState& start,
                                             std::vector<std::uint8_t> basis) {
  std::optional<Partition> split = PartitionBasis<Partition>(start, basis);
  if (!split) return std::nullopt;
  ExactBasis factored(start, std::move(basis),
                      std::make_shared<const Partition>(std::move(*split)));
  // A singular core has no solution for the zero right-hand side either.
  const std::size_t core = factored.split_->core_rows.size();
  Matrix system(core, std::vector<Rational>(core));
  for (std::size_t r = 0; r < core; ++r)
    for (std::size_t c = 0; c < core; ++c)
      system[r][c] = start.Matrix(factored.split_->core_rows[r],
                                  factored.basis_[factored.split_->core_positions[c]]);
  if (!SolveSquare(std::move(system), Matrix(core, std::vector<Rational>(1)))) return std::nullopt;
  return factored;
}

// B x = b: the core system first, then each settled row.
std::vector<Rational> ExactBasis::Solve(const std::vector<Rational>& b) const {
  const auto& a = start_->Matrix;
  const Partition& split = *split_;
  const std::size_t core = split.core_rows.size();
  Matrix system(core, std::vector<Rational>(core));
  Matrix rhs(core, std::vector<Rational>(1));
  for (std::size_t r = 0; r < core; ++r) {
    for (std::size_t c = 0; c < core; ++c)
      system[r][c] = a(split.core_rows[r], basis_[split.core_positions[c]]);
    rhs[r][0] = b[split.core_rows[r]];
  }
  const Matrix core_values = *SolveSquare(system, rhs);
  std::vector<Rational> values(start_->RowCount, Rational(0));
  for (std::size_t c = 0; c < core; ++c) values[split.core_positions[c]] = core_values[c][0];
  for (int row = 0; row < start_->RowCount; ++row) {
    const int position = split.claimed_by[row];
    if (position < 0) continue;
    Rational value = b[row];
    for (std::size_t c = 0; c < core; ++c)
      value -= a(row, basis_[split.core_positions[c]]) * core_values[c][0];
    values[position] = value / a(row, basis_[position]);
  }
  return values;
}

// y B = c_B: the settled rows first, then the core transposed.
std::vector<BigMValue> ExactBasis::SolveTransposed(
    const std::vector<BigMValue>& basic_costs) const {
  const int m = start_->RowCount;
  const auto& a = start_->Matrix;
  const Partition& split = *split_;
  const std::size_t core = split.core_rows.size();
  std::vector<BigMValue> prices(m);
  for (int row = 0; row < m; ++row) {
    const int position = split.claimed_by[row];
    if (position < 0) continue;
    const Rational& entry = a(row, basis_[position]);
    const BigMValue& cost = basic_costs[position];
    prices[row] = BigMValue(cost.real / entry, cost.m / entry);
  }
  Matrix transposed(core, std::vector<Rational>(core));
  Matrix cost_rhs(core, std::vector<Rational>(2));
  for (std::size_t c = 0; c < core; ++c) {
    const int column = basis_[split.core_positions[c]];
    for (std::size_t r = 0; r < core; ++r) transposed[c][r] = a(split.core_rows[r], column);
    BigMValue rest = basic_costs[split.core_positions[c]];
    for (int row = 0; row < m; ++row) {
      if (split.claimed_by[row] < 0 || sgn(a(row, column)) == 0) continue;
      SubtractMultiple(rest, prices[row], a(row, column));
    }
    cost_rhs[c][0] = rest.real;
    cost_rhs[c][1] = rest.m;
  }
  const Matrix core_prices = *SolveSquare(transposed, cost_rhs);
  for (std::size_t r = 0; r < core; ++r)
    prices[split.core_rows[r]] = BigMValue(core_prices[r][0], core_prices[r][1]);
  return prices;
}

std::optional<BasisSolution> SolveFinalBasis(const ExactState& start,
                                             const std::vector<std::uint8_t>& basis) {
  std::optional<ExactBasis> factored = ExactBasis::Factor(start, basis);
  if (!factored) return std::nullopt;
  std::vector<BigMValue> basic_costs;
  for (std::uint8_t column : basis) basic_costs.push_back(CostOf(start.Costs, column));
  std::vector<Rational> values = factored->Solve(start.Rhs);
  std::vector<BigMValue> prices = factored->SolveTransposed(basic_costs);
  // d_j = c_j - y A_j for every non-basic column; 0 for the basic ones.
  std::vector<BigMValue> reduced(start.ColumnCount, BigMValue());
  std::vector<bool> is_basic(start.ColumnCount, false);
  for (std::uint8_t column : basis) is_basic[column] = true;
  for (int j = 0; j < start.ColumnCount; ++j) {
    if (is_basic[j]) continue;
    BigMValue d = CostOf(start.Costs, j);
    for (int i = 0; i < start.RowCount; ++i) {
      if (sgn(start.Matrix(i, j)) == 0) continue;
      SubtractMultiple(d, prices[i], start.Matrix(i, j));
    }
    reduced[j] = d;
  }
  return BasisSolution{std::move(*factored), std::move(values), std::move(prices),
                       std::move(reduced)};
}

bool FeasibleAndOptimal(const BasisSolution& solution, Sense sense) {
  for (const Rational& value : solution.values)
    if (sgn(value) < 0) return false;
  for (const BigMValue& d : solution.reduced_costs)
    if (sense == Sense::Max ? Sign(d) > 0 : Sign(d) < 0) return false;
  return true;
}

}  // namespace simpleks
