// The exact solve of a basis against the straightforward one: the whole
// basis matrix eliminated in rationals, with no partition, no row scaling
// and no integers.
#include "solver/exact_basis.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/iteration.h"
#include "solver/number_conversion.h"

namespace simpleks {
namespace {

// "3", "-1.25" as the task writes them; "1/3" as a fraction.
Rational Exact(const std::string& text) {
  if (text.find('/') == std::string::npos) return *ParseExactCoefficient(text);
  Rational value(text);
  value.canonicalize();
  return value;
}

// A starting tableau from texts: each row's entries and, last, its
// right-hand side; each cost as its real part and its share of M.
ExactState StartOf(const std::vector<std::vector<std::string>>& rows,
                   const std::vector<std::pair<std::string, std::string>>& costs) {
  ExactState start;
  start.RowCount = static_cast<int>(rows.size());
  start.ColumnCount = static_cast<int>(costs.size());
  start.Matrix.Allocate(start.RowCount, start.ColumnCount);
  for (int i = 0; i < start.RowCount; ++i) {
    for (int j = 0; j < start.ColumnCount; ++j) start.Matrix(i, j) = Exact(rows[i][j]);
    start.Rhs.push_back(Exact(rows[i].back()));
  }
  for (const auto& [real, m] : costs) start.Costs.emplace_back(Exact(real), Exact(m));
  return start;
}

struct StraightSolution {
  std::vector<Rational> values;
  std::vector<BigMValue> prices, reduced_costs;
};

std::optional<StraightSolution> SolveStraight(const ExactState& start,
                                              const std::vector<std::uint8_t>& basis) {
  const int m = start.RowCount;
  RationalMatrix b(m, std::vector<Rational>(m)), transposed = b;
  RationalMatrix rhs(m, std::vector<Rational>(1)), costs(m, std::vector<Rational>(2));
  for (int i = 0; i < m; ++i) {
    for (int r = 0; r < m; ++r) b[i][r] = transposed[r][i] = start.Matrix(i, basis[r]);
    rhs[i][0] = start.Rhs[i];
    costs[i] = {start.Costs[basis[i]].real, start.Costs[basis[i]].m};
  }
  std::optional<RationalMatrix> x = SolveSquare(b, rhs);
  std::optional<RationalMatrix> y = SolveSquare(transposed, costs);
  if (!x || !y) return std::nullopt;
  StraightSolution solution;
  for (int i = 0; i < m; ++i) {
    solution.values.push_back((*x)[i][0]);
    solution.prices.emplace_back((*y)[i][0], (*y)[i][1]);
  }
  for (int j = 0; j < start.ColumnCount; ++j) {
    BigMValue d = start.Costs[j];
    for (int i = 0; i < m; ++i) SubtractMultiple(d, solution.prices[i], start.Matrix(i, j));
    for (std::uint8_t column : basis)
      if (column == j) d = BigMValue();
    solution.reduced_costs.push_back(d);
  }
  return solution;
}

void ExpectSameSolution(const ExactState& start, const std::vector<std::uint8_t>& basis,
                        const std::string& label) {
  SCOPED_TRACE(label);
  std::optional<StraightSolution> straight = SolveStraight(start, basis);
  std::optional<BasisSolution> solved = SolveFinalBasis(start, basis);
  ASSERT_EQ(solved.has_value(), straight.has_value());
  if (!solved) return;
  EXPECT_EQ(solved->basis.Basis(), basis);
  EXPECT_EQ(solved->values, straight->values);
  ASSERT_EQ(solved->prices.size(), straight->prices.size());
  for (std::size_t i = 0; i < solved->prices.size(); ++i) {
    EXPECT_EQ(solved->prices[i].real, straight->prices[i].real) << "price " << i;
    EXPECT_EQ(solved->prices[i].m, straight->prices[i].m) << "price " << i;
  }
  ASSERT_EQ(solved->reduced_costs.size(), straight->reduced_costs.size());
  for (std::size_t j = 0; j < solved->reduced_costs.size(); ++j) {
    EXPECT_EQ(solved->reduced_costs[j].real, straight->reduced_costs[j].real) << "column " << j;
    EXPECT_EQ(solved->reduced_costs[j].m, straight->reduced_costs[j].m) << "column " << j;
  }
}

// max 3x1 + 2x2 with x1 + x2 <= 4.5, x1 + 3x2 <= 6, 0.25 x1 <= 1.1:
// x1, x2 and the slacks s1, s2, s3.
ExactState LessEqualTask() {
  return StartOf({{"1", "1", "1", "0", "0", "9/2"},
                  {"1", "3", "0", "1", "0", "6"},
                  {"1/4", "0", "0", "0", "1", "11/10"}},
                 {{"3", "0"}, {"2", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}});
}

// x1 + x2 >= 2 and x1 - x2 = 1 extended for big M: x1, x2, the surplus s1,
// the artificial a1 of the first row and a2 of the second, costing
// `m_share` M each (-1 for a max task, +1 for a min task).
ExactState MixedTask(const std::string& c1, const std::string& c2, const std::string& m_share) {
  return StartOf({{"1", "1", "-1", "1", "0", "2"}, {"1", "-1", "0", "0", "1", "1"}},
                 {{c1, "0"}, {c2, "0"}, {"0", "0"}, {"0", m_share}, {"0", m_share}});
}

TEST(ExactBasisTest, AgreesWithTheStraightforwardSolve) {
  // Entries near 2^32 on the diagonal: the core's 2 x 2 minors pass 2^63.
  const ExactState wide =
      StartOf({{"4294967311", "1", "3", "1", "0", "0", "5"},
               {"2", "4294967231", "5", "0", "1", "0", "7"},
               {"7", "11", "4294967293", "0", "0", "1", "11"}},
              {{"1", "0"}, {"1", "0"}, {"1", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}});
  // Decimals whose row scale leaves the entries past 2^63 themselves.
  const ExactState long_decimals =
      StartOf({{"98765432109.87654321", "2", "1", "0", "1"}, {"3", "0.0000000001", "0", "1", "2"}},
              {{"1", "0"}, {"1", "0"}, {"0", "0"}, {"0", "0"}});
  const struct {
    const char* label;
    ExactState start;
    std::vector<std::uint8_t> basis;
    bool gmp;
  } kCases[] = {
      {"slacks only", LessEqualTask(), {2, 3, 4}, false},
      {"a core of two and a settled row", LessEqualTask(), {0, 1, 4}, false},
      {"the core in another order", LessEqualTask(), {4, 1, 0}, false},
      {"a core of one", LessEqualTask(), {3, 0, 2}, false},
      {"an infeasible basis", LessEqualTask(), {1, 3, 4}, false},
      {"max with M costs", MixedTask("2", "3", "-1"), {3, 4}, false},
      {"max, one artificial left", MixedTask("2", "3", "-1"), {0, 4}, false},
      {"min with M costs", MixedTask("2", "3", "1"), {0, 1}, false},
      {"min, the surplus basic", MixedTask("2", "3", "1"), {2, 0}, false},
      {"minors past 64 bits", wide, {0, 1, 2}, true},
      {"entries past 64 bits", long_decimals, {0, 1}, true},
  };
  for (const auto& c : kCases) {
    ExpectSameSolution(c.start, c.basis, c.label);
    std::optional<ExactBasis> factored = ExactBasis::Factor(c.start, c.basis);
    ASSERT_TRUE(factored.has_value()) << c.label;
    EXPECT_EQ(factored->UsesGmpIntegers(), c.gmp) << c.label;
  }
}

TEST(ExactBasisTest, RefusesABasisThatDoesNotSolve) {
  const ExactState start = StartOf({{"1", "2", "1", "0", "4"}, {"2", "4", "0", "1", "8"}},
                                   {{"1", "0"}, {"1", "0"}, {"0", "0"}, {"0", "0"}});
  const struct {
    const char* label;
    std::vector<std::uint8_t> basis;
  } kCases[] = {
      {"proportional columns", {0, 1}},
      {"a column twice", {2, 2}},
      {"a column one past the tableau", {4, 3}},
      {"one column for two rows", {2}},
  };
  for (const auto& c : kCases) {
    EXPECT_FALSE(ExactBasis::Factor(start, c.basis).has_value()) << c.label;
    EXPECT_FALSE(SolveFinalBasis(start, c.basis).has_value()) << c.label;
  }
  // A single-entry column in a row a slack has settled: the core is left
  // with a zero column.
  const ExactState settled_twice = StartOf({{"2", "1", "1", "0", "3"}, {"0", "1", "0", "1", "1"}},
                                           {{"1", "0"}, {"1", "0"}, {"0", "0"}, {"0", "0"}});
  EXPECT_FALSE(ExactBasis::Factor(settled_twice, {2, 0}).has_value());
}

TEST(ExactBasisTest, SolvesAnyRightHandSideAndCostsOfItsBasis) {
  const ExactState start = LessEqualTask();
  std::optional<ExactBasis> basis = ExactBasis::Factor(start, {0, 1, 4});
  ASSERT_TRUE(basis.has_value());
  // B^-1 times B's own columns: the unit vectors.
  for (int position = 0; position < 3; ++position) {
    std::vector<Rational> column(3);
    for (int i = 0; i < 3; ++i) column[i] = start.Matrix(i, basis->Basis()[position]);
    std::vector<Rational> unit(3, Rational(0));
    unit[position] = 1;
    EXPECT_EQ(basis->Solve(column), unit) << position;
  }
  const std::vector<BigMValue> costs = {BigMValue(Exact("1/3"), Exact("-2")),
                                        BigMValue(Exact("5"), Exact("0")),
                                        BigMValue(Exact("0"), Exact("7/4"))};
  const std::vector<BigMValue> y = basis->SolveTransposed(costs);
  // y B = c_B, column by column.
  for (int position = 0; position < 3; ++position) {
    BigMValue sum;
    for (int i = 0; i < 3; ++i)
      SubtractMultiple(sum, y[i], Rational(-start.Matrix(i, basis->Basis()[position])));
    EXPECT_EQ(sum.real, costs[position].real) << position;
    EXPECT_EQ(sum.m, costs[position].m) << position;
  }
}

TEST(ExactBasisTest, FeasibleAndOptimalForTheSense) {
  // The max task's optimum is x1 = 4.4, x2 = 0.1 with s2 = 1.3 basic; the
  // min task's (costs 2 and 3) x1 = 1.5, x2 = 0.5.
  const ExactState max_task = LessEqualTask();
  const struct {
    const char* label;
    ExactState start;
    std::vector<std::uint8_t> basis;
    Sense sense;
    bool expected;
  } kCases[] = {
      {"max at its optimum", max_task, {0, 1, 3}, Sense::Max, true},
      {"max at another vertex", max_task, {0, 1, 4}, Sense::Max, false},
      {"max at the origin", max_task, {2, 3, 4}, Sense::Max, false},
      {"min at the origin", max_task, {2, 3, 4}, Sense::Min, true},
      {"min, a negative value", max_task, {1, 3, 4}, Sense::Min, false},
      {"max, artificial variables basic", MixedTask("2", "3", "-1"), {3, 4}, Sense::Max, false},
      {"min, artificial variables out", MixedTask("2", "3", "1"), {0, 1}, Sense::Min, true},
      {"min, M would enter", MixedTask("2", "3", "1"), {3, 4}, Sense::Min, false},
  };
  for (const auto& c : kCases) {
    std::optional<BasisSolution> solution = SolveFinalBasis(c.start, c.basis);
    ASSERT_TRUE(solution.has_value()) << c.label;
    EXPECT_EQ(FeasibleAndOptimal(*solution, c.sense), c.expected) << c.label;
  }
}

// Random tableaus with integer, decimal and fraction entries and random
// bases, many with single-entry columns: every part of the solve is
// exercised, singular bases included.
TEST(ExactBasisTest, AgreesOnRandomTableaus) {
  std::mt19937 random(20261218);
  const char* kEntries[] = {"0",   "0",    "0",    "1",   "-1", "2",   "3",     "-7",
                            "0.5", "1.25", "-2.4", "1/3", "9",  "100", "0.001", "-5/6"};
  for (int t = 0; t < 400; ++t) {
    const int m = 1 + static_cast<int>(random() % 5), n = m + 1 + static_cast<int>(random() % 4);
    std::vector<std::vector<std::string>> rows(m);
    for (auto& row : rows)
      for (int j = 0; j <= n; ++j) row.push_back(kEntries[random() % std::size(kEntries)]);
    std::vector<std::pair<std::string, std::string>> costs;
    for (int j = 0; j < n; ++j)
      costs.emplace_back(kEntries[random() % std::size(kEntries)], random() % 4 == 0 ? "1" : "0");
    const ExactState start = StartOf(rows, costs);
    std::vector<std::uint8_t> columns(n);
    for (int j = 0; j < n; ++j) columns[j] = static_cast<std::uint8_t>(j);
    std::shuffle(columns.begin(), columns.end(), random);
    columns.resize(m);
    ExpectSameSolution(start, columns, "tableau " + std::to_string(t));
  }
}

}  // namespace
}  // namespace simpleks
