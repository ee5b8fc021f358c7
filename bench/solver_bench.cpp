// Times the solve command and GLPK's primal simplex on the same generated
// linear programs, fairly:
// - both in one process, in interleaved rounds: every round times a batch of
//   each side in turn (the order reversed every other round), so a change of
//   machine load between rounds touches both sides of that round alike;
// - CPU time of this thread, not wall time: the machine may be shared;
// - the heap's trimming pinned for the whole run (mallopt), so that the time
//   of one side does not depend on what the other left in the heap (glibc
//   trims the heap after glp_delete_prob by default, and GLPK's time then
//   depends on the heap's history);
// - the figure is the median of the per-round ratios, with their spread
//   (first and third quartile).
// Our side is the whole solve command through the in-memory window, text in
// and report out, as a user pays for it: the 32-bit run alone ("ours"), and
// the solve command with its exact check ("checked"), in columns of their
// own; the exact method alone is timed too, and GLPK's rational simplex
// (glp_exact) from a cold start beside GLPK's own. Before a task is timed,
// every side solves it once; ours and glp_simplex must reach the same
// optimum within float precision, and glp_exact that of glp_simplex.
//
//   solver_bench [--rounds N] [--batch-us U] [--filter TEXT]
//                [--sides ours,glpk,checked,exact,glpk-exact] [--kernels avx2|sse2|x87]
// --sides times only the sides named, exactly as written (for a profile of
// one of them, or a pair to compare).
#include <glpk.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "generated_task.h"
#include "solver/float_kernels.h"
#include "solver/memory_window.h"
#include "solver/pass_record.h"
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
constexpr Size kMixedSizes[] = {{3, 3}, {6, 6}, {12, 12}, {18, 18}, {24, 24}, {30, 30}, {36, 51}};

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

struct Solution {
  std::optional<double> objective;  // nothing when the run did not end in a report
  std::string trouble;
  int passes = 0;
};

