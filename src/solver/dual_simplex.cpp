/*
 * Works from a basis whose reduced costs are already right for the sense but whose right-hand
 * sides may be negative, and pivots in rationals until none is negative. The task's rows first
 * become <= rows with a slack each, which give both the starting tableau and the printed model
 * lines. Each pass then picks a leaving row, picks an entering column by a ratio test, hands its
 * record to the callback and only then pivots. The tableau is changed in place, so this order
 * matters.
 */
#include "solver/dual_simplex.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "solver/exact_pivot.h"
#include "solver/iteration.h"
#include "solver/report.h"
#include "solver/run_control.h"

namespace simpleks {
namespace {

// " - 2x1" style term of a line: the sign, the coefficient unless it is 1.
std::string Term(const Rational& coefficient, const std::string& variable, bool first) {
  // The sign is written apart from the magnitude: -2 on a first x1 gives "-2x1", 1 on a later x2
  // gives "+x2".
  std::string text = sgn(coefficient) < 0 ? "-" : (first ? "" : "+");
  const Rational magnitude = abs(coefficient);
  if (magnitude != 1) text += WrittenNumber(magnitude);
  return text + variable;
}

// About what a copy of a rational tableau holds.
std::size_t HeldBytes(const ExactState& state) {
  return sizeof(ExactState) +
         static_cast<std::size_t>(state.RowCount + 1) * (state.ColumnCount + 1) * 64;
}

// Hands `record` over with `state` as its tableau.
void Hand(ExactPassRecord& record, const ExactState& state, const ExactPassFunction& on_pass) {
  // Both functions refer to the live tableau, which the next pivot overwrites. A callback that
  // needs this pass's numbers later must call keep_ before it returns, since the copy is made at
  // that call.
  record.tableau_ = [&state]() -> const ExactState& { return state; };
  record.keep_ = [&state] {
    auto copy = std::make_shared<const ExactState>(state);
    return KeptTableau<ExactState>{[copy] { return *copy; }, HeldBytes(state)};
  };
  on_pass(record);
}

// The leaving row: the most negative right-hand side, the lowest row on a
// tie; under Bland's rule the row of the lowest-numbered basic variable with
// a negative right-hand side. -1 when none is negative.
int ChooseDualLeavingRow(const ExactState& state, PassRule rule) {
  int leaving = -1;
  for (int i = 0; i < state.RowCount; ++i) {
    if (sgn(state.Rhs[i]) >= 0) continue;
    // Strict comparisons keep the earlier row on a tie. Right-hand sides -2, -5, -5 with basic
    // columns 4, 6, 3 give row 1 normally and row 2 under Bland's rule.
    const bool better =
        leaving < 0 || (rule == PassRule::Bland ? state.Basis[i] < state.Basis[leaving]
                                                : state.Rhs[i] < state.Rhs[leaving]);
    if (better) leaving = i;
  }
  return leaving;
}

// The entering column: the smallest |(c_j - z_j) / a_rj| over the non-basic
// columns with a_rj < 0, the lowest column on a tie; every column's ratio
// or its absence goes into `record`. -1 when no entry of the row is
// negative.
int ChooseDualEnteringColumn(const ExactState& state, int row,
                             const std::vector<BigMValue>& reduced, ExactPassRecord& record) {
  const std::vector<bool> basic = BasicColumnFlags(state);
  int entering = -1;
  Rational best;
  for (int j = 0; j < state.ColumnCount; ++j) {
    if (basic[j]) continue;
    const Rational& entry = state.Matrix(row, j);
    if (sgn(entry) >= 0) {
      record.columns.push_back({j, std::nullopt});
      continue;
    }
    // Only real parts are compared, which is the whole cost in a tableau from DualSimplexStart.
    // For max, reduced costs -6 and -4 over entries -3 and -1 give ratios 2 and 4, so the first
    // column enters; entering the second would turn the first's reduced cost into +6.
    const Rational ratio = abs(reduced[j].real / entry);
    record.columns.push_back({j, ratio});
    if (entering < 0 || ratio < best) {
      entering = j;
      best = ratio;
    }
  }
  if (entering >= 0) record.degenerate = sgn(best) == 0;
  return entering;
}

// The choices of one pass into `record`; how the run ends, or nothing when
// a pivot follows.
std::optional<IterationEnd> ChooseDualPass(ExactState& state, Sense sense, bool at_limit,
                                           ExactPassRecord& record) {
  const std::vector<BigMValue> reduced = ReducedCosts(state);
  const std::vector<bool> basic = BasicColumnFlags(state);
  for (int j = 0; j < state.ColumnCount; ++j)
    if (!basic[j]) record.reduced_costs.push_back({j, reduced[j]});
  // Tested on the first pass alone, because the smallest-ratio choice preserves dual feasibility
  // through later pivots.
  if (record.pass == 1) {
    record.dual_infeasible_column = FirstDualInfeasibleColumn(state, sense);
    if (record.dual_infeasible_column >= 0) return IterationEnd::NotDualFeasible;
  }
  record.leaving = ChooseDualLeavingRow(state, record.rule);
  // Comes before the limit test, so a run whose last allowed pivot clears the final negative
  // right-hand side still ends as Optimal.
  if (record.leaving < 0) return IterationEnd::Optimal;
  state.LeavingRow = record.leaving;
  if (at_limit) return IterationEnd::PassLimit;
  record.entering = ChooseDualEnteringColumn(state, record.leaving, reduced, record);
  // Non-negative variables with non-negative coefficients cannot sum to the row's negative
  // right-hand side.
  if (record.entering < 0) return IterationEnd::Infeasible;
  record.best_delta = reduced[record.entering];
  record.pivot = state.Matrix(record.leaving, record.entering);
  state.EnteringColumn = record.entering;
  state.BestDelta = record.best_delta;
  return std::nullopt;
}

}  // namespace

std::string WrittenTerms(const std::vector<Rational>& coefficients) {
  std::string line;
  for (std::size_t j = 0; j < coefficients.size(); ++j) {
    const Rational& a = coefficients[j];
    // Testing the text instead of the index keeps skipped zeros from leaving a leading plus: 0, 1,
    // -3 gives "x2-3x3".
    if (sgn(a) != 0) line += Term(a, "x" + std::to_string(j + 1), line.empty());
  }
  return line.empty() ? "0x1" : line;
}

std::vector<DualRow> DualSimplexRows(const ExactState& task_start, int decisions) {
  std::vector<DualRow> rows;
  for (int i = 0; i < task_start.RowCount; ++i) {
    DualRow row;
    row.task_row = i;
    for (int j = 0; j < decisions; ++j) row.coefficients.push_back(task_start.Matrix(i, j));
    row.rhs = task_start.Rhs[i];
    const RelationKind relation = task_start.Relations[i];
    // An = row takes both branches, so its plain copy is stored before the signs flip: x1+x2=4
    // yields 1, 1, 4 and then -1, -1, -4, both with the same task_row.
    if (relation != RelationKind::GreaterEqual) rows.push_back(row);
    if (relation != RelationKind::LessEqual) {
      for (Rational& a : row.coefficients) a = -a;
      row.rhs = -row.rhs;
      row.negated = true;
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

ExactState DualSimplexStart(const ExactState& task_start, int decisions) {
  const std::vector<DualRow> rows = DualSimplexRows(task_start, decisions);
  ExactState state;
  state.RowCount = static_cast<int>(rows.size());
  state.ColumnCount = decisions + state.RowCount;
  state.Matrix.Allocate(state.RowCount, state.ColumnCount);
  for (int i = 0; i < state.RowCount; ++i) {
    for (int j = 0; j < decisions; ++j) state.Matrix(i, j) = rows[i].coefficients[j];
    state.Matrix(i, decisions + i) = 1;
    state.Rhs.push_back(rows[i].rhs);
    state.Basis.push_back(static_cast<std::uint8_t>(decisions + i));
    state.Relations.push_back(RelationKind::LessEqual);
  }
  // The basic slacks cost 0, so the first reduced costs are the task's own costs: a max task
  // starts dual feasible exactly when no decision cost is positive.
  for (int j = 0; j < state.ColumnCount; ++j)
    state.Costs.push_back(j < decisions ? BigMValue(CostOf(task_start.Costs, j).real)
                                        : BigMValue());
  state.ExtraCosts.assign(state.RowCount, BigMValue());
  return state;
}

std::vector<std::string> DualSimplexModelLines(const std::vector<DualRow>& rows, int decisions) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string line = WrittenTerms(rows[i].coefficients);
    // Slacks are named by row position, so `rows` must keep the order DualSimplexStart numbers
    // them in.
    line += "+" + VariableName(decisions + static_cast<int>(i)) + "=" + WrittenNumber(rows[i].rhs);
    lines.push_back(std::move(line));
  }
  return lines;
}

int FirstDualInfeasibleColumn(const ExactState& state, Sense sense) {
  const std::vector<BigMValue> reduced = ReducedCosts(state);
  const std::vector<bool> basic = BasicColumnFlags(state);
  for (int j = 0; j < state.ColumnCount; ++j) {
    if (basic[j]) continue;
    if (sense == Sense::Max ? IsPositive(reduced[j]) : IsNegative(reduced[j])) return j;
  }
  return -1;
}

IterationEnd RunDualSimplex(ExactState& state, Sense sense, const ExactPassFunction& on_pass,
                            PassPhase phase) {
  int pivots = 0;
  int degenerate_in_a_row = 0;
  while (true) {
    ReachPassBoundary(RunStage::Exact, pivots + 1);
    ExactPassRecord record;
    record.phase = phase;
    record.pass = pivots + 1;
    // Passes with a zero ratio leave the objective unchanged and could cycle; a long enough streak
    // switches the leaving-row choice to Bland's rule, and the first non-degenerate pass switches
    // it back.
    record.rule =
        degenerate_in_a_row >= kDegeneratePassesBeforeBland ? PassRule::Bland : PassRule::Normal;
    const std::optional<IterationEnd> end =
        ChooseDualPass(state, sense, pivots == kPassLimit, record);
    record.end = end;
    // Called before the pivot, and for the ending pass too, so the callback sees the tableau the
    // choices were made on.
    if (on_pass) Hand(record, state, on_pass);
    if (end) return *end;
    PivotRationals(state, record.leaving, record.entering);
    ++pivots;
    degenerate_in_a_row = record.degenerate ? degenerate_in_a_row + 1 : 0;
  }
}

}  // namespace simpleks
