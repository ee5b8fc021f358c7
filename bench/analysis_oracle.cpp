// Checks that every sentence of the analysis and the verdict holds, on
// random small tasks (1-7 rows and variables, "<=", ">=" and "=", max and
// min, half of them with small integers that make degenerate optima
// common), each re-solved by GLPK's rational simplex:
//  - every task with an optimum is analysed;
//  - the shadow prices solve the dual exactly (signs, dual constraints,
//    b.y = F), and each reduced cost is cj - y Aj exactly;
//  - each right-hand side re-solved at a small step inside its range, on
//    each side a sentence speaks of, and at each finite end of the range,
//    gives the F the analysis states (F + yi * step), and no sentence
//    speaks of a side the range does not reach;
//  - "Postoje i druga optimalna rjesenja", in the analysis and in the
//    verdict, appears exactly when GLPK finds a variable that moves over
//    the optimal face (each variable maximised and minimised with F fixed).
//   analysis_oracle N      N random tasks
#include <glpk.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "generated_task.h"
#include "glpk_task.h"
#include "solver/memory_window.h"
#include "teaching/lesson.h"

namespace simpleks::bench {
namespace {

struct Tally {
  int tasks = 0, optima = 0, analysed = 0, sentences = 0, resolves = 0, several = 0, faults = 0;
  int degenerate = 0, driven_out = 0, redundant = 0;
};

MemoryWindow RandomTask(int n) {
  Random random(n + 7000);
  const bool small = random.Next(0, 1) == 0;
  const int variables = random.Next(1, 7), rows = random.Next(1, 7);
  static const char* kRelations[] = {"<=", ">=", "="};
  std::string memo1;
  for (int i = 0; i < rows; ++i) {
    if (i > 0) memo1 += "\r\n";
    for (int j = 0; j < variables; ++j) {
      std::string c = std::to_string(random.Next(0, small ? 2 : 9));
      if (!small && random.Next(0, 2) == 0) c += "." + std::to_string(random.Next(1, 9));
      if (j > 0) memo1 += random.Next(0, 4) == 0 ? "-" : "+";
      memo1 += c + "x" + std::to_string(j + 1);
    }
    memo1 += kRelations[random.Next(0, 4) % 3] +
             std::to_string(random.Next(small ? 0 : 1, small ? 4 : 30));
  }
  std::string edit2 = "F=";
  for (int j = 0; j < variables; ++j)
    edit2 += (j > 0 && random.Next(0, 3) == 0 ? "-" : "+") +
             std::to_string(random.Next(small ? 0 : 1, small ? 3 : 9)) + "x" +
             std::to_string(j + 1);
  return MemoryWindow("1", memo1, edit2, random.Next(0, 1) == 0 ? Sense::Max : Sense::Min);
}

Rational ExactCell(const std::string& cell) {
  Rational value(cell.substr(0, cell.find(" (")));
  value.canonicalize();
  return value;
}

bool Same(double a, double b) { return std::fabs(a - b) <= 1e-7 * std::max(1.0, std::fabs(b)); }

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The task in GLPK, with the right-hand side of `row` moved by `step`.
class Model {
 public:
  Model(const ExactState& start, int n, Sense sense) : start_(start), n_(n), sense_(sense) {}

  // The optimum, or nothing when there is none.
  std::optional<double> Solve(int row = -1, double step = 0, int fixed_objective_var = -1,
                              double fixed = 0, bool maximise_var = true) const {
    glp_prob* lp = glp_create_prob();
    const int m = start_.RowCount;
    GlpkEntries entries;
    AddTaskRows(lp, start_, n_, entries, row, step);
    for (int j = 0; j < n_; ++j) {
      const double c = start_.Costs[j].real.get_d();
      if (fixed_objective_var < 0) {
        glp_set_obj_coef(lp, j + 1, c);
      } else {
        glp_set_obj_coef(lp, j + 1, j == fixed_objective_var ? 1.0 : 0.0);
        if (c != 0.0) entries.Add(m + 1, j + 1, c);
      }
    }
    if (fixed_objective_var >= 0) {
      // F held at its optimum, within a rounding's width.
      const double slack = 1e-9 * std::max(1.0, std::fabs(fixed));
      glp_add_rows(lp, 1);
      glp_set_row_bnds(lp, m + 1, GLP_DB, fixed - slack, fixed + slack);
    }
    const bool max = fixed_objective_var >= 0 ? maximise_var : sense_ == Sense::Max;
    glp_set_obj_dir(lp, max ? GLP_MAX : GLP_MIN);
    LoadEntries(lp, entries);
    SolveExactly(lp);
    std::optional<double> value;
    if (glp_get_status(lp) == GLP_OPT) value = glp_get_obj_val(lp);
    // Unbounded: a feasible primal whose dual has no feasible solution.
    if (glp_get_status(lp) == GLP_UNBND ||
        (glp_get_prim_stat(lp) == GLP_FEAS && glp_get_dual_stat(lp) == GLP_NOFEAS))
      value = max ? HUGE_VAL : -HUGE_VAL;
    glp_delete_prob(lp);
    return value;
  }

