// Checks the sensitivity analysis against GLPK's ranging on random small
// tasks with a unique, non-degenerate optimum: every shadow price (row
// marginal), reduced cost (column marginal), objective-coefficient range
// and right-hand-side range of an active row must agree within 1e-9
// relative. A task whose analysis notes a degenerate optimum or several
// optima is left out, since there the ranges depend on the basis chosen.
//   sensitivity_oracle N      N random tasks (1-8 rows and variables)
#include <glpk.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "generated_task.h"
#include "glpk_task.h"
#include "oracle_support.h"
#include "solver/memory_window.h"
#include "solver/solve_command.h"
#include "teaching/sensitivity.h"

namespace simpleks::bench {
namespace {

// tasks counts each call of Check and compared the ones that reach the comparison; the gap between
// them is what was left out or failed on the way. values counts single numbers, so one task adds
// several.
struct Tally {
  int tasks = 0, compared = 0, values = 0, disagreements = 0, other_basis = 0;
};

std::string Integer(Random& random, int low, int high) {
  return std::to_string(random.Next(low, high));
}

MemoryWindow RandomTask(int n) {
  // The task number is the generator's only input, so the number in a printed name tells which
  // task to rebuild.
  Random random(n);
  const int variables = random.Next(1, 8);
  const int rows = random.Next(1, 8);
  static const char* kRelations[] = {"<=", ">=", "="};
  std::string memo1;
  for (int i = 0; i < rows; ++i) {
    if (i > 0) memo1 += "\r\n";
    for (int j = 0; j < variables; ++j) {
      std::string c = Integer(random, 0, 9);
      if (random.Next(0, 2) == 0) c += "." + Integer(random, 1, 9);
      // The first term takes no sign, so only later coefficients can be negative.
      if (j > 0) memo1 += random.Next(0, 4) == 0 ? "-" : "+";
      memo1 += c + "x" + std::to_string(j + 1);
    }
    // The draws 0 to 4 become 0, 1, 2, 0, 1, so "=" comes half as often as either inequality. The
    // right side starts at 1: a 0 could make a basic variable zero, and degenerate tasks are not
    // compared.
    memo1 += kRelations[random.Next(0, 4) % 3] + Integer(random, 1, 30);
  }
  std::string edit2 = "F=";
  for (int j = 0; j < variables; ++j)
    edit2 += (j > 0 && random.Next(0, 3) == 0 ? "-" : "+") + Integer(random, 1, 9) + "x" +
             std::to_string(j + 1);
  return MemoryWindow("1", memo1, edit2, random.Next(0, 1) == 0 ? Sense::Max : Sense::Min);
}

// A cell "7/3 (2.33333)", "+beskonacno" or "-beskonacno" as a double.
double CellValue(const std::string& cell) {
  // DBL_MAX with its sign is how GLPK's ranging reports an open end, so both sides can be compared
  // directly.
  if (cell == "+beskonacno") return DBL_MAX;
  if (cell == "-beskonacno") return -DBL_MAX;
  // Only the fraction is read, as the rounded decimals in brackets would miss the 1e-9 tolerance.
  // Without " (" the whole cell is taken.
  return Rational(cell.substr(0, cell.find(" ("))).get_d();
}

void Agree(double ours, double glpk, Tally& tally, const std::string& what) {
  ++tally.values;
  const bool infinite = std::fabs(ours) >= DBL_MAX || std::fabs(glpk) >= DBL_MAX;
  // An open end matches only the same open end. Otherwise the tolerance is relative above 1 and
  // absolute below: 250 allows 2.5e-7, 0.001 allows 1e-9. A NaN fails the comparison and counts as
  // a disagreement.
  const bool same =
      infinite ? ours == glpk : std::fabs(ours - glpk) <= 1e-9 * std::max(1.0, std::fabs(glpk));
  if (!same) {
    ++tally.disagreements;
    std::printf("  %s: ours %.17g, GLPK %.17g\n", what.c_str(), ours, glpk);
  }
}

void Check(MemoryWindow window, Tally& tally, const std::string& name) {
  ++tally.tasks;
  const Sense sense = window.SelectedSense();
  const std::optional<SolveResult> solved = SolveAsTheProgramDoes(window);
  if (!solved) return;
  const SolveResult& result = *solved;
  const Sensitivity analysis = AnalyseResult(result, sense, window.Lines(Field::Memo1), &window);
  if (!analysis.given || !analysis.notes.empty()) return;
  const std::optional<ExactTask> task = ReadExactTask(window);
  const ExactState& start = task->Start();
  const int m = start.RowCount, n = task->decision_variables;

  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, sense == Sense::Max ? GLP_MAX : GLP_MIN);
  GlpkEntries entries;
  AddTaskRows(lp, start, n, entries);
  for (int j = 0; j < n; ++j) glp_set_obj_coef(lp, j + 1, start.Costs[j].real.get_d());
  LoadEntries(lp, entries);
  SolveExactly(lp);
  // The analysis was given for this task, so a missing optimum here is itself a disagreement.
  if (glp_get_status(lp) != GLP_OPT) {
    std::printf("%s: GLPK finds no optimum\n", name.c_str());
    ++tally.disagreements;
    glp_delete_prob(lp);
    return;
  }
  // The glp_analyze routines need a factorized basis, which this call provides along with the
  // basic solution. If it fails, the task is not counted as compared.
  if (glp_warm_up(lp) != 0) {
    glp_delete_prob(lp);
    return;
  }
  ++tally.compared;
  const auto& prices = analysis.tables[kDualSolutionTable].rows;
  const auto& reduced = analysis.tables[kReducedCostTable].rows;
  const auto& costs = analysis.tables[kCostRangeTable].rows;
  const auto& rhs = analysis.tables[kRhsRangeTable].rows;
  for (int i = 0; i < m; ++i) {
    const std::string row = name + " row " + std::to_string(i + 1);
    // The price is compared for inactive rows too, where GLPK's is 0.
    Agree(CellValue(prices[i][2]), glp_get_row_dual(lp, i + 1), tally, row + " price");
    if (glp_get_row_stat(lp, i + 1) == GLP_BS) continue;  // inactive: no range from GLPK
    double value1, value2;
    int var1, var2;
    glp_analyze_bound(lp, i + 1, &value1, &var1, &value2, &var2);
    Agree(CellValue(rhs[i][2]), value1, tally, row + " rhs low");
    Agree(CellValue(rhs[i][3]), value2, tally, row + " rhs high");
  }
  for (int j = 0; j < n; ++j) {
    const std::string column = name + " x" + std::to_string(j + 1);
    const double d = glp_get_col_dual(lp, j + 1);
    Agree(CellValue(reduced[j][2]), d, tally, column + " reduced cost");
    if (glp_get_col_stat(lp, j + 1) == GLP_BS) {
      double coef1, value1, coef2, value2;
      int var1, var2;
      // GLPK numbers the rows first here, then the columns: with 3 rows, x2 is number 5.
      glp_analyze_coef(lp, m + j + 1, &coef1, &var1, &value1, &coef2, &var2, &value2);
      Agree(CellValue(costs[j][2]), coef1, tally, column + " cost low");
      Agree(CellValue(costs[j][3]), coef2, tally, column + " cost high");
    } else {
      // Only its own reduced cost moves with the coefficient.
      const double c = glp_get_obj_coef(lp, j + 1);
      const bool max = sense == Sense::Max;
      // A nonbasic variable stays at zero until its reduced cost reaches 0, that is, until the
      // coefficient is c - d. For max, c = 4 and d = -1.5 give an upper end of 5.5; for min, d =
      // 1.5 gives a lower end of 2.5.
      Agree(CellValue(costs[j][max ? 3 : 2]), c - d, tally, column + " cost end");
      Agree(CellValue(costs[j][max ? 2 : 3]), max ? -DBL_MAX : DBL_MAX, tally,
            column + " cost open end");
    }
  }
  glp_delete_prob(lp);
}

}  // namespace
}  // namespace simpleks::bench

int main(int argc, char** argv) {
  using namespace simpleks::bench;
  glp_term_out(GLP_OFF);
  const int count = argc > 1 ? std::stoi(argv[1]) : 2000;
  Tally tally;
  for (int n = 0; n < count; ++n) Check(RandomTask(n), tally, "random " + std::to_string(n));
  std::printf(
      "tasks %d, compared (unique non-degenerate optimum) %d, values %d, disagreements %d\n",
      tally.tasks, tally.compared, tally.values, tally.disagreements);
  // Tasks left out do not affect the exit status; the compared count shows how much was really
  // checked.
  return tally.disagreements == 0 ? 0 : 1;
}
