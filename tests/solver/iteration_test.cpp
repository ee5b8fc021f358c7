#include "solver/iteration.h"

#include <gtest/gtest.h>

#include "solver/messages.h"
#include "test_support.h"

#include <string>

namespace simpleks {
namespace {

using testing::MessageTexts;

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

TEST(IterationTest, WorkedExamplePivotsOnceToTheOptimum) {
  // Maximise 3x1+2x2 under x1+x2<=4 and x1+3x2<=6.
  SolverState state = Tableau({{1, 1, 1, 0}, {1, 3, 0, 1}}, {4, 6}, {3, 2, 0, 0}, {2, 3});
  MemoryWindow window;
  ChooseEnteringColumn(state, Sense::Max);
  EXPECT_EQ(state.EnteringColumn, 0);
  EXPECT_EQ(state.BestDelta, 3.0f);
  ASSERT_TRUE(ChooseLeavingRow(state));
  EXPECT_EQ(state.LeavingRow, 0);

  EXPECT_EQ(Iterate(state, window), IterationEnd::Optimal);
  EXPECT_EQ(state.Basis, (std::vector<std::uint8_t>{0, 3}));
  EXPECT_EQ(state.Rhs, (std::vector<float>{4, 2}));
  EXPECT_EQ(state.Matrix(0, 0), 1.0f);
  EXPECT_EQ(state.Matrix(1, 0), 0.0f);
  EXPECT_EQ(state.BestDelta, 0.0f);
  EXPECT_TRUE(window.Messages().empty());
}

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

TEST(IterationTest, NoImprovingColumnLeavesTheStartingBasis) {
  SolverState state = Tableau({{1, 1, 1}}, {4}, {-1, -2, 0}, {2});
  MemoryWindow window;
  EXPECT_EQ(Iterate(state, window), IterationEnd::Optimal);
  EXPECT_EQ(state.Basis, (std::vector<std::uint8_t>{2}));
  EXPECT_EQ(state.Rhs, (std::vector<float>{4}));
}

TEST(IterationTest, LeavingRowIsTheMinimumRatioOverPositiveEntries) {
  struct Case {
    const char* name;
    std::vector<float> column;  // entries of the entering column, one per row
    std::vector<float> rhs;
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
      basis.push_back(0);
    }
    SolverState state = Tableau(rows, c.rhs, {1}, basis);
    EXPECT_EQ(ChooseLeavingRow(state), c.found);
    EXPECT_EQ(state.LeavingRow, c.leaving);
  }
}

TEST(IterationTest, BlandsRuleBreaksRatioTiesByTheLowestBasicColumn) {
  SolverState state = Tableau({{1, 1, 0, 0}, {1, 0, 1, 0}}, {0, 0}, {1, 0, 0, 0}, {3, 1});
  ASSERT_TRUE(ChooseLeavingRow(state, PassRule::Bland));
  EXPECT_EQ(state.LeavingRow, 1);
  ASSERT_TRUE(ChooseLeavingRow(state, PassRule::Normal));
  EXPECT_EQ(state.LeavingRow, 0);
}

TEST(IterationTest, BlandsRuleEntersTheLowestImprovingColumn) {
  SolverState state = Tableau({{1, 1, 1}}, {1}, {1, 5, 0}, {2});
  ChooseEnteringColumn(state, Sense::Max, PassRule::Bland);
  EXPECT_EQ(state.EnteringColumn, 0);
  EXPECT_EQ(state.BestDelta, 1.0f);
}

TEST(IterationTest, PivotLeavesAUnitColumnAndAZeroPivotFails) {
  SolverState state = Tableau({{2, 1, 1, 0}, {4, 3, 0, 1}}, {8, 20}, {1, 1, 0, 0}, {2, 3});
  MemoryWindow window;
  state.EnteringColumn = 0;
  state.LeavingRow = 1;
  state.Basis[1] = 0;
  Pivot(state, window);
  EXPECT_FALSE(state.PivotFailed);
  EXPECT_EQ(state.Matrix(1, 0), 1.0f);
  EXPECT_EQ(state.Matrix(0, 0), 0.0f);
  EXPECT_EQ(state.Rhs, (std::vector<float>{-2, 5}));
  EXPECT_EQ(state.Matrix(0, 1), -0.5f);

  state.EnteringColumn = 2;  // row 1 holds 0 there
  Pivot(state, window);
  EXPECT_TRUE(state.PivotFailed);
  EXPECT_EQ(MessageTexts(window), std::vector<std::string>{msg::kZeroPivot});
  EXPECT_EQ(state.Rhs, (std::vector<float>{-2, 5}));
}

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
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryWindow window;
    EXPECT_EQ(Iterate(c.state, window), c.end);
    EXPECT_TRUE(window.Messages().empty());  // the command shows it
    EXPECT_EQ(EndMessage(c.end), std::string(c.message));
  }
}

TEST(IterationTest, AStoredResultBeyondTheFloatRangeIsAFault) {
  SolverState state = Tableau({{1e-30f, 1}, {1, 0}}, {3e38f, 1}, {1, 0}, {1, 1});
  EXPECT_THROW(ChooseLeavingRow(state), SolverFault);
}

}  // namespace
}  // namespace simpleks

namespace simpleks {
namespace {

// Writes every call as one short line, so a test can read the order.
class TraceObserver : public IterationObserver {
 public:
  std::vector<std::string> trace;
  void PassStarted(const SolverState&, int pass, PassRule rule) override {
    trace.push_back("pass " + std::to_string(pass) + (rule == PassRule::Bland ? " bland" : ""));
  }
  void ReducedCost(const SolverState&, int column, const float& d) override {
    trace.push_back("d" + std::to_string(column) + "=" + std::to_string(d));
  }
  void EnteringChosen(const SolverState& s) override {
    trace.push_back("enter " + std::to_string(s.EnteringColumn));
  }
  void RowSkipped(const SolverState&, int row, RowSkip why) override {
    trace.push_back("skip " + std::to_string(row) +
                    (why == RowSkip::RhsNegative ? " rhs" : " entry"));
  }
  void RatioComputed(const SolverState&, int row, const float& ratio) override {
    trace.push_back("ratio " + std::to_string(row) + "=" + std::to_string(ratio));
  }
  void LeavingChosen(const SolverState& s) override {
    trace.push_back("leave " + std::to_string(s.LeavingRow));
  }
  void PivotStarting(const SolverState&, const float& p) override {
    trace.push_back("pivot " + std::to_string(p));
  }
  void Ended(const SolverState&, IterationEnd end) override {
    trace.push_back(end == IterationEnd::Optimal ? "optimal" : "stopped");
  }
};

TEST(IterationObserverTest, SeesEveryStepTheIterationTakes) {
  SolverState state = Tableau({{1, 1, 1, 0}, {1, 3, 0, 1}}, {4, 6}, {3, 2, 0, 0}, {2, 3});
  MemoryWindow window;
  TraceObserver observer;
  EXPECT_EQ(Iterate(state, window, &observer), IterationEnd::Optimal);
  EXPECT_EQ(observer.trace, (std::vector<std::string>{
                                "pass 1", "d0=3.000000", "d1=2.000000", "enter 0",
                                "ratio 0=4.000000", "ratio 1=6.000000", "leave 0", "pivot 1.000000",
                                "pass 2", "d1=-1.000000", "d2=-3.000000", "optimal"}));
}

}  // namespace
}  // namespace simpleks
