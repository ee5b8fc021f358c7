// A task's exact starting tableau as a GLPK problem, for the oracles that
// re-solve it: its rows with their relations and right-hand sides, its
// decision columns at or above 0.
#pragma once

#include <glpk.h>

#include <vector>

#include "solver/exact_state.h"
#include "solver/relation.h"

namespace simpleks::bench {

// The nonzero entries as GLPK loads them; index 0 is not used.
struct GlpkEntries {
  std::vector<int> rows{0}, columns{0};
  std::vector<double> values{0.0};

  void Add(int row, int column, double value) {
    rows.push_back(row);
    columns.push_back(column);
    values.push_back(value);
  }
};

// Rows 1..m and columns 1..n of `lp` (added here) from the task, the
// right-hand side of row `moved` shifted by `step`; the entries go to
// `entries`, for the caller to add any of its own and load.
inline void AddTaskRows(glp_prob* lp, const ExactState& start, int n, GlpkEntries& entries,
                        int moved = -1, double step = 0.0) {
  const int m = start.RowCount;
  glp_add_rows(lp, m);
  glp_add_cols(lp, n);
  for (int i = 0; i < m; ++i) {
    const double b = start.Rhs[i].get_d() + (i == moved ? step : 0.0);
    const RelationKind kind = start.Relations[i];
    glp_set_row_bnds(lp, i + 1,
                     kind == RelationKind::LessEqual      ? GLP_UP
                     : kind == RelationKind::GreaterEqual ? GLP_LO
                                                          : GLP_FX,
                     b, b);
    for (int j = 0; j < n; ++j)
      if (sgn(start.Matrix(i, j)) != 0) entries.Add(i + 1, j + 1, start.Matrix(i, j).get_d());
  }
  for (int j = 0; j < n; ++j) glp_set_col_bnds(lp, j + 1, GLP_LO, 0.0, 0.0);
}

inline void LoadEntries(glp_prob* lp, GlpkEntries& entries) {
  glp_load_matrix(lp, static_cast<int>(entries.rows.size()) - 1, entries.rows.data(),
                  entries.columns.data(), entries.values.data());
}

// GLPK's simplex, then its rational one from that basis, silently.
inline void SolveExactly(glp_prob* lp) {
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  glp_simplex(lp, &parm);
  glp_exact(lp, &parm);
}

}  // namespace simpleks::bench