Solution SolveOurs(const GeneratedTask& task) {
  MemoryWindow window("1", task.Memo1(), task.Edit2(), task.sense);
  Solution solution;
  int passes = 0;
  const FloatPassFunction count_pivots = [&](const FloatPassRecord& record) {
    if (record.leaving >= 0) ++passes;
  };
  try {
    RunSolveCommand(window, {.on_float_pass = count_pivots, .unchecked = true});
  } catch (const SolverFault& fault) {
    solution.trouble = fault.what();
    return solution;
  }
  solution.passes = passes;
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

// Builds the problem: rows, bounds, costs, the dense matrix.
glp_prob* GlpkProblem(const GeneratedTask& task) {
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, task.sense == Sense::Max ? GLP_MAX : GLP_MIN);
  glp_add_rows(lp, task.rows);
  for (int i = 0; i < task.rows; ++i) {
    const double b = task.rhs[i];
    switch (task.relations[i]) {
      case RelationKind::LessEqual: glp_set_row_bnds(lp, i + 1, GLP_UP, 0.0, b); break;
      case RelationKind::GreaterEqual: glp_set_row_bnds(lp, i + 1, GLP_LO, b, 0.0); break;
      case RelationKind::Equal: glp_set_row_bnds(lp, i + 1, GLP_FX, b, b); break;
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
  return lp;
}

// Builds the problem, runs `method` with the default parameters and its
// messages off, and deletes the problem: glp_simplex (primal simplex,
// projected steepest edge, Harris ratio test, no presolve) or glp_exact
// (the primal simplex in rational arithmetic), each from the problem's
// standard basis, nothing solved before it.
GlpkSolution SolveGlpkWith(const GeneratedTask& task, int (*method)(glp_prob*, const glp_smcp*)) {
  glp_prob* lp = GlpkProblem(task);
  glp_smcp parameters;
  glp_init_smcp(&parameters);
  parameters.msg_lev = GLP_MSG_OFF;
  GlpkSolution solution;
  if (method(lp, &parameters) == 0 && glp_get_status(lp) == GLP_OPT)
    solution.objective = glp_get_obj_val(lp);
  solution.iterations = glp_get_it_cnt(lp);
  glp_delete_prob(lp);
  return solution;
}

GlpkSolution SolveGlpk(const GeneratedTask& task) { return SolveGlpkWith(task, glp_simplex); }
GlpkSolution SolveGlpkExact(const GeneratedTask& task) { return SolveGlpkWith(task, glp_exact); }

// What one optimum may differ from the other: the float solver rounds every
// stored number to 24 bits and prints 5 decimals.
bool SameOptimum(double ours, double glpk) {
  return std::fabs(ours - glpk) <= 1e-5 + 1e-6 * std::fabs(glpk);
}

double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One side of the comparison: a run, how many runs a batch holds, and the
// time per run of every round.
struct Side {
  std::function<void()> run;
  int batch = 1;
  std::vector<double> us_per_run;

  double TimeBatch() const {
    const double start = ThreadSeconds();
    for (int k = 0; k < batch; ++k) run();
    return (ThreadSeconds() - start) * 1e6 / batch;
  }
  // Enough runs that a batch lasts about `batch_us`.
  void Calibrate(double batch_us) {
    batch = 1;
    const double one = TimeBatch();
    batch = std::clamp(static_cast<int>(batch_us / std::max(one, 0.05)), 1, 100000);
  }
};

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const std::size_t low = static_cast<std::size_t>(std::floor(at));
  const std::size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (at - static_cast<double>(low)) * (values[high] - values[low]);
}

std::vector<double> Ratios(const std::vector<double>& top, const std::vector<double>& bottom) {
  std::vector<double> ratios;
  for (std::size_t r = 0; r < top.size() && r < bottom.size(); ++r)
    ratios.push_back(top[r] / bottom[r]);
  return ratios;
}

struct Options {
  int rounds = 21;
  double batch_us = 2000;
  std::string filter;
  std::vector<std::string> sides = {"ours", "glpk", "checked", "exact", "glpk-exact"};

  bool Times(const std::string& side) const {
    return std::find(sides.begin(), sides.end(), side) != sides.end();
  }
};

// "a,b,c" as {"a", "b", "c"}.
std::vector<std::string> CommaList(const std::string& text) {
  std::vector<std::string> items;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

struct Row {
  std::string family;
  GeneratedTask task;
  int passes = 0;
  int glpk_iterations = 0;
  bool exact_shown = false;  // the checked solve shows the exact result
  std::string check;
  Side ours, glpk, checked, exact, glpk_exact;
};

void Measure(Row& row, const Options& options) {
  const GeneratedTask& task = row.task;
  const std::string memo1 = task.Memo1();
  const std::string edit2 = task.Edit2();
  const Sense sense = task.sense;
  auto command = [memo1, edit2, sense](SolveOptions solve_options) {
    return [memo1, edit2, sense, solve_options] {
      // The whole command: the window's fields hold the texts as a user
      // typed them, and the report is written back into them.
      MemoryWindow window("1", memo1, edit2, sense);
      RunSolveCommand(window, solve_options);
      if (window.Text(Field::Edit4).empty()) std::abort();
    };
  };
  row.ours.run = command({.unchecked = true});
  row.checked.run = command({});
  row.exact.run = command({.exact_only = true});
  row.glpk.run = [&task] {
    if (!SolveGlpk(task).objective) std::abort();
  };
  row.glpk_exact.run = [&task] {
    if (!SolveGlpkExact(task).objective) std::abort();
  };

  std::vector<Side*> sides;
  for (auto [name, side] : {std::pair{"ours", &row.ours}, std::pair{"glpk", &row.glpk},
                            std::pair{"checked", &row.checked}, std::pair{"exact", &row.exact},
                            std::pair{"glpk-exact", &row.glpk_exact}})
    if (options.Times(name)) sides.push_back(side);
  for (Side* side : sides) side->Calibrate(options.batch_us);
  for (Side* side : sides) side->TimeBatch();  // warm-up
  for (int round = 0; round < options.rounds; ++round) {
    // ABCD, DCBA, ...: no side always runs first or last.
    for (std::size_t k = 0; k < sides.size(); ++k) {
      Side* side = sides[round % 2 == 0 ? k : sides.size() - 1 - k];
      side->us_per_run.push_back(side->TimeBatch());
    }
  }
}

// A median time, or "-" for a side not timed.
std::string TimeCell(const Side& side) {
  if (side.us_per_run.empty()) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", Quantile(side.us_per_run, 0.5));
  return text;
}

// The median of the per-round ratios of two sides, with its quartiles when
// `spread`; "-" unless both were timed.
std::string RatioCell(const Side& top, const Side& bottom, bool spread) {
  const std::vector<double> ratio = Ratios(top.us_per_run, bottom.us_per_run);
  if (ratio.empty()) return "-";
  char text[64];
  if (spread) {
    std::snprintf(text, sizeof text, "%.2f [%.2f, %.2f]", Quantile(ratio, 0.5),
                  Quantile(ratio, 0.25), Quantile(ratio, 0.75));
  } else {
    std::snprintf(text, sizeof text, "%.2f", Quantile(ratio, 0.5));
  }
  return text;
}

// A time per pass or per iteration, or "-".
std::string PerStepCell(double us) {
  if (!std::isfinite(us)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", us);
  return text;
}

void PrintTable(const std::vector<Row>& rows, const Options& options) {
  std::printf(
      "\nOurs: the whole solve command, text in and report out (the 32-bit run alone; "
      "\"checked\": with its exact check). GLPK: building the problem, glp_simplex, deleting "
      "it; \"GLPK exact\": the same with glp_exact in place of glp_simplex. Median CPU time per "
      "run over %d interleaved rounds; ratios are medians of the per-round ratios, [first "
      "quartile, third quartile].\n\n",
      options.rounds);
  std::printf(
      "| task | rows x variables | columns | passes | GLPK iterations | ours (us) | GLPK (us) "
      "| ours / GLPK | ours per pass (us) | GLPK per iteration (us) | per pass / per iteration "
      "| checked (us) | checked / GLPK | result shown | exact alone (us) | GLPK exact (us) "
      "| checked / GLPK exact | optimum |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    const double per_pass = row.passes > 0 && !row.ours.us_per_run.empty()
                                ? Quantile(row.ours.us_per_run, 0.5) / row.passes
                                : NAN;
    const double per_iteration = row.glpk_iterations > 0 && !row.glpk.us_per_run.empty()
                                     ? Quantile(row.glpk.us_per_run, 0.5) / row.glpk_iterations
                                     : NAN;
    std::printf(
        "| %s | %dx%d | %d | %d | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s "
        "| %s |\n",
        row.family.c_str(), row.task.rows, row.task.variables, row.task.Columns(), row.passes,
        row.glpk_iterations, TimeCell(row.ours).c_str(), TimeCell(row.glpk).c_str(),
        RatioCell(row.ours, row.glpk, true).c_str(), PerStepCell(per_pass).c_str(),
        PerStepCell(per_iteration).c_str(), PerStepCell(per_pass / per_iteration).c_str(),
        TimeCell(row.checked).c_str(), RatioCell(row.checked, row.glpk, false).c_str(),
        row.exact_shown ? "exact" : "32-bit", TimeCell(row.exact).c_str(),
        TimeCell(row.glpk_exact).c_str(), RatioCell(row.checked, row.glpk_exact, true).c_str(),
        row.check.c_str());
    std::fflush(stdout);
  }
}

// Every side solves the task once, and the row notes whether they agree;
// false when one of them found no optimum, and the task is not timed.
bool SolveOnce(Row& row) {
  const Solution ours = SolveOurs(row.task);
  const GlpkSolution glpk = SolveGlpk(row.task);
  MemoryWindow checked("1", row.task.Memo1(), row.task.Edit2(), row.task.sense);
  row.exact_shown = RunSolveCommand(checked, {}).exact_replaced;
  row.passes = ours.passes;
  row.glpk_iterations = glpk.iterations;
  if (!ours.objective) {
    row.check = "ours failed: " + ours.trouble;
    return false;
  }
  if (!glpk.objective) {
    row.check = "GLPK failed";
    return false;
  }
  if (const GlpkSolution exact = SolveGlpkExact(row.task);
      !exact.objective || !SameOptimum(*exact.objective, *glpk.objective)) {
    row.check = "GLPK exact differs";
    return false;
  }
  char text[160];
  std::snprintf(text, sizeof text, "%s %.5f",
                SameOptimum(*ours.objective, *glpk.objective) ? "same" : "DIFFERENT",
                *glpk.objective);
  row.check = text;
  return true;
}

// The tasks of the table whose name ("le/max/10x10") contains `filter`.
std::vector<Row> TaskRows(const std::string& filter) {
  const struct {
    const char* name;
    RowMix mix;
    Sense sense;
  } kFamilies[] = {{"le/max", RowMix::LessEqualOnly, Sense::Max},
                   {"le/min", RowMix::LessEqualOnly, Sense::Min},
                   {"mixed/max", RowMix::Mixed, Sense::Max},
                   {"mixed/min", RowMix::Mixed, Sense::Min}};
  std::vector<Row> rows;
  for (const auto& family : kFamilies) {
    const bool mixed = family.mix == RowMix::Mixed;
    for (const Size& size :
         mixed ? std::span<const Size>(kMixedSizes) : std::span<const Size>(kLessEqualSizes)) {
      Row row;
      row.family = family.name;
      row.task = GenerateTask(size.rows, size.variables, family.mix, family.sense);
      const std::string name =
          row.family + "/" + std::to_string(size.rows) + "x" + std::to_string(size.variables);
      if (name.find(filter) == std::string::npos) continue;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

int Usage() {
  std::fprintf(stderr,
               "usage: solver_bench [--rounds N] [--batch-us U] [--filter TEXT] "
               "[--sides ours,glpk,checked,exact,glpk-exact] [--kernels avx2|sse2|x87]\n");
  return 2;
}

}  // namespace
}  // namespace simpleks::bench

int main(int argc, char** argv) {
  using namespace simpleks::bench;
  // No trimming and a fixed mmap threshold for the whole run: glibc would
  // otherwise return the top of the heap after every large free and move
  // its thresholds with the history of the heap.
  mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
  glp_term_out(GLP_OFF);

  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--rounds" && has_value) {
      options.rounds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--batch-us" && has_value) {
      options.batch_us = std::atof(argv[++i]);
    } else if (arg == "--filter" && has_value) {
      options.filter = argv[++i];
    } else if (arg == "--sides" && has_value) {
      options.sides = CommaList(argv[++i]);
      for (const std::string& side : options.sides)
        if (!Options{}.Times(side)) return Usage();
    } else if (arg == "--kernels" && has_value) {
      if (!simpleks::SelectFloatKernels(argv[++i])) return Usage();
    } else {
      return Usage();
    }
  }
  std::printf("float kernels: %s\n", simpleks::FloatKernelsName());

  std::vector<Row> rows = TaskRows(options.filter);
  for (Row& row : rows) {
    if (!SolveOnce(row)) continue;
    std::fprintf(stderr, "timing %s %dx%d\n", row.family.c_str(), row.task.rows,
                 row.task.variables);
    Measure(row, options);
  }
  PrintTable(rows, options);
  return 0;
}
