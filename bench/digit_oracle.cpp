// Checks every number a solve run prints against an independent exact LP
// solver (GLPK's rational simplex): the run's final basis is handed to GLPK
// as its starting basis, GLPK confirms it optimal in rational arithmetic, and
// each printed basic value and the extreme value must be the text of GLPK's
// value, rounded to 5 decimals as the report rounds. A value halfway between
// two texts (or too near it for GLPK's doubles to tell) may print either
// neighbour; such values are counted apart.
//   digit_oracle --random N      N random small tasks (1-8 rows and variables)
//   digit_oracle FILE...         task files (zadN.txt), each as max and as min
#include <glpk.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "generated_task.h"
#include "oracle_support.h"
#include "solver/iteration.h"
#include "solver/memory_window.h"
#include "solver/report.h"
#include "solver/solve_command.h"

namespace simpleks::bench {
namespace {

struct Tally {
  int tasks = 0;
  int optima = 0;            // runs that printed an optimum
  int exact_shown = 0;       // runs that showed the exact run's result
  int values_checked = 0;    // printed values compared
  int ties = 0;              // of which halfway between two texts
  int wrong_values = 0;      // printed values unlike GLPK's
  int basis_refused = 0;     // final bases GLPK did not find optimal
  int verdicts_differ = 0;   // no optimum here, one there, or the other way
  int degenerate_moved = 0;  // optima where GLPK pivoted on to a basis of the same value
};

// An integer or a number with one decimal, signed.
std::string Coefficient(Random& random, bool allow_negative) {
  std::string text = std::to_string(random.Next(0, 9));
  if (random.Next(0, 2) == 0) text += "." + std::to_string(random.Next(1, 9));
  if (allow_negative && random.Next(0, 3) == 0) text.insert(0, "-");
  return text;
}

std::string Terms(Random& random, int variables) {
  std::string text;
  for (int j = 0; j < variables; ++j) {
    if (j > 0 && random.Next(0, 3) == 0) continue;
    std::string c = Coefficient(random, true);
    if (!text.empty() && c[0] != '-') text += "+";
    text += c + "x" + std::to_string(j + 1);
  }
  return text;
}

MemoryWindow RandomTask(int n) {
  Random random(n);
  const int variables = random.Next(1, 8);
  const int rows = random.Next(1, 8);
  std::string memo1;
  static const char* kRelations[] = {"<=", ">=", "="};
  for (int i = 0; i < rows; ++i) {
    if (i > 0) memo1 += "\r\n";
    memo1 +=
        Terms(random, variables) + kRelations[random.Next(0, 4) % 3] + Coefficient(random, false);
  }
  return MemoryWindow("1", memo1, "F=" + Terms(random, variables),
                      random.Next(0, 1) == 0 ? Sense::Max : Sense::Min);
}

double ToDouble(const Rational& value) { return value.get_d(); }

// The number a report line prints after "=", up to its first M-term.
std::string ValueText(const std::string& line) {
  std::string text = line.substr(line.find('=') + 1);
  for (const char* m : {"+M*", "-M*"}) {
    const std::size_t at = text.find(m);
    if (at != std::string::npos) text.resize(at);
  }
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Compares a printed text with GLPK's value.
void Compare(const std::string& printed, double oracle, Tally& tally, const std::string& what) {
  ++tally.values_checked;
  if (std::fabs(oracle) < 1e-12) oracle = 0.0;
  const double scaled = std::fabs(oracle) * 1e5;
  if (std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-7 + 1e-12 * scaled) {
    // Halfway between two texts, or too near it for a double to tell: either
    // neighbour is right.
    ++tally.ties;
    const Rational nudge(1, 10000000);
    if (printed != TrimmedNumberText(Rational(Rational(oracle) + nudge)) &&
        printed != TrimmedNumberText(Rational(Rational(oracle) - nudge))) {
      ++tally.wrong_values;
      std::printf("  %s: printed %s, a tie at %.17g\n", what.c_str(), printed.c_str(), oracle);
    }
    return;
  }
  const std::string expected = TrimmedNumberText(Rational(oracle));
  if (printed != expected) {
    ++tally.wrong_values;
    std::printf("  %s: printed %s, exact %s\n", what.c_str(), printed.c_str(), expected.c_str());
  }
}

// The extended model of the task as GLPK's problem: one equality row per
// row, every column at or above 0, artificial columns fixed at 0 (an
// optimum keeps them there).
glp_prob* ProblemOf(const ExactState& start, Sense sense) {
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, sense == Sense::Max ? GLP_MAX : GLP_MIN);
  glp_add_rows(lp, start.RowCount);
  glp_add_cols(lp, start.ColumnCount);
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0.0};
  for (int i = 0; i < start.RowCount; ++i) {
    const double b = ToDouble(start.Rhs[i]);
    glp_set_row_bnds(lp, i + 1, GLP_FX, b, b);
    for (int j = 0; j < start.ColumnCount; ++j) {
      if (sgn(start.Matrix(i, j)) == 0) continue;
      ia.push_back(i + 1);
      ja.push_back(j + 1);
      ar.push_back(ToDouble(start.Matrix(i, j)));
    }
  }
  for (int j = 0; j < start.ColumnCount; ++j) {
    const BigMValue& cost = CostOf(start.Costs, j);
    const bool artificial = sgn(cost.m) != 0;
    glp_set_col_bnds(lp, j + 1, artificial ? GLP_FX : GLP_LO, 0.0, 0.0);
    if (!artificial) glp_set_obj_coef(lp, j + 1, ToDouble(cost.real));
  }
  glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  return lp;
}

void Check(MemoryWindow window, Tally& tally, const std::string& name) {
  ++tally.tasks;
  const Sense sense = window.SelectedSense();
  const std::optional<SolveResult> solved = SolveAsTheProgramDoes(window);
  if (!solved) return;
  const SolveResult& result = *solved;
  const std::optional<ExactTask> task = ReadExactTask(window);
  if (!task) return;
  const ExactState& start = task->Start();
  for (const Rational& rhs : start.Rhs)
    if (sgn(rhs) < 0) return;  // refused by the program before any pass

  glp_prob* lp = ProblemOf(start, sense);
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  const bool optimum = result.outcome == SolveOutcome::Optimum;
  tally.exact_shown += result.exact_replaced;
  if (optimum) {
    ++tally.optima;
    // The printed basis, in row order, as GLPK's starting basis.
    const std::vector<std::string> report = window.Lines(Field::Memo4);
    std::vector<int> basic_columns;
    for (std::size_t k = 1; k < report.size() && report[k] != "dok su nebazne:"; ++k)
      basic_columns.push_back(std::stoi(report[k].substr(1)) - 1);
    for (int i = 1; i <= start.RowCount; ++i) glp_set_row_stat(lp, i, GLP_NS);
    for (int j = 1; j <= start.ColumnCount; ++j)
      glp_set_col_stat(lp, j, glp_get_col_type(lp, j) == GLP_FX ? GLP_NS : GLP_NL);
    for (int column : basic_columns) glp_set_col_stat(lp, column + 1, GLP_BS);
    glp_prob* printed_basis = glp_create_prob();
    glp_copy_prob(printed_basis, lp, GLP_OFF);
    const int wrong_before = tally.wrong_values;
    const int code = glp_exact(lp, &parm);
    bool kept = code == 0 && glp_get_status(lp) == GLP_OPT;
    for (int column : basic_columns) kept = kept && glp_get_col_stat(lp, column + 1) == GLP_BS;
    if (code == 0 && glp_get_status(lp) == GLP_OPT && !kept) {
      // A degenerate optimum: GLPK may pivot to another basis of the same
      // value. The printed basis, solved without a pass, gives its values.
      const double optimum = glp_get_obj_val(lp);
      glp_delete_prob(lp);
      lp = printed_basis;
      printed_basis = nullptr;
      parm.it_lim = 0;
      glp_exact(lp, &parm);
      kept = std::fabs(glp_get_obj_val(lp) - optimum) <= 1e-9 * std::max(1.0, std::fabs(optimum));
      for (int i = 1; i <= start.RowCount && kept; ++i)
        kept = glp_get_row_prim(lp, i) == glp_get_row_ub(lp, i);
      for (int j = 1; j <= start.ColumnCount && kept; ++j) kept = glp_get_col_prim(lp, j) >= 0.0;
      if (kept) ++tally.degenerate_moved;
    }
    if (printed_basis) glp_delete_prob(printed_basis);
    if (!kept) {
      ++tally.basis_refused;
      std::printf(
          "%s: the printed basis is not optimal for GLPK (code %d, status %d, %s, "
          "GLPK's optimum %.17g)\n",
          name.c_str(), code, glp_get_status(lp), window.Text(Field::Edit4).c_str(),
          glp_get_obj_val(lp));
    } else {
      for (std::size_t k = 0; k < basic_columns.size(); ++k)
        Compare(ValueText(report[k + 1]), glp_get_col_prim(lp, basic_columns[k] + 1), tally,
                name + " " + VariableName(basic_columns[k]));
      Compare(ValueText(window.Text(Field::Edit4)), glp_get_obj_val(lp), tally, name + " F");
      if (tally.wrong_values > wrong_before) {
        std::string task = window.Text(Field::Memo1);
        for (char& c : task)
          if (c == '\r' || c == '\n') c = ' ';
        std::printf("  %s %s, %s\n", sense == Sense::Max ? "max" : "min",
                    window.Text(Field::Edit2).c_str(), task.c_str());
      }
    }
  } else {
    glp_adv_basis(lp, 0);
    glp_exact(lp, &parm);
    if (glp_get_status(lp) == GLP_OPT) {
      ++tally.verdicts_differ;
      std::printf("%s: no optimum printed, GLPK finds %.17g\n", name.c_str(), glp_get_obj_val(lp));
    }
  }
  glp_delete_prob(lp);
}

std::string FieldOf(const std::vector<std::string>& lines, const std::string& marker) {
  std::string text;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] != marker) continue;
    for (std::size_t n = k + 1; n < lines.size(); ++n) {
      if (lines[n] == "memo1" || lines[n] == "memo2" || lines[n] == "edit1" || lines[n] == "edit2")
        break;
      if (!text.empty()) text += "\r\n";
      text += lines[n];
    }
  }
  return text;
}

