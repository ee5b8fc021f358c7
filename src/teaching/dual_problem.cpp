/*
 * Derives the dual problem from the starting tableau and words it for the student. The relation of
 * each row and the direction of the task give the sign of a dual variable, while the column and
 * cost of each decision variable give a dual constraint. The listing, the construction table and
 * the explanation of a dual without an optimum share these two rules, so they cannot disagree. The
 * last part locates the tableau column from which a dual value is read and words that reading.
 */
#include "teaching/dual_problem.h"

#include "solver/iteration.h"
#include "solver/report.h"
#include "teaching/analysis_texts.h"

namespace simpleks {
namespace {

// The sign of yi: +1 for yi>=0, -1 for yi<=0, 0 for a free one.
int DualSign(RelationKind relation, Sense sense) {
  // Minimisation mirrors maximisation: a "<=" row gives y>=0 in a maximum task and y<=0 in a
  // minimum task, and ">=" gives the opposite of each. An "=" row leaves the switch and returns 0,
  // a free variable.
  const int sign = sense == Sense::Max ? 1 : -1;
  switch (relation) {
    case RelationKind::LessEqual: return sign;
    case RelationKind::GreaterEqual: return -sign;
    case RelationKind::Equal: break;
  }
  return 0;
}

// The free case begins with a space because the text is joined straight onto the variable's name,
// as in "y2 bez ogranicenja znaka", while the other two give "y2>=0" and "y2<=0".
std::string SignText(int sign) {
  return sign > 0 ? ">=0" : sign < 0 ? "<=0" : " bez ogranicenja znaka";
}

std::string DualRelation(Sense sense) { return sense == Sense::Max ? ">=" : "<="; }

// Column j of the constraints holds the coefficients of dual constraint j, one per row, so the
// dual's matrix is the transpose of the task's. Here j counts from 0, so column 0 belongs to x1.
std::vector<Rational> ColumnOf(const ExactState& start, int j) {
  std::vector<Rational> column(start.RowCount);
  for (int i = 0; i < start.RowCount; ++i) column[i] = start.Matrix(i, j);
  return column;
}

// "y1+y2>=3", the dual constraint of xj.
std::string DualConstraint(const ExactState& start, int j, Sense sense) {
  // Only the real part of the cost is used, which is enough because this is called for decision
  // variables, whose costs carry no M.
  return LinearText(ColumnOf(start, j), "y") + DualRelation(sense) +
         WrittenNumber(CostOf(start.Costs, j).real);
}

// Whether dual constraint j cannot hold whatever the dual variables are,
// within their signs: its left side never passes 0 on the side its right
// side lies.
bool CannotHoldAlone(const ExactState& start, int j, Sense sense) {
  const int toward = sense == Sense::Max ? 1 : -1;  // the side the left side must reach
  // A right side of 0, or one on the other side of 0, is met by setting all the dual variables to
  // 0, so such a constraint can hold.
  if (toward * sgn(CostOf(start.Costs, j).real) <= 0) return false;
  for (int i = 0; i < start.RowCount; ++i) {
    const int entry = sgn(start.Matrix(i, j));
    if (entry == 0) continue;
    const int sign = DualSign(start.Relations[i], sense);
    // One term that can grow toward the needed side is enough, since its variable has no limit
    // that way. For a maximum task with cost 3 and a single "<=" row, entry 1 gives y1>=3, which
    // can hold; entry -1 gives -y1>=3, which cannot with y1>=0, and the loop ends without
    // returning false.
    if (sign == 0 || toward * sign * entry > 0) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> DualProblemLines(const ExactState& start, int decisions, Sense sense) {
  std::vector<std::string> lines;
  lines.push_back(std::string(sense == Sense::Max ? "min" : "max") +
                  " G=" + LinearText(start.Rhs, "y"));
  lines.push_back("uz ogranicenja:");
  // Only the first `decisions` columns give dual constraints; the columns after them were added by
  // the extension and are not variables of the task.
  for (int j = 0; j < decisions; ++j)
    lines.push_back(DualConstraint(start, j, sense) + "   (uz x" + std::to_string(j + 1) + ")");
  std::string signs;
  for (int i = 0; i < start.RowCount; ++i)
    signs += (signs.empty() ? "" : ", ") + ("y" + std::to_string(i + 1)) +
             SignText(DualSign(start.Relations[i], sense));
  lines.push_back(signs);
  return lines;
}

AnalysisTable DualConstruction(const ExactState& start, int decisions, Sense sense,
                               const std::vector<std::string>& constraints) {
  AnalysisTable table{"Kako se gradi dualni problem", {"U zadatku", "U dualnom problemu"}, {}, {}};
  const std::string kind = sense == Sense::Max ? "maksimuma" : "minimuma";
  for (int i = 0; i < start.RowCount; ++i) {
    const std::string y = "y" + std::to_string(i + 1);
    // The list of constraint texts may be shorter than the tableau, so a row without a text is
    // named by its number instead of reading past the end.
    const std::string row = i < static_cast<int>(constraints.size())
                                ? constraints[i]
                                : "ogranicenje " + std::to_string(i + 1);
    const int sign = DualSign(start.Relations[i], sense);
    table.rows.push_back({row, y + SignText(sign)});
    table.sentences.push_back("Ogranicenje " + std::to_string(i + 1) + " (tipa " +
                              std::string(RelationText(start.Relations[i])) + ") u zadatku " +
                              kind + " daje dualnu promjenljivu " + y + SignText(sign) + ".");
  }
  for (int j = 0; j < decisions; ++j) {
    const std::string x = "x" + std::to_string(j + 1);
    const std::string constraint = DualConstraint(start, j, sense);
    table.rows.push_back({x + ">=0", constraint});
    table.sentences.push_back("Promjenljiva " + x + ">=0 daje dualno ogranicenje uz " + x +
                              " (tipa " + DualRelation(sense) + "): " + constraint +
                              "; njegova desna strana je koeficijent uz " + x + " u F.");
  }
  return table;
}

std::vector<std::string> WhyDualHasNoOptimum(SolveOutcome outcome, const ExactState& start,
                                             int decisions, Sense sense) {
  std::vector<std::string> lines;
  switch (outcome) {
    case SolveOutcome::Unbounded: {
      lines.push_back(
          "Funkcija cilja zadatka je neogranicena, pa dualni problem nema dopustivo rjesenje "
          "(svako dopustivo rjesenje duala ogranicavalo bi F), a time ni optimum.");
      const std::string side = sense == Sense::Max ? "veca" : "manja";
      for (int j = 0; j < decisions; ++j) {
        // The loop may add no line: a dual can be infeasible because several constraints
        // contradict each other, though each could hold alone. The general statement above covers
        // that case.
        if (!CannotHoldAlone(start, j, sense)) continue;
        lines.push_back("Vec samo dualno ogranicenje uz x" + std::to_string(j + 1) + " (" +
                        DualConstraint(start, j, sense) +
                        ") ne moze vaziti: uz znakove dualnih promjenljivih njegova lijeva "
                        "strana nikad nije " +
                        side + " od 0, a desna strana jeste.");
      }
      break;
    }
    case SolveOutcome::NoFeasibleSolution:
      lines.push_back(
          "Zadatak nema dopustivo rjesenje, pa dualni problem nema optimum: dual je tada ili "
          "bez dopustivog rjesenja ili neogranicen.");
      break;
    case SolveOutcome::InfeasibleOrUnbounded:
      lines.push_back(
          "Zadatak nema dopustivo rjesenje ili mu je funkcija cilja neogranicena; ni u jednom "
          "slucaju dualni problem nema optimum.");
      break;
    case SolveOutcome::PassLimit:
    case SolveOutcome::Stopped:
    case SolveOutcome::Fault:
      lines.push_back(
          "Optimum zadatka nije utvrdjen, pa ni za dualni problem nije utvrdjeno ima li optimum.");
      break;
    // An optimum leaves the list empty, as there is nothing to explain.
    case SolveOutcome::Optimum: break;
  }
  return lines;
}

// Skips the columns added by the rows above to reach the first one of this row. `row` counts from
// 0 and must be a valid index. With two decision variables, row 0 starts at column 2, which the
// texts call z3.
DualColumn DualColumnOf(const std::vector<RelationKind>& relations, int decisions, int row) {
  int column = decisions;
  for (int i = 0; i < row; ++i) column += AddedColumns(relations[i]);
  // A surplus column is the row's unit column times -1, so its zj equals -yi and the sign has to
  // be turned. Slack and artificial columns enter with +1 and give yi directly.
  if (relations[row] == RelationKind::GreaterEqual) return {column, -1};
  return {column, 1};
}

// `y_text` must already hold yi, with the sign applied. The minus before z only shows the student
// the relation, so for a ">=" row with zj = -2 the text reads "y1 = -z3 = 2".
std::string DualReadSentence(int row, RelationKind relation, const DualColumn& at,
                             const std::string& y_text) {
  const std::string z = "z" + std::to_string(at.column + 1);
  const std::string kind = relation == RelationKind::Equal ? "vjestacke" : "dopunske";
  return "y" + std::to_string(row + 1) + " = " + (at.sign < 0 ? "-" : "") + z + " = " + y_text +
         ": zj kolone " + kind + " promjenljive " + VariableName(at.column) + " (ogranicenje " +
         std::to_string(row + 1) + " tipa " + std::string(RelationText(relation)) + ")" +
         (at.sign < 0 ? ", s promijenjenim znakom." : ".");
}

}  // namespace simpleks
