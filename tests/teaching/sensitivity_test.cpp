#include "teaching/sensitivity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "solver/iteration.h"
#include "solver/memory_window.h"

namespace simpleks {
namespace {

// The analysis a solve run on the task shows.
Sensitivity Analyse(const char* memo1, const char* edit2, Sense sense) {
  MemoryWindow window("1", memo1, edit2, sense);
  const SolveResult result = RunSolveCommand(window, {});
  return AnalyseResult(result, sense, window.Lines(Field::Memo1));
}

// The fraction of a cell "7/3 (2.33333)", or the whole cell ("+beskonacno", "ulazi X4").
std::string Exact(const std::string& cell) { return cell.substr(0, cell.find(" (")); }

std::vector<std::string> Column(const AnalysisTable& table, std::size_t k) {
  std::vector<std::string> cells;
  for (const auto& row : table.rows) cells.push_back(Exact(row[k]));
  return cells;
}

enum Table { kDualSolution, kReducedCosts, kCostRanges, kRhsRanges };

// Published answers of the common textbooks' examples, value by value.
TEST(SensitivityTest, TextbookExamplesGiveThePublishedAnswers) {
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
    ASSERT_EQ(analysis.tables.size(), 4u);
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
  Sensitivity analysis = Analyse("x1+x2=4\r\nx1<=3", "F=-x1-2x2", Sense::Max);
  EXPECT_EQ(analysis.dual_problem,
            (std::vector<std::string>{"min G=4y1+3y2", "uz ogranicenja:", "y1+y2>=-1", "y1>=-2",
                                      "y1 bez ogranicenja znaka, y2>=0"}));
  analysis = Analyse("x1+x2>=4\r\n0.5x1+3x2>=6", "F=2x1+3x2", Sense::Min);
  EXPECT_EQ(analysis.dual_problem,
            (std::vector<std::string>{"max G=4y1+6y2", "uz ogranicenja:", "y1+0.5y2<=2",
                                      "y1+3y2<=3", "y1>=0, y2>=0"}));
  // x1 = 12/5, x2 = 8/5.
  EXPECT_EQ(analysis.checks[0],
            "Jaka dualnost: G(y)=48/5 (9.60000) jednako je optimumu F=48/5 (9.60000).");
  EXPECT_EQ(analysis.tables[kRhsRanges].sentences[0],
            "Dok je b1 izmedju 2 (2.00000) i 12 (12.00000), trenutna baza ostaje dopustiva i "
            "cijena u sjeni y1=9/5 (1.80000) vazi: svako povecanje b1 za 1 mijenja F za 9/5 "
            "(1.80000).");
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
        "zavise od izbora baze; date su za ovu bazu."}},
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
    EXPECT_EQ(analysis.notes, c.notes);
  }
}

// Small random tasks: whatever the exact method's optimal basis, the shadow
// prices solve the dual (its constraints and signs), b.y equals the optimum,
// and every row's slack times its price is 0.
TEST(SensitivityTest, StrongDualityAndComplementarySlacknessHoldOnRandomTasks) {
  std::uint64_t state = 12345;
  auto next = [&](int low, int high) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return low + static_cast<int>((state >> 33) % static_cast<std::uint64_t>(high - low + 1));
  };
  static const char* kRelations[] = {"<=", ">=", "="};
  int analysed = 0;
  for (int n = 0; n < 400; ++n) {
    const int variables = next(1, 5), rows = next(1, 5);
    std::string memo1;
    for (int i = 0; i < rows; ++i) {
      if (i > 0) memo1 += "\r\n";
      for (int j = 0; j < variables; ++j)
        memo1 += (j > 0 ? "+" : "") + std::to_string(next(0, 9)) + "x" + std::to_string(j + 1);
      memo1 += kRelations[next(0, 3) % 3] + std::to_string(next(0, 20));
    }
    std::string edit2 = "F=";
    for (int j = 0; j < variables; ++j)
      edit2 += (j > 0 && next(0, 2) ? "-" : "+") + std::to_string(next(0, 9)) + "x" +
               std::to_string(j + 1);
    const Sense sense = next(0, 1) ? Sense::Max : Sense::Min;
    SCOPED_TRACE(memo1 + " | " + edit2);

    MemoryWindow window("1", memo1, edit2, sense);
    const std::optional<ExactTask> task = ReadExactTask(window);
    if (!task) continue;
    const ExactRun run = RunExactMethod(task->Start(), sense);
    if (run.outcome != SolveOutcome::Optimum) continue;
    const std::optional<BasisSolution> solution = SolveFinalBasis(task->Start(), run.state.Basis);
    ASSERT_TRUE(solution);
    const Sensitivity analysis = AnalyseOptimum(*task, *solution, sense, {});
    if (!analysis.given) continue;  // an "=" row's artificial variable left basic at 0
    ++analysed;

    const ExactState& start = task->Start();
    const int m = start.RowCount, decisions = task->decision_variables;
    std::vector<Rational> x(start.ColumnCount), y;
    for (int r = 0; r < m; ++r) x[run.state.Basis[r]] = run.state.Rhs[r];
    for (const auto& row : analysis.tables[kDualSolution].rows) y.emplace_back(Exact(row[2]));
    ASSERT_EQ(static_cast<int>(y.size()), m);
    Rational optimum = 0, dual_value = 0;
    for (int j = 0; j < decisions; ++j) optimum += CostOf(start.Costs, j).real * x[j];
    for (int i = 0; i < m; ++i) dual_value += start.Rhs[i] * y[i];
    EXPECT_EQ(dual_value, optimum);
    const int sign = sense == Sense::Max ? 1 : -1;
    for (int i = 0; i < m; ++i) {
      Rational lhs = 0;
      for (int j = 0; j < decisions; ++j) lhs += start.Matrix(i, j) * x[j];
      EXPECT_EQ((lhs - start.Rhs[i]) * y[i], 0) << "row " << i + 1;
      // The dual's signs: for max, "<=" rows at or above 0, ">=" rows at or below.
      const int sign_of_y = sign * sgn(y[i]);
      if (task->Start().Relations[i] == RelationKind::LessEqual) {
        EXPECT_GE(sign_of_y, 0);
      } else if (task->Start().Relations[i] == RelationKind::GreaterEqual) {
        EXPECT_LE(sign_of_y, 0);
      }
    }
    for (int j = 0; j < decisions; ++j) {
      Rational column = 0;
      for (int i = 0; i < m; ++i) column += start.Matrix(i, j) * y[i];
      EXPECT_GE(sign * sgn(column - CostOf(start.Costs, j).real), 0) << "x" << j + 1;
    }
  }
  EXPECT_GT(analysed, 100);
}

}  // namespace
}  // namespace simpleks