std::vector<std::string> FileLines(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace
}  // namespace simpleks::bench

int main(int argc, char** argv) {
  using namespace simpleks;
  using namespace simpleks::bench;
  glp_term_out(GLP_OFF);
  Tally tally;
  if (argc == 3 && std::string(argv[1]) == "--random") {
    const int count = std::stoi(argv[2]);
    for (int n = 0; n < count; ++n) Check(RandomTask(n), tally, "random " + std::to_string(n));
  } else {
    for (int k = 1; k < argc; ++k) {
      const std::vector<std::string> lines = FileLines(argv[k]);
      for (Sense sense : {Sense::Max, Sense::Min}) {
        Check(MemoryWindow("1", FieldOf(lines, "memo1"), FieldOf(lines, "edit2"), sense), tally,
              std::string(argv[k]) + (sense == Sense::Max ? " max" : " min"));
      }
    }
  }
  std::printf(
      "tasks %d (exact result shown %d), optima %d, values compared %d, wrong %d, "
      "of which halfway %d, bases GLPK refused %d (degenerate, same value: %d), "
      "verdicts that differ %d\n",
      tally.tasks, tally.exact_shown, tally.optima, tally.values_checked, tally.wrong_values,
      tally.ties, tally.basis_refused, tally.degenerate_moved, tally.verdicts_differ);
  return tally.wrong_values + tally.basis_refused + tally.verdicts_differ == 0 ? 0 : 1;
}
