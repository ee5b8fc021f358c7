#include "solver/exact_basis.h"

#include <limits>
#include <utility>

#include "solver/iteration.h"

namespace simpleks {
namespace {

// Nothing when the basis names a column twice, one past the tableau or an
// empty one, or has not one column per row.
std::optional<BasisLayout> LayOut(const ScaledTask& task, std::vector<std::uint8_t> basis) {
  const int m = task.RowCount;
  if (static_cast<int>(basis.size()) != m) return std::nullopt;
  BasisLayout layout;
  layout.is_basic.assign(task.ColumnCount, false);
  for (std::uint8_t column : basis) {
    if (column >= task.ColumnCount || layout.is_basic[column]) return std::nullopt;
    layout.is_basic[column] = true;
  }
  layout.settled_by.assign(m, -1);
  for (int position = 0; position < m; ++position) {
    int row = -1, nonzeros = 0;
    for (int i = 0; i < m && nonzeros < 2; ++i)
      if (task.Sign(i, basis[position]) != 0) row = i, ++nonzeros;
    if (nonzeros == 0) return std::nullopt;
    if (nonzeros == 1 && layout.settled_by[row] < 0) {
      layout.settled_by[row] = position;
    } else {
      layout.core_positions.push_back(position);
    }
  }
  for (int i = 0; i < m; ++i)
    if (layout.settled_by[i] < 0) layout.core_rows.push_back(i);
  // As many core rows as core columns, since each settled row has its own
  // column; a core column whose only entry lies in a settled row leaves the
  // core singular, found when it does not factor.
  layout.scales = task.scales;
  layout.basis = std::move(basis);
  return layout;
}

// Nothing when the core is singular, or, for machine integers, when a
// number does not fit (`overflow`).
template <typename Cell>
std::optional<BasisFactors<Cell>> FactorsOf(const ScaledTask& task, const BasisLayout& layout,
                                            bool& overflow) {
  overflow = false;
  const int m = task.RowCount;
  const std::size_t k = layout.core_rows.size();
  auto scaled = [&](int row, int position, Cell& cell) {
    if (task.Entry(row, layout.basis[position], cell)) return true;
    overflow = true;
    return false;
  };
  std::vector<Cell> core(k * k);
  for (std::size_t r = 0; r < k; ++r)
    for (std::size_t c = 0; c < k; ++c)
      if (!scaled(layout.core_rows[r], layout.core_positions[c], core[r * k + c]))
        return std::nullopt;
  BasisFactors<Cell> factors;
  factors.settled_core.assign(m * k, Cell(0));
  factors.settled_pivot.assign(m, Cell(0));
  for (int row = 0; row < m; ++row) {
    if (layout.settled_by[row] < 0) continue;
    if (!scaled(row, layout.settled_by[row], factors.settled_pivot[row])) return std::nullopt;
    for (std::size_t c = 0; c < k; ++c)
      if (!scaled(row, layout.core_positions[c], factors.settled_core[row * k + c]))
        return std::nullopt;
  }
  std::optional<ScaledInverse<Cell>> inverse = InvertFractionFree(std::move(core), k, overflow);
  if (!inverse) return std::nullopt;
  factors.core = std::move(*inverse);
  return factors;
}

// B x = rhs. Scaled, row r reads a'_r x = s_r rhs_r = T_r / D (one
// denominator D for all rows). The core gives x_c = N_c / (d D) with
// N = (d C^-1) T_core; a settled row r then gives its column's value
// (T_r d - sum_c a'_rc N_c) / (d D a'_rp).
template <typename Cell>
std::vector<Rational> SolveWith(const BasisFactors<Cell>& factors, const BasisLayout& layout,
                                const OverCommonDenominator& t) {
  const std::size_t m = layout.basis.size(), k = layout.core_rows.size();
  const Cell& d = factors.core.determinant;
  const mpz_class denominator = BigOf(d) * t.denominator;
  std::vector<Rational> x(m);
  std::vector<mpz_class> core_numerators(k);
  for (std::size_t c = 0; c < k; ++c) {
    ProductSum sum;
    for (std::size_t r = 0; r < k; ++r)
      sum.Add(t.numerators[layout.core_rows[r]], factors.core.times_determinant[c * k + r]);
    core_numerators[c] = sum.Value();
    x[layout.core_positions[c]] = Fraction(core_numerators[c], denominator);
  }
  for (std::size_t r = 0; r < m; ++r) {
    if (layout.settled_by[r] < 0) continue;
    ProductSum sum;
    sum.Add(t.numerators[r], d);
    for (std::size_t c = 0; c < k; ++c)
      sum.Subtract(core_numerators[c], factors.settled_core[r * k + c]);
    x[layout.settled_by[r]] = Fraction(sum.Value(), denominator * BigOf(factors.settled_pivot[r]));
  }
  return x;
}

// z B' = g for the scaled basis B' = S B, by row; the prices are y = z S.
// A settled row's z is its column's cost over the entry; the core's solve
// z_core C = h, where h is each core column's cost less what the settled
// rows' z already account for, gives z_core = h (d C^-1) / d.
template <typename Cell>
std::vector<Rational> SolveTransposedWith(const BasisFactors<Cell>& factors,
                                          const BasisLayout& layout,
                                          const std::vector<const BigMValue*>& basic_costs,
                                          Rational BigMValue::*part) {
  const std::size_t m = layout.basis.size(), k = layout.core_rows.size();
  auto cost = [&](int position) -> const Rational& { return basic_costs[position]->*part; };
  std::vector<Rational> z(m);
  for (std::size_t r = 0; r < m; ++r)
    if (const int position = layout.settled_by[r]; position >= 0 && sgn(cost(position)) != 0)
      z[r] = cost(position) / BigOf(factors.settled_pivot[r]);
  const OverCommonDenominator settled = CommonDenominator(z);
  std::vector<Rational> h(k);
  for (std::size_t c = 0; c < k; ++c) {
    ProductSum sum;
    for (std::size_t r = 0; r < m; ++r)
      if (layout.settled_by[r] >= 0 && sgn(settled.numerators[r]) != 0)
        sum.Add(settled.numerators[r], factors.settled_core[r * k + c]);
    h[c] = cost(layout.core_positions[c]);
    if (!sum.IsZero()) h[c] -= Fraction(sum.Value(), settled.denominator);
  }
  const OverCommonDenominator core_costs = CommonDenominator(h);
  const mpz_class denominator = BigOf(factors.core.determinant) * core_costs.denominator;
  for (std::size_t r = 0; r < k; ++r) {
    ProductSum sum;
    for (std::size_t c = 0; c < k; ++c)
      sum.Add(core_costs.numerators[c], factors.core.times_determinant[c * k + r]);
    z[layout.core_rows[r]] = Fraction(sum.Value(), denominator);
  }
  for (std::size_t r = 0; r < m; ++r)
    if (layout.scales[r] != 1) z[r] *= layout.scales[r];
  return z;
}

// One part (real or M) of the prices, ready to price a column: with
// z = y S^-1 = Z / D over one denominator, y A_j = (sum_r Z_r a'_rj) / D,
// a sum of integer products over the rows whose Z is not 0.
struct PricedRows {
  std::vector<int> rows;
  std::vector<mpz_class> weights;  // Z_r of each of those rows
  mpz_class denominator;
};

PricedRows PricedRowsOf(const BasisLayout& layout, const std::vector<BigMValue>& prices,
                        Rational BigMValue::*part) {
  PricedRows priced;
  bool any = false;
  for (const BigMValue& price : prices) any = any || sgn(price.*part) != 0;
  if (!any) return priced;
  std::vector<Rational> z;
  z.reserve(prices.size());
  for (std::size_t r = 0; r < prices.size(); ++r) {
    z.push_back(prices[r].*part);
    if (layout.scales[r] != 1 && sgn(z.back()) != 0) z.back() /= layout.scales[r];
  }
  OverCommonDenominator common = CommonDenominator(z);
  for (std::size_t r = 0; r < z.size(); ++r) {
    if (sgn(common.numerators[r]) == 0) continue;
    priced.rows.push_back(static_cast<int>(r));
    priced.weights.push_back(std::move(common.numerators[r]));
  }
  priced.denominator = std::move(common.denominator);
  return priced;
}

__extension__ typedef unsigned __int128 WideUnsigned;

WideUnsigned Magnitude(WideInt value) {
  return value < 0 ? WideUnsigned(0) - static_cast<WideUnsigned>(value)
                   : static_cast<WideUnsigned>(value);
}

// Binary gcd; a and b not both 0.
WideUnsigned WideGcd(WideUnsigned a, WideUnsigned b) {
  if (a == 0) return b;
  if (b == 0) return a;
  auto trailing = [](WideUnsigned v) {
    const auto low = static_cast<std::uint64_t>(v);
    return low != 0 ? __builtin_ctzll(low)
                    : 64 + __builtin_ctzll(static_cast<std::uint64_t>(v >> 64));
  };
  const int shift = trailing(a | b);
  a >>= trailing(a);
  while (b != 0) {
    b >>= trailing(b);
    if (a > b) std::swap(a, b);
    b -= a;
  }
  return a << shift;
}

// cost - S / D as (cost_num D - S cost_den) / (cost_den D) reduced by their
// gcd, in 128 bits, when each of the five integers is a machine integer:
// each product is then below 2^126 and the difference below 2^127, so
// nothing is rounded, and the reduced fraction is the canonical one.
// Nothing otherwise, or when the reduced fraction leaves machine integers.
std::optional<Rational> MachineDifference(const Rational& cost, const ProductSum& sum,
                                          const mpz_class& denominator) {
  std::int64_t s, d, cost_num, cost_den;
  if (!sum.Fits(s) || !Narrow(denominator, d) || !Narrow(cost.get_num(), cost_num) ||
      !Narrow(cost.get_den(), cost_den))
    return std::nullopt;
  const WideInt numerator = static_cast<WideInt>(cost_num) * d - static_cast<WideInt>(s) * cost_den;
  const WideUnsigned whole = static_cast<WideUnsigned>(static_cast<WideInt>(cost_den) * d);
  const WideUnsigned gcd = WideGcd(Magnitude(numerator), whole);
  const WideInt reduced = numerator / static_cast<WideInt>(gcd);
  const WideUnsigned reduced_whole = whole / gcd;
  if (reduced < std::numeric_limits<long>::min() || reduced > std::numeric_limits<long>::max() ||
      reduced_whole > std::numeric_limits<unsigned long>::max())
    return std::nullopt;
  Rational difference;
  mpq_set_si(difference.get_mpq_t(), static_cast<long>(reduced),
             static_cast<unsigned long>(reduced_whole));
  return difference;
}

// One part of c_j - y A_j: the cost and the priced sum brought onto one
// denominator, so that one canonicalization ends it.
Rational LessPriced(const Rational& cost, const ScaledTask& task, int column,
                    const PricedRows& priced) {
  ProductSum sum;
  std::int64_t entry;
  for (std::size_t k = 0; k < priced.rows.size(); ++k) {
    const int r = priced.rows[k];
    if (task.Sign(r, column) == 0) continue;
    if (task.Entry(r, column, entry)) {
      sum.Add(priced.weights[k], entry);
    } else {
      sum.Add(priced.weights[k], task.BigEntry(r, column));
    }
  }
  if (sum.IsZero()) return cost;
  if (std::optional<Rational> difference = MachineDifference(cost, sum, priced.denominator))
    return *std::move(difference);
  // cost - S / D = (cost_num D - S cost_den) / (cost_den D).
  Rational difference;
  mpz_mul(difference.get_num_mpz_t(), cost.get_num_mpz_t(), priced.denominator.get_mpz_t());
  mpz_submul(difference.get_num_mpz_t(), sum.Value().get_mpz_t(), cost.get_den_mpz_t());
  mpz_mul(difference.get_den_mpz_t(), cost.get_den_mpz_t(), priced.denominator.get_mpz_t());
  difference.canonicalize();
  return difference;
}

}  // namespace

std::optional<ExactBasis> ExactBasis::Factor(const ExactState& start,
                                             std::vector<std::uint8_t> basis) {
  return Factor(ScaledTask::ScaleRows(start), std::move(basis));
}

std::optional<ExactBasis> ExactBasis::Factor(const ScaledTask& task,
                                             std::vector<std::uint8_t> basis) {
  std::optional<BasisLayout> layout = LayOut(task, std::move(basis));
  if (!layout) return std::nullopt;
  ExactBasis solved;
  bool overflow = false;
  if (auto small = FactorsOf<std::int64_t>(task, *layout, overflow)) {
    solved.factors_ = std::move(*small);
  } else if (!overflow) {
    return std::nullopt;
  } else if (auto big = FactorsOf<mpz_class>(task, *layout, overflow)) {
    solved.factors_ = std::move(*big);
  } else {
    return std::nullopt;
  }
  solved.layout_ = std::move(*layout);
  return solved;
}

std::vector<Rational> ExactBasis::Solve(const std::vector<Rational>& rhs) const {
  std::vector<Rational> scaled(rhs.size());
  for (std::size_t r = 0; r < rhs.size(); ++r)
    scaled[r] = layout_.scales[r] == 1 ? rhs[r] : Rational(rhs[r] * layout_.scales[r]);
  return SolveScaled(CommonDenominator(scaled));
}

std::vector<Rational> ExactBasis::SolveScaled(const OverCommonDenominator& scaled_rhs) const {
  return std::visit([&](const auto& factors) { return SolveWith(factors, layout_, scaled_rhs); },
                    factors_);
}

std::vector<Rational> ExactBasis::SolveTransposedPart(
    const std::vector<const BigMValue*>& basic_costs, Rational BigMValue::*part) const {
  // No costs, no prices: the M part of a task without artificial columns.
  bool any = false;
  for (const BigMValue* cost : basic_costs) any = any || sgn(cost->*part) != 0;
  if (!any) return std::vector<Rational>(basic_costs.size());
  return std::visit(
      [&](const auto& factors) { return SolveTransposedWith(factors, layout_, basic_costs, part); },
      factors_);
}

std::vector<BigMValue> ExactBasis::SolveTransposed(
    const std::vector<BigMValue>& basic_costs) const {
  std::vector<const BigMValue*> costs;
  costs.reserve(basic_costs.size());
  for (const BigMValue& cost : basic_costs) costs.push_back(&cost);
  return SolveTransposed(costs);
}

std::vector<BigMValue> ExactBasis::SolveTransposed(
    const std::vector<const BigMValue*>& basic_costs) const {
  std::vector<Rational> real_prices = SolveTransposedPart(basic_costs, &BigMValue::real);
  std::vector<Rational> m_prices = SolveTransposedPart(basic_costs, &BigMValue::m);
  // Swapped in: a rational moved into place would be made anew.
  std::vector<BigMValue> prices(basic_costs.size());
  for (std::size_t r = 0; r < basic_costs.size(); ++r) {
    prices[r].real.swap(real_prices[r]);
    prices[r].m.swap(m_prices[r]);
  }
  return prices;
}

std::vector<BigMValue> ExactBasis::ReducedCosts(const ScaledTask& task,
                                                const std::vector<BigMValue>& prices) const {
  const PricedRows real = PricedRowsOf(layout_, prices, &BigMValue::real);
  const PricedRows m = PricedRowsOf(layout_, prices, &BigMValue::m);
  std::vector<BigMValue> reduced(task.ColumnCount);
  // A part with no prices and no cost stays the 0 it was made as.
  auto part = [&](const Rational& cost, int j, const PricedRows& priced, Rational& result) {
    if (!priced.rows.empty() || sgn(cost) != 0) result = LessPriced(cost, task, j, priced);
  };
  for (int j = 0; j < task.ColumnCount; ++j) {
    if (layout_.is_basic[j]) continue;
    const BigMValue& cost = CostOf(task.Costs, j);
    part(cost.real, j, real, reduced[j].real);
    part(cost.m, j, m, reduced[j].m);
  }
  return reduced;
}

std::optional<BasisSolution> SolveFinalBasis(const ScaledTask& task,
                                             const std::vector<std::uint8_t>& basis) {
  std::optional<ExactBasis> factored = ExactBasis::Factor(task, basis);
  if (!factored) return std::nullopt;
  BasisSolution solution{std::move(*factored), {}, {}, {}};
  // The scaled right-hand sides are integers already: one denominator, 1.
  OverCommonDenominator rhs;
  rhs.numerators.reserve(task.RowCount);
  for (int r = 0; r < task.RowCount; ++r)
    rhs.numerators.push_back(task.BigEntry(r, task.ColumnCount));
  solution.values = solution.basis.SolveScaled(rhs);
  std::vector<const BigMValue*> basic_costs;
  basic_costs.reserve(basis.size());
  for (std::uint8_t column : basis) basic_costs.push_back(&CostOf(task.Costs, column));
  solution.prices = solution.basis.SolveTransposed(basic_costs);
  solution.reduced_costs = solution.basis.ReducedCosts(task, solution.prices);
  return solution;
}

std::optional<BasisSolution> SolveFinalBasis(const ExactState& start,
                                             const std::vector<std::uint8_t>& basis) {
  return SolveFinalBasis(ScaledTask::ScaleRows(start), basis);
}

bool FeasibleAndOptimal(const BasisSolution& solution, Sense sense) {
  for (const Rational& value : solution.values)
    if (sgn(value) < 0) return false;
  for (const BigMValue& d : solution.reduced_costs)
    if (sense == Sense::Max ? Sign(d) > 0 : Sign(d) < 0) return false;
  return true;
}

}  // namespace simpleks
