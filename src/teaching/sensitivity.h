// The dual problem and the sensitivity analysis of an optimum, read from its
// final basis in exact arithmetic and the task's own numbers: the shadow
// prices with the checks of strong duality and complementary slackness, the
// reduced costs, and how far each objective coefficient and each right-hand
// side may move before the basis changes. Every number is a fraction with
// its decimal beside it; every table row carries the sentence that says what
// it means. The command line prints it, the window lays out the same texts.
#pragma once

#include <string>
#include <vector>

#include "solver/solve_command.h"
#include "solver/solver_window.h"
#include "teaching/analysis_table.h"

namespace simpleks {

inline constexpr const char* kAnalysisTitle = "Dualni problem i analiza osjetljivosti";

// The tables of an analysis given, in order.
enum AnalysisTableIndex {
  kDualSolutionTable,      // shadow prices, complementary slackness
  kTableauDualTable,       // the dual read off the final tableau
  kReducedCostTable,       // decision variables
  kAddedReducedCostTable,  // slack and surplus variables
  kCostRangeTable,
  kRhsRangeTable,
};

struct Sensitivity {
  // False with one sentence in `notes` saying why, when the result shown is
  // not an optimum the analysis can read.
  bool given = false;
  // Said before the tables: the basis analysed, a degenerate optimum,
  // several optima, a redundant row.
  std::vector<std::string> notes;
  // The dual problem, for every task that reads, with or without an optimum.
  std::vector<std::string> dual_problem;  // "min G=...", "uz ogranicenja:", ..., the signs
  AnalysisTable dual_construction;        // how each part of it comes from the task
  std::vector<std::string> dual_notes;    // why the dual has no optimum, when it has none
  std::vector<std::string> checks;        // strong duality, complementary slackness
  std::vector<AnalysisTable> tables;      // AnalysisTableIndex, when given
};

// The analysis of the result that `result`, a solve run, shows: from the
// task and the exact solution of its basis that the run carries.
// `constraints` are Memo1's lines, to name the rows.
// The dual problem needs only the task: when the run did not read it
// exactly (a result with no report), it is read from `fields`, the
// window's fields the run solved, when given.
Sensitivity AnalyseResult(const SolveResult& result, Sense sense,
                          const std::vector<std::string>& constraints,
                          const SolverWindow* fields = nullptr);

// The same analysis from the task's exact starting tableau and the exact
// solution of an optimal final basis.
Sensitivity AnalyseOptimum(const ExactTask& task, const BasisSolution& solution, Sense sense,
                           const std::vector<std::string>& constraints);

// Every part as the command line prints it: headings, the dual problem and
// how it is built, each table with its columns aligned and its sentences
// after it.
std::vector<std::string> SensitivityLines(const Sensitivity& analysis);

}  // namespace simpleks
