/*
 * Checks the steps of a simplex pass, from the choice of entering column through the choice of
 * leaving row to the pivot, on tableaus small enough to work by hand. Tableau builds the state; a
 * test then calls single steps on it or lets Iterate run the passes to an end. The steps share
 * their choices through the state: ChooseLeavingRow works on the column held in EnteringColumn, so
 * a test chooses or sets that first, or relies on column 0 in a fresh state. The last test passes
 * Iterate a callback and compares the records it receives, as text, with the expected course of
 * the run.
 */
#include "solver/iteration.h"

#include <gtest/gtest.h>

#include "solver/messages.h"
#include "test_support.h"

#include <string>

namespace simpleks {
namespace {

// The column count comes from costs, so every row needs at least that many entries. Basis holds
// one 0-based column per row: {2, 3} makes x3 basic in row 0 and x4 in row 1.
SolverState Tableau(const std::vector<std::vector<float>>& rows, std::vector<float> rhs,
                    std::vector<float> costs, std::vector<std::uint8_t> basis) {
  SolverState state;
  state.RowCount = static_cast<int>(rows.size());
  state.ColumnCount = static_cast<int>(costs.size());
  state.Matrix.Allocate(state.RowCount, state.ColumnCount);
  for (int i = 0; i < state.RowCount; ++i)
    for (int j = 0; j < state.ColumnCount; ++j) state.Matrix(i, j) = rows[i][j];
  state.Rhs = std::move(rhs);
  state.Costs = std::move(costs);
  state.Basis = std::move(basis);
  return state;
}

// The ratios are 4/1 and 6/1, so row 0 leaves. Subtracting it from row 1 leaves 6-4=2 there. The
// reduced costs are then 2-3=-1 and -3, so the second scan finds nothing to improve and BestDelta
// ends at 0.
TEST(IterationTest, WorkedExamplePivotsOnceToTheOptimum) {
  // Maximise 3x1+2x2 under x1+x2<=4 and x1+3x2<=6.
  SolverState state = Tableau({{1, 1, 1, 0}, {1, 3, 0, 1}}, {4, 6}, {3, 2, 0, 0}, {2, 3});
  ChooseEnteringColumn(state, Sense::Max);
  EXPECT_EQ(state.EnteringColumn, 0);
  EXPECT_EQ(state.BestDelta, 3.0f);
  ASSERT_TRUE(ChooseLeavingRow(state));
  EXPECT_EQ(state.LeavingRow, 0);

  EXPECT_EQ(Iterate(state, Sense::Max), IterationEnd::Optimal);
  EXPECT_EQ(state.Basis, (std::vector<std::uint8_t>{0, 3}));
  EXPECT_EQ(state.Rhs, (std::vector<float>{4, 2}));
  EXPECT_EQ(state.Matrix(0, 0), 1.0f);
  EXPECT_EQ(state.Matrix(1, 0), 0.0f);
  EXPECT_EQ(state.BestDelta, 0.0f);
}

// The basic column 2 costs 0 in the first four cases, so each reduced cost equals the cost itself.
// In the last case it costs -BigM, which turns the costs 1 and 2 into 1+BigM and 2+BigM.
TEST(IterationTest, EnteringColumnTiesGoToTheLowestColumn) {
  struct Case {
    const char* name;
    std::vector<float> costs;
    Sense sense;
    int entering;
    float best;
  };
  const float m = -kBigM;
  const Case kCases[] = {
      {"max_equal_costs", {2, 2, 0}, Sense::Max, 0, 2},
      {"min_equal_costs", {-2, -2, 0}, Sense::Min, 0, -2},
      {"max_largest", {1, 2, 0}, Sense::Max, 1, 2},
      {"min_most_negative", {-1, -2, 0}, Sense::Min, 1, -2},
      // 1 + BigM and 2 + BigM are the same float once stored.
      {"equal_below_float_precision", {1, 2, m}, Sense::Max, 0, kBigM},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    SolverState state = Tableau({{1, 1, 1}}, {1}, c.costs, {2});
    ChooseEnteringColumn(state, c.sense);
    EXPECT_EQ(state.EnteringColumn, c.entering);
    EXPECT_EQ(state.BestDelta, c.best);
  }
}

// With a basic cost of 0 the reduced costs are -1 and -2. Neither raises a maximum, so the run
// must end before it pivots.
TEST(IterationTest, NoImprovingColumnLeavesTheStartingBasis) {
  SolverState state = Tableau({{1, 1, 1}}, {4}, {-1, -2, 0}, {2});
  EXPECT_EQ(Iterate(state, Sense::Max), IterationEnd::Optimal);
  EXPECT_EQ(state.Basis, (std::vector<std::uint8_t>{2}));
  EXPECT_EQ(state.Rhs, (std::vector<float>{4}));
}

// Every tableau here has a single column and no test step chooses it, so the entering column is
// the 0 of a fresh state. In negative_entry_never_leaves the quotient -1/-1=1 would beat 8/2=4, so
// the sign of the entry has to be tested before ratios are compared.
TEST(IterationTest, LeavingRowIsTheMinimumRatioOverPositiveEntries) {
  struct Case {
    const char* name;
    std::vector<float> column;  // entries of the entering column, one per row
    std::vector<float> rhs;
    // When this is false, leaving is still compared and must be 0.
    bool found;
    int leaving;
  };
  const Case kCases[] = {
      {"smallest_ratio", {1, 2, 1}, {6, 4, 5}, true, 1},
      {"tie_to_lowest_row", {1, 2}, {2, 4}, true, 0},
      {"zero_ratio_qualifies", {1, 1}, {0, 4}, true, 0},
      {"negative_zero_rhs_counts_as_zero", {1, 1}, {-0.0f, 4}, true, 0},
      {"negative_entry_never_leaves", {-1, 2}, {-1, 8}, true, 1},
      {"negative_rhs_never_leaves", {1, 1}, {-1, 8}, true, 1},
      {"no_upper_bound", {1e-3f}, {1e7f}, true, 0},
      {"zero_entries_only", {0, 0}, {1, 1}, false, 0},
      {"negative_entries_only", {-1, -2}, {1, 1}, false, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<float>> rows;
    std::vector<std::uint8_t> basis;
    for (std::size_t i = 0; i < c.column.size(); ++i) {
      rows.push_back({c.column[i]});
      // All rows name the same basic column, so only the row order can settle a tie.
      basis.push_back(0);
    }
    SolverState state = Tableau(rows, c.rhs, {1}, basis);
    EXPECT_EQ(ChooseLeavingRow(state), c.found);
    EXPECT_EQ(state.LeavingRow, c.leaving);
  }
}

// Both ratios are 0/1. Row 1 holds basic column 1 and row 0 holds column 3, so Bland's rule takes
// row 1, while the normal rule takes the first row. The second call runs on the same state and
// must overwrite the earlier choice.
TEST(IterationTest, BlandsRuleBreaksRatioTiesByTheLowestBasicColumn) {
  SolverState state = Tableau({{1, 1, 0, 0}, {1, 0, 1, 0}}, {0, 0}, {1, 0, 0, 0}, {3, 1});
  ASSERT_TRUE(ChooseLeavingRow(state, PassRule::Bland));
  EXPECT_EQ(state.LeavingRow, 1);
  ASSERT_TRUE(ChooseLeavingRow(state, PassRule::Normal));
  EXPECT_EQ(state.LeavingRow, 0);
}

// The reduced costs are 1 and 5. The normal rule would take column 1 for its larger gain; Bland's
// rule takes the first column that improves, and BestDelta holds that column's value, not the
// largest.
TEST(IterationTest, BlandsRuleEntersTheLowestImprovingColumn) {
  SolverState state = Tableau({{1, 1, 1}}, {1}, {1, 5, 0}, {2});
  ChooseEnteringColumn(state, Sense::Max, PassRule::Bland);
  EXPECT_EQ(state.EnteringColumn, 0);
  EXPECT_EQ(state.BestDelta, 1.0f);
}

TEST(IterationTest, PivotLeavesAUnitColumn) {
  SolverState state = Tableau({{2, 1, 1, 0}, {4, 3, 0, 1}}, {8, 20}, {1, 1, 0, 0}, {2, 3});
  // The choices are made by hand, and row 1 is deliberately not the minimum ratio (20/4=5 against
  // 8/2=4). Row 1 divided by 4 has the right-hand side 5, and row 0 less twice that row gives
  // 8-10=-2 and 1-1.5=-0.5.
  state.EnteringColumn = 0;
  state.LeavingRow = 1;
  state.Basis[1] = 0;
  Pivot(state);
  EXPECT_EQ(state.Matrix(1, 0), 1.0f);
  EXPECT_EQ(state.Matrix(0, 0), 0.0f);
  EXPECT_EQ(state.Rhs, (std::vector<float>{-2, 5}));
  EXPECT_EQ(state.Matrix(0, 1), -0.5f);
}

// The unbounded case pivots once: x1 enters at ratio 1, then x2 has the reduced cost 1+1=2 but the
// entry -1, so no row can leave. In the other case x1 finds the entries 0 and -1 at once, while
// column 2, with cost -BigM, is basic at 1.
TEST(IterationTest, AColumnWithNoRowToLeaveEndsWithTheFittingMessage) {
  struct Case {
    const char* name;
    SolverState state;
    IterationEnd end;
    const char* message;
  };
  const float m = -kBigM;
  Case cases[] = {
      // Maximise x1+x2 under x1-x2<=1.
      {"unbounded", Tableau({{1, -1, 1}}, {1}, {1, 1, 0}, {2}), IterationEnd::Unbounded,
       msg::kUnbounded},
      // An artificial variable with the value 1 is still basic.
      {"artificial_still_basic", Tableau({{0, 0, 1}, {-1, 1, 0}}, {1, 2}, {1, 0, m}, {2, 1}),
       IterationEnd::InfeasibleOrUnbounded, msg::kInfeasibleOrUnbounded},
  };
  // The reference is not const because Iterate changes the state held in the case.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Iterate(c.state, Sense::Max), c.end);  // the command shows the message
    EXPECT_EQ(EndMessage(c.end), std::string(c.message));
  }
}

// Row 0 gives 3e38/1e-30=3e68, far above the float maximum of about 3.4e38. Row 1 offers a valid
// ratio of 1, yet the call must throw and not pass over the overflow.
TEST(IterationTest, AStoredResultBeyondTheFloatRangeIsAFault) {
  SolverState state = Tableau({{1e-30f, 1}, {1, 0}}, {3e38f, 1}, {1, 0}, {1, 1});
  EXPECT_THROW(ChooseLeavingRow(state), SolverFault);
}

}  // namespace
}  // namespace simpleks

