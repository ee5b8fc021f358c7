/*
 * Checks the sensitivity analysis of a solved linear program: shadow prices, reduced costs, ranges
 * of the coefficients and right sides, the dual problem and the sentences that explain them. Most
 * tests solve a task through Analyse and compare table cells or whole sentences with known
 * answers. The last test instead draws random tasks, runs the exact method step by step and
 * verifies the printed prices against duality theory, so it needs no stored answers. Values are
 * compared as fractions, without a tolerance.
 */
#include "teaching/sensitivity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "solver/iteration.h"
#include "solver/memory_window.h"
#include "teaching/analysis_texts.h"

namespace simpleks {
namespace {

// The analysis a solve run on the task shows.
Sensitivity Analyse(const char* memo1, const char* edit2, Sense sense) {
  MemoryWindow window("1", memo1, edit2, sense);
  // The empty options leave each setting of the solve at its default.
  const SolveResult result = RunSolveCommand(window, {});
  return AnalyseResult(result, sense, window.Lines(Field::Memo1), &window);
}

// The fraction of a cell "7/3 (2.33333)", or the whole cell ("+beskonacno", "ulazi X4").
std::string Exact(const std::string& cell) { return cell.substr(0, cell.find(" (")); }

// Dropping the decimals in brackets leaves the exact fraction, so the expected columns do not
// depend on how a value is rounded for display.
std::vector<std::string> Column(const AnalysisTable& table, std::size_t k) {
  std::vector<std::string> cells;
  for (const auto& row : table.rows) cells.push_back(Exact(row[k]));
  return cells;
}

// These constants index the tables of one analysis. In the first two tables column 2 holds the
// value; in the two range tables columns 2 and 3 hold the lower and upper ends.
constexpr int kDualSolution = kDualSolutionTable, kReducedCosts = kReducedCostTable,
              kCostRanges = kCostRangeTable, kRhsRanges = kRhsRangeTable;

// Published answers of the common textbooks' examples, value by value.
TEST(SensitivityTest, TextbookExamplesGiveThePublishedAnswers) {
  // The prices and the rhs ranges have one entry for each constraint, the reduced costs and cost
  // ranges one for each decision variable, in the order of the task. An end with no limit is
  // written "+beskonacno" or "-beskonacno".
  struct Case {
    const char* name;
    const char* memo1;
    const char* edit2;
    Sense sense;
    std::vector<std::string> prices;
    std::vector<std::string> reduced_costs;
    std::vector<std::string> cost_low, cost_high;
    std::vector<std::string> rhs_low, rhs_high;
  };
  // The first case can be checked by hand. The optimum is x1=2, x2=6, and the prices give
  // 12*3/2+18*1=36, which is also 3*2+5*6. Changing b2 moves x1=(18-b2)/3, which must stay between
  // 0 and 4, hence the range 6 to 18. The first row has slack, so its price is 0 and its right
  // side can grow without end.
  const Case kCases[] = {
      // The glass factory of Hillier and Lieberman.
      {"glass_factory",
       "x1<=4\r\n2x2<=12\r\n3x1+2x2<=18",
       "F=3x1+5x2",
       Sense::Max,
       {"0", "3/2", "1"},
       {"0", "0"},
       {"0", "2"},
       {"15/2", "+beskonacno"},
       {"2", "6", "12"},
       {"+beskonacno", "18", "24"}},
      // Paints of Taha: the exterior and interior paint.
      {"paints",
       "6x1+4x2<=24\r\nx1+2x2<=6\r\n-x1+x2<=1\r\nx2<=2",
       "F=5x1+4x2",
       Sense::Max,
       {"3/4", "1/2", "0", "0"},
       {"0", "0"},
       {"2", "10/3"},
       {"6", "10"},
       {"20", "4", "-3/2", "3/2"},
       {"36", "20/3", "+beskonacno", "+beskonacno"}},
      // Furniture of Winston: tables are not made, and must gain 5 to be.
      {"furniture",
       "8x1+6x2+x3<=48\r\n4x1+2x2+1.5x3<=20\r\n2x1+1.5x2+0.5x3<=8\r\nx2<=5",
       "F=60x1+30x2+20x3",
       Sense::Max,
       {"0", "10", "10", "0"},
       {"0", "-5", "0"},
       {"56", "-beskonacno", "15"},
       {"80", "35", "45/2"},
       {"24", "16", "20/3", "0"},
       {"+beskonacno", "24", "10", "+beskonacno"}},
      // A diet: ">=" rows, a minimum, shadow prices at or above 0.
      {"diet",
       "x1+x2>=4\r\nx1+3x2>=6",
       "F=2x1+3x2",
       Sense::Min,
       {"3/2", "1/2"},
       {"0", "0"},
       {"1", "2"},
       {"3", "6"},
       {"2", "4"},
       {"6", "12"}},
      // An "=" row: its dual variable is free, here below 0.
      {"equality",
       "x1+x2=4\r\nx1<=3",
       "F=-x1-2x2",
       Sense::Max,
       {"-2", "1"},
       {"0", "0"},
       {"-2", "-beskonacno"},
       {"+beskonacno", "-1"},
       {"3", "0"},
       {"+beskonacno", "4"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Sensitivity analysis = Analyse(c.memo1, c.edit2, c.sense);
    ASSERT_TRUE(analysis.given);
    // The number of tables must be right before they are indexed below. Only four of the six are
    // compared here.
    ASSERT_EQ(analysis.tables.size(), 6u);
    EXPECT_EQ(Column(analysis.tables[kDualSolution], 2), c.prices);
    EXPECT_EQ(Column(analysis.tables[kReducedCosts], 2), c.reduced_costs);
    EXPECT_EQ(Column(analysis.tables[kCostRanges], 2), c.cost_low);
    EXPECT_EQ(Column(analysis.tables[kCostRanges], 3), c.cost_high);
    EXPECT_EQ(Column(analysis.tables[kRhsRanges], 2), c.rhs_low);
    EXPECT_EQ(Column(analysis.tables[kRhsRanges], 3), c.rhs_high);
    EXPECT_EQ(analysis.tables[kCostRanges].sentences.size(), c.cost_low.size());
  }
}

TEST(SensitivityTest, TheDualProblemIsWrittenAsAStudentWritesIt) {
  // Each row of the task gives a dual variable and each variable a dual constraint. Column x1 has
  // 1 in both rows, hence y1+y2>=-1; x2 is only in the first, hence y1>=-2. The "=" row leaves y1
  // free in sign, while the "<=" row of a maximum makes y2>=0.
  Sensitivity analysis = Analyse("x1+x2=4\r\nx1<=3", "F=-x1-2x2", Sense::Max);
  EXPECT_EQ(analysis.dual_problem,
            (std::vector<std::string>{"min G=4y1+3y2", "uz ogranicenja:", "y1+y2>=-1   (uz x1)",
                                      "y1>=-2   (uz x2)", "y1 bez ogranicenja znaka, y2>=0"}));
  EXPECT_EQ(analysis.dual_construction.rows,
            (std::vector<std::vector<std::string>>{{"x1+x2=4", "y1 bez ogranicenja znaka"},
                                                   {"x1<=3", "y2>=0"},
                                                   {"x1>=0", "y1+y2>=-1"},
                                                   {"x2>=0", "y1>=-2"}}));
  // For a minimum the directions turn: the dual is a maximum, its constraints are "<=", and a ">="
  // row gives y>=0.
  analysis = Analyse("x1+x2>=4\r\n0.5x1+3x2>=6", "F=2x1+3x2", Sense::Min);
  EXPECT_EQ(analysis.dual_problem,
            (std::vector<std::string>{"max G=4y1+6y2", "uz ogranicenja:", "y1+0.5y2<=2   (uz x1)",
                                      "y1+3y2<=3   (uz x2)", "y1>=0, y2>=0"}));
  // x1 = 12/5, x2 = 8/5.
  EXPECT_EQ(analysis.checks[0],
            "Jaka dualnost: G(y)=48/5 (9.60000) jednako je optimumu F=48/5 (9.60000).");
  // With both rows tight, b1=2 brings x1 down to 0 (x2=2) and b1=12 brings x2 down to 0 (x1=12).
  // Outside these ends the basis would have a negative value. The price follows from y1+0.5y2=2
  // and y1+3y2=3, which give y2=2/5 and y1=9/5.
  EXPECT_EQ(analysis.tables[kRhsRanges].sentences[0],
            "Dok je b1 izmedju 2 (2.00000) i 12 (12.00000), trenutna baza ostaje dopustiva i "
            "cijena u sjeni y1=9/5 (1.80000) vazi: F se mijenja za y1=9/5 (1.80000) po jedinici "
            "promjene b1, dok je b1 u opsegu [2 (2.00000), 12 (12.00000)].");
  // Read off the final tableau: y1 is the zj of the surplus column X3 with
  // its sign changed.
  EXPECT_EQ(analysis.tables[kTableauDualTable].sentences[0],
            "y1 = -z3 = 9/5 (1.80000): zj kolone dopunske promjenljive X3 (ogranicenje 1 tipa "
            ">=), s promijenjenim znakom.");
}

TEST(SensitivityTest, WhenItCannotBeGivenItSaysWhyAndNotesDegenerateAndSeveralOptima) {
  const struct {
    const char* memo1;
    const char* edit2;
    bool given;
    std::vector<std::string> notes;
  } kCases[] = {
      {"-x1+x2<=2\r\nx1-2x2<=4",
       "F=x1+2x2",
       false,
       {"Analiza osjetljivosti se ne daje: funkcija cilja je neogranicena, pa nema optimuma "
        "(a dualni problem nema dopustivo rjesenje)."}},
      {"x1+x2<=2\r\nx1+x2>=4",
       "F=3x1+2x2",
       false,
       {"Analiza osjetljivosti se ne daje: zadatak nema dopustivo rjesenje (vjestacka "
        "promjenljiva je ostala iznad 0), pa nema ni optimuma."}},
      // Three lines through the optimum (2, 2).
      {"x1<=2\r\nx2<=2\r\nx1+x2<=4",
       "F=x1+x2",
       true,
       {"Optimum je degenerisan: bazna promjenljiva ima vrijednost 0 (X5). Cijene u sjeni tada "
        "mogu zavisiti od izbora baze; date su za ovu bazu."}},
      // The objective runs along the edge x1+x2=4: the optimum (3, 1) can
      // move along it by letting the slack of x1<=3 in.
      {"x1+x2<=4\r\nx1<=3",
       "F=2x1+2x2",
       true,
       {"Postoje i druga optimalna rjesenja: nebazna promjenljiva ima redukovani trosak 0 (X4), "
        "pa njenim ulaskom u bazu vrijednost funkcije cilja ostaje ista."}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.memo1);
    const Sensitivity analysis = Analyse(c.memo1, c.edit2, Sense::Max);
    EXPECT_EQ(analysis.given, c.given);
    // The whole list is compared, so an extra note fails the test as much as a missing one.
    EXPECT_EQ(analysis.notes, c.notes);
  }
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// The analysis keeps its checks in a list of their own, which is not gathered here; a caller that
// wants them searched has to add them.
std::vector<std::string> AllSentences(const Sensitivity& analysis) {
  std::vector<std::string> all = analysis.notes;
  for (const AnalysisTable& table : analysis.tables)
    all.insert(all.end(), table.sentences.begin(), table.sentences.end());
  return all;
}

// Tasks whose optimum leaves an artificial variable basic at 0, or whose
// degenerate optimum made a sentence false at an edge: the analysis is
// given, and says what holds there.
TEST(SensitivityTest, EveryOptimumIsAnalysedAndEverySentenceHoldsAtTheEdges) {
  // In the 3x4 case supply is 20+30+25=75 and demand 10+25+15+25=75, so every row must hold with
  // equality. In the 2x3 case the rows are equalities with 30+40=20+25+25, so one follows from the
  // others. In moving_together the first two rows force x1=x2: neither can rise alone, yet both
  // can rise to 1 without changing F=x3.
  const struct {
    const char* name;
    const char* memo1;
    const char* edit2;
    Sense sense;
    std::vector<std::string> must;      // parts of sentences that must appear
    std::vector<std::string> must_not;  // and that must not
  } kCases[] = {
      {"transportation_3x4",
       "x1+x2+x3+x4<=20\r\nx5+x6+x7+x8<=30\r\nx9+x10+x11+x12<=25\r\n"
       "x1+x5+x9>=10\r\nx2+x6+x10>=25\r\nx3+x7+x11>=15\r\nx4+x8+x12>=25",
       "F=8x1+6x2+10x3+9x4+9x5+12x6+13x7+7x8+14x9+9x10+16x11+5x12",
       Sense::Min,
       {"u bazi izvjestaja s vrijednoscu 0", "Analiza je data za bazu", "jednako je optimumu"},
       {"svako povecanje"}},
      {"balanced_transportation_2x3",
       "x1+x2+x3=30\r\nx4+x5+x6=40\r\nx1+x4=20\r\nx2+x5=25\r\nx3+x6=25",
       "F=4x1+6x2+9x3+5x4+3x5+8x6",
       Sense::Min,
       {"je suvisno", "opseg joj je samo sadasnja vrijednost", "Samo za b5=25 (25.00000)"},
       {}},
      // Raising b1 leaves F at 5: the price holds only for a decrease.
      {"duplicate_row",
       "x1<=5\r\nx1<=5",
       "F=x1",
       Sense::Max,
       {"na gornjoj granici opsega, pa to vazi samo za smanjenje",
        "bazna promjenljiva ima vrijednost 0"},
       {"za 1 mijenja F"}},
      // Another optimal basis, not another optimal point.
      {"blocked_zero_reduced_cost",
       "x1+x2<=4\r\nx1<=4\r\nx2<=0",
       "F=x1+x2",
       Sense::Max,
       {"Optimalno rjesenje je jedinstveno"},
       {"Postoje i druga optimalna rjesenja", "zavise od izbora baze"}},
      // x1 = x2 = 1 is optimal too, though neither column moves alone.
      {"moving_together",
       "x1-x2<=0\r\nx2-x1<=0\r\nx1+x2<=2\r\nx3<=1",
       "F=x3",
       Sense::Max,
       {"Postoje i druga optimalna rjesenja"},
       {"Optimalno rjesenje je jedinstveno"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Sensitivity analysis = Analyse(c.memo1, c.edit2, c.sense);
    // The first note is printed on failure because that is where an analysis that is not given
    // states its reason.
    ASSERT_TRUE(analysis.given) << analysis.notes.front();
    std::vector<std::string> all = AllSentences(analysis);
    // The strong duality sentence, with "jednako je optimumu", is among the checks, so they are
    // searched too.
    all.insert(all.end(), analysis.checks.begin(), analysis.checks.end());
    for (const std::string& part : c.must) EXPECT_TRUE(AnyContains(all, part)) << part;
    for (const std::string& part : c.must_not) EXPECT_FALSE(AnyContains(all, part)) << part;
  }
}

TEST(SensitivityTest, ARangeOfOneValueIsSaidAsSuch) {
  // Equal ends would read oddly as an interval, so they get a wording of their own. One function
  // writes it to open a sentence and the other to stand inside one, which is why only the capital
  // differs.
  EXPECT_EQ(WhileInRange("c2", Rational(5), Rational(5)), "Samo za c2=5 (5.00000)");
  EXPECT_EQ(RangePhrase("c2", Rational(5), Rational(5)), "samo za c2=5 (5.00000)");
  // A missing upper end means no limit, so only the lower one is named.
  EXPECT_EQ(WhileInRange("c2", Rational(1), std::nullopt), "Dok je c2 najmanje 1 (1.00000)");
}

TEST(SensitivityTest, ARedundantRowHasPriceZeroAndARangeOfItsOwnValue) {
  // The optimum is x2=2 with F=4. The two rows are the same, so the first carries the whole price
  // 2 and the second has 0. Raising or lowering just one right side makes them contradict each
  // other, which leaves the single value 2 as both ends of each range.
  const Sensitivity analysis = Analyse("x1+x2=2\r\nx1+x2=2", "F=x1+2x2", Sense::Max);
  ASSERT_TRUE(analysis.given);
  EXPECT_EQ(Column(analysis.tables[kDualSolution], 2), (std::vector<std::string>{"2", "0"}));
  EXPECT_EQ(Column(analysis.tables[kRhsRanges], 2), (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(Column(analysis.tables[kRhsRanges], 3), (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(analysis.tables[kTableauDualTable].rows[1][1], "X4");
}

TEST(SensitivityTest, TheDualIsWrittenWithoutAnOptimumAndSaysWhyItHasNone) {
  // In the first task x2 needs -y1>=1 with y1>=0, which fails by itself and earns the second note.
  // In the second task -y1+y2>=1 and y1-2y2>=2 can each hold alone, but added they give -y2>=3,
  // which y2>=0 rules out; no single constraint is to blame, so only the general note is expected.
  const struct {
    const char* memo1;
    const char* edit2;
    std::vector<std::string> dual_notes;
  } kCases[] = {
      {"x1-x2<=4",
       "F=x1+x2",
       {"Funkcija cilja zadatka je neogranicena, pa dualni problem nema dopustivo rjesenje "
        "(svako dopustivo rjesenje duala ogranicavalo bi F), a time ni optimum.",
        "Vec samo dualno ogranicenje uz x2 (-y1>=1) ne moze vaziti: uz znakove dualnih "
        "promjenljivih njegova lijeva strana nikad nije veca od 0, a desna strana jeste."}},
      {"-x1+x2<=2\r\nx1-2x2<=4",
       "F=x1+2x2",
       {"Funkcija cilja zadatka je neogranicena, pa dualni problem nema dopustivo rjesenje "
        "(svako dopustivo rjesenje duala ogranicavalo bi F), a time ni optimum."}},
      {"x1+x2<=2\r\nx1+x2>=4",
       "F=3x1+2x2",
       {"Zadatak nema dopustivo rjesenje, pa dualni problem nema optimum: dual je tada ili "
        "bez dopustivog rjesenja ili neogranicen."}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.memo1);
    const Sensitivity analysis = Analyse(c.memo1, c.edit2, Sense::Max);
    EXPECT_FALSE(analysis.given);
    // An analysis without an optimum must still carry the dual, and the next line reads its first
    // line.
    ASSERT_FALSE(analysis.dual_problem.empty());
    EXPECT_EQ(analysis.dual_problem.front().substr(0, 6), "min G=");
    EXPECT_EQ(analysis.dual_notes, c.dual_notes);
    const std::vector<std::string> lines = SensitivityLines(analysis);
    // The printed lines must include the section on building the dual too, since that needs only
    // the task and no optimum.
    EXPECT_TRUE(AnyContains(lines, "Kako se gradi dualni problem:"));
  }
}

// Small random tasks: whatever the exact method's optimal basis, the shadow
// prices solve the dual (its constraints and signs), b.y equals the optimum,
// and every row's slack times its price is 0.
TEST(SensitivityTest, StrongDualityAndComplementarySlacknessHoldOnRandomTasks) {
  // The start value is fixed, so the same build draws the same tasks on each run and a failure can
  // be repeated.
  std::uint64_t state = 12345;
  auto next = [&](int low, int high) {
    // The unsigned product and sum wrap around at 2^64, which is well defined and is what this
    // kind of generator relies on.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of such a generator repeat after short cycles, so the upper 31 are used. Both
    // limits can occur: for next(1, 5) the remainder by 5 is 0 to 4, and the result 1 to 5.
    return low + static_cast<int>((state >> 33) % static_cast<std::uint64_t>(high - low + 1));
  };
  static const char* kRelations[] = {"<=", ">=", "="};
  int analysed = 0;
  for (int n = 0; n < 400; ++n) {
    const int variables = next(1, 5), rows = next(1, 5);
    std::string memo1;
    for (int i = 0; i < rows; ++i) {
      if (i > 0) memo1 += "\r\n";
      // A coefficient may be 0, so rows and columns without effect also occur among the tasks.
      for (int j = 0; j < variables; ++j)
        memo1 += (j > 0 ? "+" : "") + std::to_string(next(0, 9)) + "x" + std::to_string(j + 1);
      // Of the draws 0 to 3, both 0 and 3 select "<=", which makes it twice as likely as ">=" or
      // "=".
      memo1 += kRelations[next(0, 3) % 3] + std::to_string(next(0, 20));
    }
    std::string edit2 = "F=";
    // The first term has a plus; a later one gets a minus for two of the three values drawn, so
    // the objective can have coefficients below 0.
    for (int j = 0; j < variables; ++j)
      edit2 += (j > 0 && next(0, 2) ? "-" : "+") + std::to_string(next(0, 9)) + "x" +
               std::to_string(j + 1);
    const Sense sense = next(0, 1) ? Sense::Max : Sense::Min;
    SCOPED_TRACE(memo1 + " | " + edit2);

    MemoryWindow window("1", memo1, edit2, sense);
    const std::optional<ExactTask> task = ReadExactTask(window);
    // A task that the exact reader gives no value for is passed over, and so is one that ends
    // without an optimum, since it has no prices to verify.
    if (!task) continue;
    const ExactRun run = RunExactMethod(task->Start(), sense);
    if (run.outcome != SolveOutcome::Optimum) continue;
    // The solution is worked out from the starting tableau and the final basis alone. The variable
    // values used below come from the run's own final tableau, so the two must agree for the
    // checks to pass.
    const std::optional<BasisSolution> solution = SolveFinalBasis(task->Start(), run.state.Basis);
    ASSERT_TRUE(solution);
    const Sensitivity analysis = AnalyseOptimum(*task, *solution, sense, {});
    ASSERT_TRUE(analysis.given) << analysis.notes.front();
    ++analysed;

    const ExactState& start = task->Start();
    const int m = start.RowCount, decisions = task->decision_variables;
    // There is room for every column, not just the decision variables, because the basis can hold
    // added ones as well. Columns outside the basis keep the value 0.
    std::vector<Rational> x(start.ColumnCount), y;
    for (int r = 0; r < m; ++r) x[run.state.Basis[r]] = run.state.Rhs[r];
    // The prices are read back from the table's cells, so the checks cover what is shown to the
    // user and not only the numbers behind it.
    for (const auto& row : analysis.tables[kDualSolution].rows) y.emplace_back(Exact(row[2]));
    // One price for each row is required before y is indexed by row below.
    ASSERT_EQ(static_cast<int>(y.size()), m);
    Rational optimum = 0, dual_value = 0;
    // Only the decision variables count towards the value of F, so the added columns are left out
    // of this sum.
    for (int j = 0; j < decisions; ++j) optimum += CostOf(start.Costs, j).real * x[j];
    for (int i = 0; i < m; ++i) dual_value += start.Rhs[i] * y[i];
    // Strong duality: b.y has to equal the optimum exactly, which rational numbers allow without
    // rounding.
    EXPECT_EQ(dual_value, optimum);
    // A minimum turns the dual's inequalities around. Multiplying by -1 lets the comparisons below
    // be written once, in the form for a maximum.
    const int sign = sense == Sense::Max ? 1 : -1;
    for (int i = 0; i < m; ++i) {
      Rational lhs = 0;
      for (int j = 0; j < decisions; ++j) lhs += start.Matrix(i, j) * x[j];
      // Either the row is tight or its price is 0. A row with 3 to spare and a price of 2 would
      // give -6 for "<=" and fail.
      EXPECT_EQ((lhs - start.Rhs[i]) * y[i], 0) << "row " << i + 1;
      // The dual's signs: for max, "<=" rows at or above 0, ">=" rows at or below.
      const int sign_of_y = sign * sgn(y[i]);
      // An "=" row matches neither branch, because its price may have either sign.
      if (task->Start().Relations[i] == RelationKind::LessEqual) {
        EXPECT_GE(sign_of_y, 0);
      } else if (task->Start().Relations[i] == RelationKind::GreaterEqual) {
        EXPECT_LE(sign_of_y, 0);
      }
    }
    for (int j = 0; j < decisions; ++j) {
      Rational column = 0;
      for (int i = 0; i < m; ++i) column += start.Matrix(i, j) * y[i];
      // For a maximum the column times the prices must reach the variable's coefficient; for a
      // minimum it must not exceed it. With prices 3/2 and 1 and a column of 2 and 2, the sum is
      // 5, just enough for a coefficient of 5.
      EXPECT_GE(sign * sgn(column - CostOf(start.Costs, j).real), 0) << "x" << j + 1;
    }
  }
  // Without this the test would also pass if nearly all tasks were skipped. More than 100 of the
  // 400 must get as far as the checks.
  EXPECT_GT(analysed, 100);
}

}  // namespace
}  // namespace simpleks
