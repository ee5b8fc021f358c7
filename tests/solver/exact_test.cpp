// The exact method on its own, the check of 32-bit results, and the tasks
// on which 32-bit rounding gave a wrong result that the exact one replaces.
#include <gtest/gtest.h>

#include "solver/coefficients.h"
#include "solver/exact_check.h"
#include "solver/iteration.h"
#include "solver/messages.h"
#include "solver/report.h"
#include "test_support.h"

namespace simpleks {
namespace {

using testing::MessageTexts;

Rational Q(long numerator, long denominator = 1) {
  Rational value(numerator, denominator);
  value.canonicalize();
  return value;
}

TEST(ExactNumberTest, BigMPairsCompareByTheirMPartFirst) {
  struct Case {
    BigMValue a, b;
    int order;
  };
  const Case kCases[] = {
      {{Q(1000000), Q(0)}, {Q(0), Q(1, 1000)}, -1},  // any share of M outweighs a real number
      {{Q(5), Q(-1)}, {Q(-5), Q(-1)}, 1},            // equal shares: the real parts decide
      {{Q(2, 3), Q(5, 3)}, {Q(4, 6), Q(10, 6)}, 0},
      {{Q(-1), Q(0)}, {Q(0), Q(0)}, -1},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Compare(c.a, c.b), c.order);
    EXPECT_EQ(Compare(c.b, c.a), -c.order);
  }
  EXPECT_EQ(Sign(BigMValue(Q(100), Q(-1, 2))), -1);
  EXPECT_EQ(Sign(BigMValue(Q(-3), Q(0))), -1);
}

TEST(ExactNumberTest, FractionsAndMTermsAreWrittenAsOnPaper) {
  struct Case {
    BigMValue value;
    const char* text;
  };
  const Case kCases[] = {
      {{Q(7, 3), Q(0)}, "7/3"},   {{Q(-1, 2), Q(0)}, "-1/2"},        {{Q(6, 2), Q(0)}, "3"},
      {{Q(0), Q(0)}, "0"},        {{Q(2, 3), Q(5, 3)}, "2/3+M*5/3"}, {{Q(1), Q(3)}, "1+M*3"},
      {{Q(-1), Q(-2)}, "-1-M*2"}, {{Q(0), Q(5, 3)}, "M*5/3"},        {{Q(0), Q(-1)}, "-M"},
      {{Q(4), Q(1)}, "4+M"},
  };
  for (const Case& c : kCases) EXPECT_EQ(BigMText(c.value), c.text);
}

TEST(ExactNumberTest, CoefficientsAreReadExactlyAsWritten) {
  struct Case {
    const char* text;
    Rational value;
  };
  const Case kCases[] = {
      {"0.1", Q(1, 10)},
      {"-2.50", Q(-5, 2)},
      {"1e-3", Q(1, 1000)},
      {"+7", Q(7)},
      {"3.", Q(3)},
      {".5", Q(1, 2)},
      {"2E+2", Q(200)},
      {"-0", Q(0)},
      {"-0012.5000", Q(-25, 2)},
      {"0.000", Q(0)},
      {"1.5e-2", Q(3, 200)},
      // Either side of 19 digits and 19 decimal places.
      {"9999999999999999999", Rational("9999999999999999999")},
      {"99999999999999999999", Rational("99999999999999999999")},
      {"-0.0000000000000000025", Rational("-1/400000000000000000")},
      {"0.00000000000000000025", Rational("1/4000000000000000000")},
      {"1234567890.123456789", Rational("1234567890123456789/1000000000")},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(ParseExactCoefficient(c.text).has_value());
    EXPECT_EQ(*ParseExactCoefficient(c.text), c.value);
  }
  EXPECT_FALSE(ParseExactCoefficient("1.2.3").has_value());
  // Too far from 1 to work with exactly: the check is then left out.
  EXPECT_FALSE(ParseExactCoefficient("1e-999999").has_value());
}

TEST(ExactNumberTest, ExactValuesArePrintedAsTheReportPrintsFloats) {
  struct Case {
    Rational value;
    const char* text;
  };
  const Case kCases[] = {
      {Q(12), "  12.00000"},
      {Q(1, 64), "   0.01563"},  // 0.015625: the half goes away from zero
      {Q(-1, 64), "  -0.01563"},
      {Q(2, 3), "   0.66667"},
      {Q(-1, 3000000), "  -0.00000"},  // negative, rounded to zero
      {Q(123456), "123456.00000"},
      {Rational(mpz_class("1234567890123456789012")), "1234567890123456790000.00000"},
      {Rational(mpz_class("12345678901234567890123456789012345678")), "1.23456789012345679E+37"},
  };
  for (const Case& c : kCases) EXPECT_EQ(NumberText(c.value), c.text);
  // Values a float holds exactly print the same in both arithmetics.
  for (float value : {0.015625f, -3.0f, 4.0e18f, 1.5e37f, 0.1f}) {
    Rational exact(static_cast<double>(value));
    EXPECT_EQ(NumberText(exact), NumberText(value));
  }
}

// A starting tableau of "<=" rows: the slack columns come last and are basic.
ExactState StartingTableau(std::vector<std::vector<long>> rows, std::vector<long> rhs,
                           std::vector<long> costs) {
  ExactState state;
  state.RowCount = static_cast<int>(rows.size());
  state.ColumnCount = static_cast<int>(costs.size());
  state.Matrix.Allocate(state.RowCount, state.ColumnCount);
  for (int i = 0; i < state.RowCount; ++i) {
    for (int j = 0; j < state.ColumnCount; ++j) state.Matrix(i, j) = Q(rows[i][j]);
    state.Rhs.push_back(Q(rhs[i]));
    state.Basis.push_back(static_cast<std::uint8_t>(state.ColumnCount - state.RowCount + i));
  }
  for (long cost : costs) state.Costs.emplace_back(Q(cost), Q(0));
  return state;
}

// A 32-bit final tableau as the report reads it: the basis, its values and
// the costs.
SolverState FinalTableau(std::vector<std::uint8_t> basis, std::vector<float> rhs,
                         std::vector<float> costs) {
  SolverState state;
  state.RowCount = static_cast<int>(basis.size());
  state.ColumnCount = static_cast<int>(costs.size());
  state.Basis = std::move(basis);
  state.Rhs = std::move(rhs);
  state.Costs = std::move(costs);
  return state;
}

// Whether the 32-bit report of `final32` stands: its basis certified, and
// every text it prints the exact value's.
bool ReportStands(const ExactState& start, const SolverState& final32, Sense sense) {
  const std::optional<CertifiedBasis> certified = CertifyBasis(start, final32.Basis, sense);
  return certified && ReportStands(*certified, final32, sense);
}

TEST(ExactIterationTest, RunsTheSameRulesInRationals) {
  // max 3x1+2x2 under x1+x2<=4 and x1+3x2<=6.
  ExactState worked = StartingTableau({{1, 1, 1, 0}, {1, 3, 0, 1}}, {4, 6}, {3, 2, 0, 0});
  ExactRun run = RunExactMethod(worked, Sense::Max);
  EXPECT_EQ(run.outcome, SolveOutcome::Optimum);
  EXPECT_EQ(run.state.Basis, (std::vector<std::uint8_t>{0, 3}));
  EXPECT_EQ(run.state.Rhs, (std::vector<Rational>{Q(4), Q(2)}));

  // max 2x1+x2 under 3x1+x2<=2 and x1+3x2<=2: an optimum in eighths.
  ExactState eighths = StartingTableau({{3, 1, 1, 0}, {1, 3, 0, 1}}, {2, 2}, {2, 1, 0, 0});
  run = RunExactMethod(eighths, Sense::Max);
  EXPECT_EQ(run.state.Basis, (std::vector<std::uint8_t>{0, 1}));
  EXPECT_EQ(run.state.Rhs, (std::vector<Rational>{Q(1, 2), Q(1, 2)}));
  // The pivot leaves a unit column and exact eighths elsewhere.
  EXPECT_EQ(run.state.Matrix(0, 0), Q(1));
  EXPECT_EQ(run.state.Matrix(1, 0), Q(0));
  EXPECT_EQ(run.state.Matrix(0, 2), Q(3, 8));
  EXPECT_EQ(run.state.Matrix(1, 2), Q(-1, 8));
}

TEST(ExactCheckTest, AReportStandsOnlyWhenItsBasisIsExactlyOptimalAndItPrintsTheExactDigits) {
  const ExactState start = StartingTableau({{1, 1, 1, 0}, {1, 3, 0, 1}}, {4, 6}, {3, 2, 0, 0});
  const SolverState final32 = FinalTableau({0, 3}, {4.0f, 2.0f}, {3, 2, 0, 0});
  EXPECT_TRUE(ReportStands(start, final32, Sense::Max));

  SolverState nearly = final32;
  nearly.Rhs[1] = 2.000004f;  // prints 2.00000, the exact text
  EXPECT_TRUE(ReportStands(start, nearly, Sense::Max));
  SolverState last_digit = final32;
  last_digit.Rhs[1] = 2.000006f;  // prints 2.00001: one unit of the last digit off
  EXPECT_FALSE(ReportStands(start, last_digit, Sense::Max));
  SolverState off = final32;
  off.Rhs[1] = 2.0001f;  // prints 2.00010
  EXPECT_FALSE(ReportStands(start, off, Sense::Max));
  SolverState value_off = final32;
  value_off.Rhs[0] = 4.000006f;  // prints 4.00001, and so does F = 12.00002
  EXPECT_FALSE(ReportStands(start, value_off, Sense::Max));

  SolverState not_optimal = final32;  // the starting basis: x1 still improves
  not_optimal.Basis = {2, 3};
  not_optimal.Rhs = {4.0f, 6.0f};
  EXPECT_FALSE(ReportStands(start, not_optimal, Sense::Max));
  EXPECT_TRUE(ReportStands(start, not_optimal, Sense::Min));
}

TEST(ExactCheckTest, ANegativeZeroForAnExactZeroDoesNotStand) {
  // x1 = 4 fills the second row too: its slack is exactly 0.
  const ExactState start = StartingTableau({{1, 1, 1, 0}, {1, 3, 0, 1}}, {4, 4}, {3, 2, 0, 0});
  SolverState final32 = FinalTableau({0, 3}, {4.0f, 0.0f}, {3, 2, 0, 0});
  EXPECT_TRUE(ReportStands(start, final32, Sense::Max));
  final32.Rhs[1] = -0.0f;  // prints -0.00000
  EXPECT_FALSE(ReportStands(start, final32, Sense::Max));
  final32.Rhs[1] = -1e-9f;  // prints -0.00000 too
  EXPECT_FALSE(ReportStands(start, final32, Sense::Max));
}

TEST(ExactCheckTest, AValueHalfwayBetweenTwoTextsPrintsTheHalfAwayFromZero) {
  // max x1 under 200000x1 <= 1: x1 = F = 0.000005, halfway between 0.00000
  // and 0.00001, which no float holds exactly. The exact text rounds the
  // half away from zero, and only that text stands.
  const ExactState start = StartingTableau({{200000, 1}}, {1}, {1, 0});
  SolverState final32 = FinalTableau({0}, {0.0f}, {1, 0});
  const struct {
    float value;
    bool stands;
  } kCases[] = {
      {5e-6f, false},     // the nearest float, just below: 0.00000
      {5.001e-6f, true},  // just above: 0.00001
      {1.6e-5f, false},   // 0.00002
      {-5e-6f, false},    // -0.00001
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    final32.Rhs = {c.value};
    EXPECT_EQ(ReportStands(start, final32, Sense::Max), c.stands);
  }
}

TEST(ExactCheckTest, AReportWhoseDigitsAreAllRightStandsAsItIs) {
  // Thirds: the 32-bit X2 and F are not the exact values, but print their digits.
  MemoryWindow window("1", "2x1+3x2<=12\r\nx1<=4", "F=5x1+4x2");
  const SolveResult result = RunSolveCommand(window, {});
  EXPECT_FALSE(result.exact_replaced);
  EXPECT_EQ(window.Lines(Field::Memo4),
            (std::vector<std::string>{"Bazne promjenljive su:", "X2=1.33333", "X1=4.00000",
                                      "dok su nebazne:", "X3=0", "X4=0"}));
  EXPECT_EQ(window.Text(Field::Edit4), "maxF(X)=  25.33333");
  EXPECT_EQ(MessageTexts(window), std::vector<std::string>{});
}

// Tasks on which the 32-bit method ends with a wrong result, each showing one
// way rounding goes wrong; the exact result is shown, then the note.
TEST(ExactCheckTest, AWrongThirtyTwoBitResultIsReplacedByTheExactOne) {
  struct Case {
    const char* name;
    const char* memo1;
    const char* edit2;
    Sense sense;
    std::vector<std::string> memo4;
    const char* edit4;
    const char* message;  // the exact run's message, when it ends with one
  };
  const Case kCases[] = {
      // A leftover of about 2e-8 where x3 is exactly 0 is taken as a pivot:
      // 0 is reported for 16.8.
      {"leftover_pivot",
       "-3x1+2x2+3x3=0\r\n3x3=0\r\nx1+x2<=7",
       "F=3x1+2x2-3x3",
       Sense::Max,
       {"Bazne promjenljive su:", "X3=0.00000", "X1=2.80000", "X2=4.20000",
        "dok su nebazne:", "X4=0", "X5=0", "X6=0"},
       "maxF(X)=  16.80000",
       nullptr},
      // A leftover of -1e-9 under an artificial row, times M, swamps the
      // real reduced cost 5.879 of x1: -0.109 is reported for 0.62002.
      {"m_swamps_a_real_cost",
       "-0.94x1+2.9x2-78x3<=9\r\n0.879x1+47x2+x3=0.109\r\n-1.7x2=0",
       "F=5x1+7.4x2-x3",
       Sense::Max,
       {"Bazne promjenljive su:", "X4=9.11656", "X1=0.12400", "X6=0.00000",
        "dok su nebazne:", "X2=0", "X3=0", "X5=0"},
       "maxF(X)=   0.62002-M*0.00000",
       nullptr},
      // Big-M absorption: a reduced cost summed as c + (-M) + M loses c, and
      // a basis that is not optimal is reported.
      {"m_absorbs_a_real_cost",
       "2x2<=2\r\n-x1+2x2=0\r\nx1-2x2=0",
       "F=x1+2x2",
       Sense::Max,
       {"Bazne promjenljive su:", "X1=2.00000", "X2=1.00000", "X4=0.00000",
        "dok su nebazne:", "X3=0", "X5=0"},
       "maxF(X)=   4.00000-M*0.00000",
       nullptr},
      // An artificial variable left basic at -51 (never below 0 exactly):
      // "no feasible solution" with 1734 for a feasible task whose minimum is 25.5.
      {"negative_artificial",
       "4x1+81x2+2x3+5.3x4=51\r\n-61x2+2x3=0",
       "F=2x1+1.2x2+68x3+89x4",
       Sense::Min,
       {"Bazne promjenljive su:", "X1=12.75000", "X3=0.00000", "dok su nebazne:", "X2=0", "X4=0",
        "X5=0", "X6=0"},
       "minF(X)=  25.50000",
       nullptr},
      // A slack left basic at -46.2: an infeasible point reported with 47.
      {"infeasible_point_reported",
       "3x3<=18\r\nx1+2x2-x4<=29\r\n3x1+2x2+x4<=4\r\nx1-x2-2x3+3x4=0",
       "F=-3x1+x2+x3+2x4",
       Sense::Max,
       {"Bazne promjenljive su:", "X3=6.00000", "X6=33.00000", "X2=0.00000", "X4=4.00000",
        "dok su nebazne:", "X1=0", "X5=0", "X7=0", "X8=0"},
       "maxF(X)=  14.00000",
       nullptr},
      // The 32-bit run cycles to the pass limit; the exact one ends in three
      // passes with no feasible solution.
      {"false_pass_limit",
       "3x1=19\r\n-3x1=9\r\n5.9x1<=2",
       "F=x1",
       Sense::Max,
       {"Bazne promjenljive su:", "X2=17.98305", "X3=10.01695", "X1=0.33898",
        "dok su nebazne:", "X4=0"},
       "maxF(X)=   0.33898-M*17.98305-M*10.01695",
       msg::kNoFeasibleSolution},
      // A pivot on a leftover overflows the float range; the task is unbounded.
      {"false_overflow",
       "x1=3.3\r\n-77x1+6x2+x3+69x4>=7\r\n3.7x1-9.9x2+6.5x3+3x4<=9.2",
       "F=-9x1+2.3x2+3.2x3+2.1x4",
       Sense::Max,
       {},
       "",
       msg::kUnbounded},
      // The basis is right, but the digits are not: 29.84001 printed for 29.84.
      {"last_digit_of_the_value",
       "5x1>=47\r\n5x2-6x3+0.8x4<=40\r\n6x3<=21.6\r\n0.2x1+5.4x3-6x4<=22",
       "F=-6x1+7x2+1x4",
       Sense::Max,
       {"Bazne promjenljive su:", "X1=9.40000", "X2=12.32000", "X3=3.60000", "X9=0.68000",
        "dok su nebazne:", "X4=0", "X5=0", "X6=0", "X7=0", "X8=0"},
       "maxF(X)=  29.84000",
       nullptr},
      // 168.57144 printed for 1180/7 = 168.571428...
      {"last_digit_of_a_seventh",
       "-3.2x1<=0\r\n0.2x1-7x2>=10\r\n0.7x1+3x2<=59\r\n-3x1-2x2<=36\r\nx1-3x2>=53\r\n9.7x1-x2>=28."
       "9",
       "F=2x1",
       Sense::Max,
       {"Bazne promjenljive su:", "X3=269.71429", "X10=788.67143", "X8=31.28571", "X7=288.85714",
        "X4=6.85714", "X1=84.28571", "dok su nebazne:", "X2=0", "X5=0", "X6=0", "X9=0", "X11=0"},
       "maxF(X)= 168.57143",
       nullptr},
      // 10^12 is no float: 999999995904.00000 printed for it.
      {"a_large_value",
       "x1<=1000000000000",
       "F=x1",
       Sense::Max,
       {"Bazne promjenljive su:", "X1=1000000000000.00000", "dok su nebazne:", "X2=0"},
       "maxF(X)=1000000000000.00000",
       nullptr},
      // X2 is exactly 0; -0.00000 was printed for it.
      {"negative_zero",
       "4.8x1-3.4x2+0x3<=1\r\n6x1+0x2+1x3<=1.5\r\n-2.1x1+7.1x2+4x3>=6",
       "F=-8x1-2.8x2",
       Sense::Max,
       {"Bazne promjenljive su:", "X4=1.00000", "X3=1.50000", "X2=0.00000",
        "dok su nebazne:", "X1=0", "X5=0", "X6=0", "X7=0"},
       "maxF(X)=   0.00000",
       nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryWindow window("1", c.memo1, c.edit2, c.sense);
    SolveResult result;
    EXPECT_TRUE(RunCommand(window, [&] { result = RunSolveCommand(window, {}); }));
    EXPECT_TRUE(result.exact_replaced);
    EXPECT_EQ(window.Lines(Field::Memo4), c.memo4);
    EXPECT_EQ(window.Text(Field::Edit4), c.edit4);
    std::vector<std::string> messages;
    if (c.message) messages.push_back(c.message);
    messages.push_back(kExactResultNote);
    EXPECT_EQ(MessageTexts(window), messages);
  }
}

TEST(ExactCheckTest, TheExactMethodAloneShowsItsResultWithoutTheNote) {
  MemoryWindow window("1", "3x1=19\r\n-3x1=9\r\n5.9x1<=2", "F=x1");
  const SolveResult result = RunSolveCommand(window, {.exact_only = true});
  EXPECT_EQ(result.outcome, SolveOutcome::NoFeasibleSolution);
  EXPECT_FALSE(result.exact_replaced);
  EXPECT_EQ(window.Text(Field::Edit4), "maxF(X)=   0.33898-M*17.98305-M*10.01695");
  EXPECT_EQ(MessageTexts(window), std::vector<std::string>{msg::kNoFeasibleSolution});
}

}  // namespace
}  // namespace simpleks