namespace simpleks {
namespace {

// Writes every pass record as short lines, so a test can read the order.
std::vector<std::string> Lines(const FloatPassRecord& record) {
  std::vector<std::string> lines = {"pass " + std::to_string(record.pass) +
                                    (record.rule == PassRule::Bland ? " bland" : "")};
  for (const auto& [column, d] : record.reduced_costs)
    lines.push_back("d" + std::to_string(column) + "=" + std::to_string(d));
  // A negative entering or leaving index means that the pass made no such choice, so its lines are
  // left out.
  if (record.entering >= 0) lines.push_back("enter " + std::to_string(record.entering));
  // A row has either a ratio or a reason for being skipped; the ratio must be tested before it is
  // dereferenced.
  for (const auto& row : record.rows)
    lines.push_back(row.ratio
                        ? "ratio " + std::to_string(row.row) + "=" + std::to_string(*row.ratio)
                        : "skip " + std::to_string(row.row) +
                              (row.skip == RowSkip::RhsNegative ? " rhs" : " entry"));
  if (record.leaving >= 0) {
    lines.push_back("leave " + std::to_string(record.leaving));
    lines.push_back("pivot " + std::to_string(record.pivot));
  }
  // Only the last record of a run carries an end; every end other than Optimal reads "stopped".
  if (record.end) lines.push_back(*record.end == IterationEnd::Optimal ? "optimal" : "stopped");
  return lines;
}

TEST(PassRecordTest, HoldsEveryStepTheIterationTakes) {
  SolverState state = Tableau({{1, 1, 1, 0}, {1, 3, 0, 1}}, {4, 6}, {3, 2, 0, 0}, {2, 3});
  std::vector<std::string> trace;
  std::vector<std::vector<std::uint8_t>> bases;
  EXPECT_EQ(Iterate(state, Sense::Max,
                    [&](const FloatPassRecord& record) {
                      for (std::string& line : Lines(record)) trace.push_back(std::move(line));
                      // The basis is copied while the callback runs. The first record already
                      // names its leaving row and pivot, yet its tableau must still show {2, 3},
                      // the basis before the exchange.
                      bases.push_back(record.Tableau().Basis);
                    }),
            IterationEnd::Optimal);
  // Basic columns get no reduced cost line, hence no d2 or d3 in pass 1. Pass 2 enters nothing, so
  // its record goes from the reduced costs straight to the end.
  EXPECT_EQ(trace, (std::vector<std::string>{"pass 1", "d0=3.000000", "d1=2.000000", "enter 0",
                                             "ratio 0=4.000000", "ratio 1=6.000000", "leave 0",
                                             "pivot 1.000000", "pass 2", "d1=-1.000000",
                                             "d2=-3.000000", "optimal"}));
  // Each record reads the tableau its pass starts from.
  EXPECT_EQ(bases, (std::vector<std::vector<std::uint8_t>>{{2, 3}, {0, 3}}));
}

}  // namespace
}  // namespace simpleks