 private:
  const ExactState& start_;
  int n_;
  Sense sense_;
};

void Fail(Tally& tally, const std::string& name, const std::string& what) {
  ++tally.faults;
  std::printf("%s: %s\n", name.c_str(), what.c_str());
}

// The prices against the dual, exactly.
void CheckPrices(const Sensitivity& analysis, const ExactState& start, int n, Sense sense,
                 Tally& tally, const std::string& name) {
  const int m = start.RowCount;
  std::vector<Rational> y;
  for (const auto& row : analysis.tables[kDualSolutionTable].rows) y.push_back(ExactCell(row[2]));
  const int sign = sense == Sense::Max ? 1 : -1;
  for (int i = 0; i < m; ++i) {
    const int s = sign * sgn(y[i]);
    if ((start.Relations[i] == RelationKind::LessEqual && s < 0) ||
        (start.Relations[i] == RelationKind::GreaterEqual && s > 0))
      Fail(tally, name, "price y" + std::to_string(i + 1) + " of the wrong sign");
  }
  for (int j = 0; j < n; ++j) {
    Rational z = 0;
    for (int i = 0; i < m; ++i) z += start.Matrix(i, j) * y[i];
    const Rational d = start.Costs[j].real - z;
    if (sign * sgn(d) > 0) Fail(tally, name, "dual constraint of x" + std::to_string(j + 1));
    if (ExactCell(analysis.tables[kReducedCostTable].rows[j][2]) != d)
      Fail(tally, name, "reduced cost of x" + std::to_string(j + 1));
  }
  if (!Contains(analysis.checks[0], " jednako je ")) Fail(tally, name, "strong duality");
}

// Each right-hand side re-solved inside its range and at its ends.
void CheckRanges(const Sensitivity& analysis, const Model& model, double optimum, Tally& tally,
                 const std::string& name) {
  const AnalysisTable& ranges = analysis.tables[kRhsRangeTable];
  for (std::size_t i = 0; i < ranges.rows.size(); ++i) {
    const auto& row = ranges.rows[i];
    const std::string& sentence = ranges.sentences[i];
    ++tally.sentences;
    const double b = ExactCell(row[1]).get_d();
    const double y = ExactCell(analysis.tables[kDualSolutionTable].rows[i][2]).get_d();
    const bool low_open = row[2] == "-beskonacno", high_open = row[3] == "+beskonacno";
    const double low = low_open ? -HUGE_VAL : ExactCell(row[2]).get_d();
    const double high = high_open ? HUGE_VAL : ExactCell(row[3]).get_d();
    const std::string at = name + " b" + std::to_string(i + 1);
    if (Contains(sentence.c_str(), "za 1 mijenja F")) Fail(tally, at, "a step of 1 claimed");
    const bool only_down = Contains(sentence, "samo za smanjenje");
    const bool only_up = Contains(sentence, "samo za povecanje");
    if (only_down && high != b) Fail(tally, at, "'only a decrease' off the upper end");
    if (only_up && low != b) Fail(tally, at, "'only an increase' off the lower end");
    const bool single = low == b && high == b;
    const bool claims_up = !single && !only_down, claims_down = !single && !only_up;
    if ((claims_up && high <= b) || (claims_down && low >= b))
      Fail(tally, at, "a side claimed that the range does not reach");
    for (int side : {1, -1}) {
      if ((side > 0 && !claims_up) || (side < 0 && !claims_down)) continue;
      const double room = side > 0 ? high - b : b - low;
      const double step = side * std::min(0.25, room / 2);
      ++tally.resolves;
      const std::optional<double> value = model.Solve(static_cast<int>(i), step);
      if (!value || !Same(*value, optimum + y * step))
        Fail(tally, at, "re-solve at a step of " + std::to_string(step) + " disagrees");
    }
    // At an end the task is feasible in exact numbers only: the end as a
    // double may lie just outside, so it is approached from within.
    for (int end : {2, 3}) {
      if (row[end].find("beskonacno") != std::string::npos) continue;
      const double step = (ExactCell(row[end]).get_d() - b) * (1 - 1e-6);
      ++tally.resolves;
      const std::optional<double> value = model.Solve(static_cast<int>(i), step);
      if (!value || !Same(*value, optimum + y * step) ||
          !Same(ExactCell(row[end + 2]).get_d(), optimum + y * (step / (1 - 1e-6))))
        Fail(tally, at,
             "F at an end of the range: " + row[end + 2] + ", GLPK " +
                 (value ? std::to_string(*value) : std::string("none")));
    }
  }
}

// Whether some variable moves over the optimal face, by GLPK.
bool SecondPoint(const Model& model, int n, double optimum) {
  for (int j = 0; j < n; ++j) {
    const std::optional<double> high = model.Solve(-1, 0, j, optimum, true);
    const std::optional<double> low = model.Solve(-1, 0, j, optimum, false);
    if (std::getenv("ORACLE_DEBUG"))
      std::printf("x%d: %g .. %g\n", j + 1, low ? *low : -1.0, high ? *high : -1.0);
    if (!high || !low) continue;
    if (std::isinf(*high) || std::isinf(*low)) return true;
    if (*high - *low > 1e-6 * std::max(1.0, std::fabs(*high))) return true;
  }
  return false;
}

bool SaysSeveral(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (Contains(line, "Postoje i druga optimalna rjesenja")) return true;
  return false;
}

void Check(MemoryWindow window, Tally& tally, const std::string& name) {
  ++tally.tasks;
  LessonOptions options;
  options.decimal_steps = options.fraction_steps = false;
  options.analysis = true;
  const Lesson lesson = RunLesson(window, options);
  if (lesson.result.outcome != SolveOutcome::Optimum) return;
  ++tally.optima;
  const Sensitivity& analysis = lesson.analysis;
  if (!analysis.given) {
    Fail(tally, name, "not analysed: " + analysis.notes.front());
    return;
  }
  ++tally.analysed;
  for (const std::string& note : analysis.notes) {
    tally.degenerate += Contains(note, "Optimum je degenerisan") ? 1 : 0;
    tally.driven_out += Contains(note, "u bazi izvjestaja s vrijednoscu 0") ? 1 : 0;
    tally.redundant += Contains(note, "je suvisno") ? 1 : 0;
  }
  const std::optional<ExactTask> task = ReadExactTask(window);
  const ExactState& start = task->Start();
  const int n = task->decision_variables;
  const Model model(start, n, window.SelectedSense());
  const std::optional<double> optimum = model.Solve();
  if (!optimum) {
    Fail(tally, name, "GLPK finds no optimum");
    return;
  }
  CheckPrices(analysis, start, n, window.SelectedSense(), tally, name);
  CheckRanges(analysis, model, *optimum, tally, name);
  const bool several = SecondPoint(model, n, *optimum);
  tally.several += several ? 1 : 0;
  if (SaysSeveral(analysis.notes) != several) Fail(tally, name, "several optima (analysis)");
  if (SaysSeveral(lesson.verdict) != several) Fail(tally, name, "several optima (verdict)");
}

}  // namespace
}  // namespace simpleks::bench

