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
// own; the exact method alone is timed too. Before a task is timed, both
// sides solve it once and must reach the same optimum within float
// precision.
//
//   solver_bench [--rounds N] [--batch-us U] [--filter TEXT]
//                [--sides ours,glpk,checked,exact] [--kernels avx2|sse2|x87]
// --sides times only the sides named (for a profile of one of them).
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

// Builds the problem (rows, bounds, costs, the dense matrix), runs
// glp_simplex with its defaults (primal simplex, projected steepest edge,
// Harris ratio test, no presolve) and deletes the problem.
GlpkSolution SolveGlpk(const GeneratedTask& task) {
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
  std::string sides = "ours,glpk,checked,exact";
};

struct Row {
  std::string family;
  GeneratedTask task;
  int passes = 0;
  int glpk_iterations = 0;
  bool exact_shown = false;  // the checked solve shows the exact result
  std::string check;
  Side ours, glpk, checked, exact;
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

  std::vector<Side*> sides;
  for (auto [name, side] : {std::pair{"ours", &row.ours}, std::pair{"glpk", &row.glpk},
                            std::pair{"checked", &row.checked}, std::pair{"exact", &row.exact}})
    if (options.sides.find(name) != std::string::npos) sides.push_back(side);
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

void PrintTable(const std::vector<Row>& rows, const Options& options) {
  std::printf(
      "\nOurs: the whole solve command, text in and report out (the 32-bit run alone; "
      "\"checked\": with its exact check). GLPK: building the problem, glp_simplex, deleting "
      "it. Median CPU time per run over %d interleaved rounds; ratios are medians of the "
      "per-round ratios, [first quartile, third quartile].\n\n",
      options.rounds);
  std::printf(
      "| task | rows x variables | columns | passes | GLPK iterations | ours (us) | GLPK (us) "
      "| ours / GLPK | ours per pass (us) | GLPK per iteration (us) | per pass / per iteration "
      "| checked (us) | checked / GLPK | result shown | exact alone (us) | optimum |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    const double ours = Quantile(row.ours.us_per_run, 0.5);
    const double glpk = Quantile(row.glpk.us_per_run, 0.5);
    const double checked = Quantile(row.checked.us_per_run, 0.5);
    const double exact = Quantile(row.exact.us_per_run, 0.5);
    const std::vector<double> ratio = Ratios(row.ours.us_per_run, row.glpk.us_per_run);
    const std::vector<double> checked_ratio = Ratios(row.checked.us_per_run, row.glpk.us_per_run);
    const double per_pass = row.passes > 0 ? ours / row.passes : NAN;
    const double per_iteration = row.glpk_iterations > 0 ? glpk / row.glpk_iterations : NAN;
    std::printf(
        "| %s | %dx%d | %d | %d | %d | %.1f | %.1f | %.2f [%.2f, %.2f] | %.2f | %.2f | %.2f "
        "| %.1f | %.2f | %s | %.1f | %s |\n",
        row.family.c_str(), row.task.rows, row.task.variables, row.task.Columns(), row.passes,
        row.glpk_iterations, ours, glpk, Quantile(ratio, 0.5), Quantile(ratio, 0.25),
        Quantile(ratio, 0.75), per_pass, per_iteration, per_pass / per_iteration, checked,
        Quantile(checked_ratio, 0.5), row.exact_shown ? "exact" : "32-bit", exact,
        row.check.c_str());
    std::fflush(stdout);
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: solver_bench [--rounds N] [--batch-us U] [--filter TEXT] "
               "[--sides ours,glpk,checked,exact] [--kernels avx2|sse2|x87]\n");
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
      options.sides = argv[++i];
    } else if (arg == "--kernels" && has_value) {
      if (!simpleks::SelectFloatKernels(argv[++i])) return Usage();
    } else {
      return Usage();
    }
  }
  std::printf("float kernels: %s\n", simpleks::FloatKernelsName());

  const struct {
    const char* name;
    RowMix mix;
    simpleks::Sense sense;
  } kFamilies[] = {{"le/max", RowMix::LessEqualOnly, simpleks::Sense::Max},
                   {"le/min", RowMix::LessEqualOnly, simpleks::Sense::Min},
                   {"mixed/max", RowMix::Mixed, simpleks::Sense::Max},
                   {"mixed/min", RowMix::Mixed, simpleks::Sense::Min}};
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
      if (name.find(options.filter) == std::string::npos) continue;
      rows.push_back(std::move(row));
    }
  }

  for (Row& row : rows) {
    const Solution ours = SolveOurs(row.task);
    const GlpkSolution glpk = SolveGlpk(row.task);
    simpleks::MemoryWindow checked("1", row.task.Memo1(), row.task.Edit2(), row.task.sense);
    row.exact_shown = simpleks::RunSolveCommand(checked, {}).exact_replaced;
    row.passes = ours.passes;
    row.glpk_iterations = glpk.iterations;
    char text[160];
    if (!ours.objective) {
      row.check = "ours failed: " + ours.trouble;
    } else if (!glpk.objective) {
      row.check = "GLPK failed";
    } else {
      std::snprintf(text, sizeof text, "%s %.5f",
                    SameOptimum(*ours.objective, *glpk.objective) ? "same" : "DIFFERENT",
                    *glpk.objective);
      row.check = text;
    }
    if (!ours.objective || !glpk.objective) continue;
    std::fprintf(stderr, "timing %s %dx%d\n", row.family.c_str(), row.task.rows,
                 row.task.variables);
    Measure(row, options);
  }
  PrintTable(rows, options);
  return 0;
}
