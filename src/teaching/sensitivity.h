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

namespace simpleks {

inline constexpr const char* kAnalysisTitle = "Dualni problem i analiza osjetljivosti";

struct AnalysisTable {
  std::string title;
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> sentences;  // what each row means, one per row
};

struct Sensitivity {
  // False with one sentence in `notes` saying why, when the result shown is
  // not an optimum the analysis can read.
  bool given = false;
  // Said before the tables: a degenerate optimum, several optima.
  std::vector<std::string> notes;
  std::vector<std::string> dual_problem;  // "min G=...", "uz ogranicenja:", ..., the signs
  std::vector<std::string> checks;        // strong duality, complementary slackness
  std::vector<AnalysisTable> tables;      // dual solution, reduced costs, ranges of c, ranges of b
};

// The analysis of the result that `result`, a solve run, shows: from the
// task and the exact solution of its basis that the run carries.
// `constraints` are Memo1's lines, to name the rows.
Sensitivity AnalyseResult(const SolveResult& result, Sense sense,
                          const std::vector<std::string>& constraints);

// The same analysis from the task's exact starting tableau and the exact
// solution of an optimal final basis.
Sensitivity AnalyseOptimum(const ExactTask& task, const BasisSolution& solution, Sense sense,
                           const std::vector<std::string>& constraints);

// Every part as the command line prints it: headings, the dual problem, each
// table with its columns aligned and its sentences after it.
std::vector<std::string> SensitivityLines(const Sensitivity& analysis);

}  // namespace simpleks