int main(int argc, char** argv) {
  using namespace simpleks::bench;
  glp_term_out(GLP_OFF);
  const int count = argc > 1 ? std::stoi(argv[1]) : 2000;
  Tally tally;
  if (argc > 2) {
    // One task shown whole: its fields and its analysis.
    simpleks::MemoryWindow window = RandomTask(std::stoi(argv[2]));
    std::printf("%s\n%s %s\n", window.Text(simpleks::Field::Memo1).c_str(),
                window.SelectedSense() == simpleks::Sense::Max ? "max" : "min",
                window.Text(simpleks::Field::Edit2).c_str());
    simpleks::LessonOptions options;
    options.decimal_steps = options.fraction_steps = false;
    options.analysis = true;
    const simpleks::Lesson lesson = simpleks::RunLesson(window, options);
    for (const std::string& line : lesson.verdict) std::printf("%s\n", line.c_str());
    for (const std::string& line : simpleks::SensitivityLines(lesson.analysis))
      std::printf("%s\n", line.c_str());
    Check(RandomTask(std::stoi(argv[2])), tally, "shown");
    return 0;
  }
  for (int n = 0; n < count; ++n) Check(RandomTask(n), tally, "random " + std::to_string(n));
  std::printf(
      "tasks %d, with an optimum %d, analysed %d, right-hand-side sentences %d, re-solves %d, "
      "tasks with a second optimal point %d, degenerate %d, artificial driven out %d, redundant "
      "rows %d, faults %d\n",
      tally.tasks, tally.optima, tally.analysed, tally.sentences, tally.resolves, tally.several,
      tally.degenerate, tally.driven_out, tally.redundant, tally.faults);
  return tally.faults == 0 ? 0 : 1;
}
