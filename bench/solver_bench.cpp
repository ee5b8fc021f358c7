// Times the solve command, through the in-memory window, on generated tasks
// of growing size, and GLPK's primal simplex on the same linear programs in
// the same run. Before timing a task, both are solved once and must reach
// the same optimum within float precision. After the runs a table sets the
// two side by side, with the passes each solve makes, and a fit of how the
// time grows with rows times columns.
#include <benchmark/benchmark.h>
#include <glpk.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "generated_task.h"
#include "solver/iteration_observer.h"
#include "solver/memory_window.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"

namespace simpleks::bench {
namespace {

struct Size {
  int rows;
  int variables;
};

// Up to 99 columns, the most the task format allows: 49 "<=" rows add 49
// slack columns to 50 variables; 36 mixed rows add 48 columns to 51.
constexpr Size kLessEqualSizes[] = {{5, 5}, {10, 10}, {20, 20}, {30, 30}, {40, 40}, {49, 50}};
constexpr Size kMixedSizes[] = {{3, 3},   {6, 6},   {12, 12}, {18, 18},
                                {24, 24}, {30, 30}, {36, 51}};

class PassCounter : public IterationObserver {
 public:
  void PivotStarting(const SolverState&, const float&) override { ++passes; }
  int passes = 0;
};

struct Solution {
  std::optional<double> objective;  // nothing when the run did not end in a report
  std::string trouble;
  int passes = 0;
};

// The extreme value written after "maxF(X)=" or "minF(X)="; any big-M term
// after it must carry the value 0, or the task was found infeasible.
std::optional<double> ReportedObjective(const std::string& edit4, std::string& trouble) {
  if (edit4.size() < 8) {
    trouble = "no report";
    return std::nullopt;
  }
  const char* number = edit4.c_str() + 8;
  char* end = nullptr;
  const double value = std::strtod(number, &end);
  for (std::string rest = end; !rest.empty();) {
    const std::size_t next = rest.find('M', 3);
    const std::string term = rest.substr(0, next == std::string::npos ? rest.size() : next - 1);
    if (std::strtod(term.c_str() + 3, nullptr) != 0.0) {
      trouble = "an artificial variable stays positive: " + edit4;
      return std::nullopt;
    }
    rest = next == std::string::npos ? std::string() : rest.substr(next - 1);
  }
  return value;
}

Solution SolveOurs(const GeneratedTask& task) {
  MemoryWindow window("1", task.Memo1(), task.Edit2(), task.sense);
  PassCounter counter;
  Solution solution;
  try {
    RunSolveCommand(window, {.observer = &counter, .unchecked = true});
  } catch (const SolverFault& fault) {
    solution.trouble = fault.what();
    return solution;
  }
  solution.passes = counter.passes;
  if (!window.Messages().empty()) {
    solution.trouble = window.Messages().front().second;
    return solution;
  }
  solution.objective = ReportedObjective(window.Text(Field::Edit4), solution.trouble);
  return solution;
}

struct GlpkSolution {
  std::optional<double> objective;
  int iterations = 0;
};

GlpkSolution SolveGlpk(const GeneratedTask& task) {
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, task.sense == Sense::Max ? GLP_MAX : GLP_MIN);
  glp_add_rows(lp, task.rows);
  for (int i = 0; i < task.rows; ++i) {
    const double b = task.rhs[i];
    switch (task.relations[i]) {
      case Relation::LessEqual: glp_set_row_bnds(lp, i + 1, GLP_UP, 0.0, b); break;
      case Relation::GreaterEqual: glp_set_row_bnds(lp, i + 1, GLP_LO, b, 0.0); break;
      case Relation::Equal: glp_set_row_bnds(lp, i + 1, GLP_FX, b, b); break;
    }
  }
  glp_add_cols(lp, task.variables);
  for (int j = 0; j < task.variables; ++j) {
    glp_set_col_bnds(lp, j + 1, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(lp, j + 1, task.costs[j]);
  }
  const int cells = task.rows * task.variables;
  std::vector<int> ia(cells + 1), ja(cells + 1);
  std::vector<double> ar(cells + 1);
  for (int i = 0, k = 1; i < task.rows; ++i) {
    for (int j = 0; j < task.variables; ++j, ++k) {
      ia[k] = i + 1;
      ja[k] = j + 1;
      ar[k] = task.coefficients[i][j];
    }
  }
  glp_load_matrix(lp, cells, ia.data(), ja.data(), ar.data());
  glp_smcp parameters;
  glp_init_smcp(&parameters);
  parameters.msg_lev = GLP_MSG_OFF;
  GlpkSolution solution;
  if (glp_simplex(lp, &parameters) == 0 && glp_get_status(lp) == GLP_OPT)
    solution.objective = glp_get_obj_val(lp);
  solution.iterations = glp_get_it_cnt(lp);
  glp_delete_prob(lp);
  return solution;
}

// What one optimum may differ from the other: the float solver rounds every
// stored number to 24 bits and prints 5 decimals.
bool SameOptimum(double ours, double glpk) {
  return std::fabs(ours - glpk) <= 1e-5 + 1e-6 * std::fabs(glpk);
}

struct Row {
  std::string family;
  std::string size;
  int rows = 0;
  int columns = 0;
  int passes = 0;
  int glpk_iterations = 0;
  double ours_us = NAN;     // the 32-bit run alone
  double checked_us = NAN;  // the solve command: the 32-bit run and its exact check
  double exact_us = NAN;    // the exact method alone
  double glpk_us = NAN;
  std::string check;
  bool exact_shown = false;  // the checked solve shows the exact result
};
std::map<std::string, Row> rows_by_key;  // key: family/size, kept in order by index
std::vector<std::string> row_order;

std::string SizeText(const GeneratedTask& task) {
  return std::to_string(task.rows) + "x" + std::to_string(task.variables);
}

void RegisterTask(const std::string& family, const GeneratedTask& task) {
  const std::string key = family + "/" + SizeText(task);
  Row& row = rows_by_key[key];
  row_order.push_back(key);
  row.family = family;
  row.size = SizeText(task);
  row.rows = task.rows;
  row.columns = task.Columns();

  // The whole solve command, text in and report out, as a user pays for it.
  const std::pair<const char*, SolveOptions> kVariants[] = {
      {"ours/", {.unchecked = true}}, {"checked/", {}}, {"exact/", {.exact_only = true}}};
  for (const auto& [prefix, options] : kVariants) {
    benchmark::RegisterBenchmark((prefix + key).c_str(), [task, options](benchmark::State& state) {
      const Solution check = SolveOurs(task);
      if (!check.objective) {
        state.SkipWithError(check.trouble.c_str());
        return;
      }
      const std::string memo1 = task.Memo1();
      const std::string edit2 = task.Edit2();
      for (auto _ : state) {
        MemoryWindow window("1", memo1, edit2, task.sense);
        RunSolveCommand(window, options);
        benchmark::DoNotOptimize(window);
      }
      state.counters["passes"] = check.passes;
      state.counters["rows_x_columns"] = task.rows * task.Columns();
    })->Unit(benchmark::kMicrosecond);
  }

  benchmark::RegisterBenchmark(("glpk/" + key).c_str(), [task](benchmark::State& state) {
    const GlpkSolution check = SolveGlpk(task);
    if (!check.objective) {
      state.SkipWithError("GLPK found no optimum");
      return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(SolveGlpk(task));
    state.counters["iterations"] = check.iterations;
  })->Unit(benchmark::kMicrosecond);

  const Solution ours = SolveOurs(task);
  const GlpkSolution glpk = SolveGlpk(task);
  MemoryWindow checked("1", task.Memo1(), task.Edit2(), task.sense);
  row.exact_shown = RunSolveCommand(checked, {}).exact_replaced;
  row.passes = ours.passes;
  row.glpk_iterations = glpk.iterations;
  char text[160];
  if (!ours.objective) {
    row.check = "ours failed: " + ours.trouble;
  } else if (!glpk.objective) {
    row.check = "GLPK failed";
  } else {
    std::snprintf(text, sizeof text, "%s %.5f", SameOptimum(*ours.objective, *glpk.objective)
                                                    ? "same"
                                                    : "DIFFERENT",
                  *glpk.objective);
    row.check = text;
  }
}

// Keeps the console output and notes each run's time for the table: the
// median when the runs are repeated (--benchmark_repetitions), which a busy
// machine disturbs least.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
      const std::string name = run.run_name.function_name;
      const std::size_t slash = name.find('/');
      const std::string key = name.substr(slash + 1);
      auto found = rows_by_key.find(key);
      if (found == rows_by_key.end()) continue;
      // CPU time: the machine may be shared, and both sides run on one thread.
      const double us = run.GetAdjustedCPUTime();
      Row& row = found->second;
      (name.starts_with("ours/")      ? row.ours_us
       : name.starts_with("checked/") ? row.checked_us
       : name.starts_with("exact/")   ? row.exact_us
                                      : row.glpk_us) = us;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

// The exponent k of time ~ (rows x columns)^k, by least squares on logs.
double GrowthExponent(const std::string& family) {
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const std::string& key : row_order) {
    const Row& row = rows_by_key[key];
    if (row.family != family || !(row.ours_us > 0)) continue;
    const double x = std::log(static_cast<double>(row.rows) * row.columns);
    const double y = std::log(row.ours_us);
    n += 1;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  return n < 2 ? NAN : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void PrintTable() {
  std::printf("\n| task | rows x variables | columns | rows x columns | passes | ours (us CPU) "
              "| GLPK (us CPU) | ours / GLPK | ns per pass and cell | GLPK iterations | optimum "
              "| checked (us CPU) | checked / ours | result shown | exact alone (us CPU) |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  std::vector<std::string> families;
  for (const std::string& key : row_order) {
    const Row& row = rows_by_key[key];
    if (families.empty() || families.back() != row.family) families.push_back(row.family);
    const double cells = static_cast<double>(row.rows) * row.columns;
    std::printf("| %s | %s | %d | %.0f | %d | %.1f | %.1f | %.2f | %.2f | %d | %s | %.1f | %.2f | %s | %.1f |\n",
                row.family.c_str(), row.size.c_str(), row.columns, cells, row.passes,
                row.ours_us, row.glpk_us, row.ours_us / row.glpk_us,
                row.passes > 0 ? row.ours_us * 1000 / (row.passes * cells) : NAN,
                row.glpk_iterations, row.check.c_str(), row.checked_us,
                row.checked_us / row.ours_us, row.exact_shown ? "exact" : "32-bit", row.exact_us);
  }
  std::printf("\nTime of ours ~ (rows x columns)^k:");
  for (const std::string& family : families)
    std::printf(" %s k=%.2f;", family.c_str(), GrowthExponent(family));
  std::printf("\n");
}

}  // namespace
}  // namespace simpleks::bench

int main(int argc, char** argv) {
  using namespace simpleks::bench;
  glp_term_out(GLP_OFF);
  const struct {
    const char* name;
    RowMix mix;
    simpleks::Sense sense;
  } kFamilies[] = {{"le/max", RowMix::LessEqualOnly, simpleks::Sense::Max},
                   {"le/min", RowMix::LessEqualOnly, simpleks::Sense::Min},
                   {"mixed/max", RowMix::Mixed, simpleks::Sense::Max},
                   {"mixed/min", RowMix::Mixed, simpleks::Sense::Min}};
  for (const auto& family : kFamilies) {
    const bool mixed = family.mix == RowMix::Mixed;
    for (const Size& size : mixed ? std::span<const Size>(kMixedSizes)
                                  : std::span<const Size>(kLessEqualSizes))
      RegisterTask(family.name, GenerateTask(size.rows, size.variables, family.mix, family.sense));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintTable();
  return 0;
}
