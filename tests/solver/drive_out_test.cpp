// Driving artificial variables out of an optimal big-M tableau: the point
// stays, the basis becomes one of the task's (or a row is found
// redundant), and the passes after it end at an optimal basis.
#include "solver/drive_out.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/memory_window.h"
#include "solver/solve_command.h"

namespace simpleks {
namespace {

struct TaskText {
  const char* name;
  const char* memo1;
  const char* edit2;
  Sense sense;
};

// The final tableau of the exact method on the task.
ExactState FinalTableau(const TaskText& task) {
  MemoryWindow window("1", task.memo1, task.edit2, task.sense);
  std::optional<ExactTask> exact = ReadExactTask(window);
  EXPECT_TRUE(exact.has_value());
  ExactState state = exact->Start();
  EXPECT_EQ(Iterate(state, task.sense), IterationEnd::Optimal);
  return state;
}

// The value of every column at the tableau's point.
std::vector<Rational> PointOf(const ExactState& state) {
  std::vector<Rational> point(state.ColumnCount, Rational(0));
  for (int r = 0; r < state.RowCount; ++r) point[state.Basis[r]] = state.Rhs[r];
  return point;
}

// c_j - sum of c_B(i) a(i, j), read off the tableau.
BigMValue ReducedCost(const ExactState& state, int j) {
  BigMValue d = state.Costs[j];
  for (int i = 0; i < state.RowCount; ++i)
    SubtractMultiple(d, state.Costs[state.Basis[i]], state.Matrix(i, j));
  return d;
}

bool HasArtificialAtZero(const ExactState& state, const std::vector<bool>& artificial) {
  for (int r = 0; r < state.RowCount; ++r)
    if (artificial[state.Basis[r]]) return true;
  return false;
}

// Supply rows "<=", demand rows ">="; a balanced one with "=" rows; rows
// that repeat one another; a degenerate vertex.
const TaskText kTasks[] = {
    {"transportation_3x4",
     "x1+x2+x3+x4<=20\r\nx5+x6+x7+x8<=30\r\nx9+x10+x11+x12<=25\r\n"
     "x1+x5+x9>=10\r\nx2+x6+x10>=25\r\nx3+x7+x11>=15\r\nx4+x8+x12>=25",
     "F=8x1+6x2+10x3+9x4+9x5+12x6+13x7+7x8+14x9+9x10+16x11+5x12", Sense::Min},
    {"balanced_transportation_2x3",
     "x1+x2+x3=30\r\nx4+x5+x6=40\r\nx1+x4=20\r\nx2+x5=25\r\nx3+x6=25", "F=4x1+6x2+9x3+5x4+3x5+8x6",
     Sense::Min},
    {"equation_twice", "x1+x2=2\r\nx1+x2=2", "F=x1+2x2", Sense::Max},
    {"repeated_row_scaled", "x1+2x2=4\r\n2x1+4x2=8\r\nx1<=1", "F=x1+x2", Sense::Max},
};

TEST(DriveOutTest, KeepsThePointAndEndsAtAnOptimalBasisOfTheTask) {
  int passes = 0;
  for (const TaskText& task : kTasks) {
    SCOPED_TRACE(task.name);
    ExactState state = FinalTableau(task);
    const std::vector<bool> artificial = ArtificialColumns(state);
    const std::vector<Rational> before = PointOf(state);
    ASSERT_TRUE(HasArtificialAtZero(state, artificial));

    const TaskBasisResult result =
        ReachOptimalTaskBasis(state, task.sense, artificial, [&](const ExactPassRecord& record) {
          if (record.leaving >= 0) {
            ++passes;
            EXPECT_TRUE(record.degenerate);
            EXPECT_FALSE(artificial[record.entering]);
          }
        });
    EXPECT_EQ(result.end, IterationEnd::Optimal);
    EXPECT_TRUE(result.drive_out.positive_rows.empty());
    EXPECT_EQ(PointOf(state), before);
    for (const ArtificialSwap& swap : result.drive_out.swaps) {
      EXPECT_TRUE(artificial[swap.artificial]);
      EXPECT_FALSE(artificial[swap.column]);
    }
    // Only a redundant row keeps its artificial variable, and no column of
    // the task has an entry there.
    std::vector<bool> redundant(state.RowCount, false);
    for (int r : result.drive_out.redundant_rows) redundant[r] = true;
    for (int r = 0; r < state.RowCount; ++r) {
      EXPECT_EQ(artificial[state.Basis[r]], redundant[r]) << "row " << r;
      if (!redundant[r]) continue;
      for (int j = 0; j < state.ColumnCount; ++j) {
        if (!artificial[j]) {
          EXPECT_EQ(sgn(state.Matrix(r, j)), 0);
        }
      }
    }
    for (int j = 0; j < state.ColumnCount; ++j) {
      if (artificial[j]) continue;
      const int sign = Sign(ReducedCost(state, j));
      EXPECT_TRUE(task.sense == Sense::Max ? sign <= 0 : sign >= 0) << "column " << j;
    }
  }
  // The transportation tasks need a pass after the drive-out.
  EXPECT_GT(passes, 0);
}

TEST(DriveOutTest, SwapsInTheLowestNumberedColumnOrFindsTheRowRedundant) {
  // x1+x2=2 twice, max F=x1+2x2: X2 enters in row 1 and row 2's artificial
  // X4 stays at 0 in a repeated row.
  ExactState twice = FinalTableau(kTasks[2]);
  const DriveOutResult repeated = DriveOutArtificials(twice, ArtificialColumns(twice));
  EXPECT_TRUE(repeated.swaps.empty());
  EXPECT_EQ(repeated.redundant_rows, std::vector<int>{1});

  // Row by row, each artificial variable leaves for the lowest-numbered
  // column of the task with an entry in its row as the tableau stands then.
  int swaps = 0;
  for (const TaskText& task : kTasks) {
    SCOPED_TRACE(task.name);
    ExactState state = FinalTableau(task);
    const std::vector<bool> artificial = ArtificialColumns(state);
    const DriveOutResult result = DriveOutArtificials(state, artificial);
    for (const ArtificialSwap& swap : result.swaps) {
      EXPECT_EQ(state.Basis[swap.row], swap.column);
      for (int j = 0; j < swap.column; ++j) {
        if (!artificial[j]) {
          EXPECT_EQ(sgn(state.Matrix(swap.row, j)), 0) << "column " << j;
        }
      }
    }
    swaps += static_cast<int>(result.swaps.size());
  }
  EXPECT_GT(swaps, 0);
}

TEST(DriveOutTest, LeavesAnArtificialVariableAboveZeroAsItIs) {
  ExactState state = FinalTableau({"infeasible", "x1+x2<=2\r\nx1+x2>=5", "F=x1", Sense::Max});
  const ExactState before = state;
  const DriveOutResult result = DriveOutArtificials(state, ArtificialColumns(state));
  EXPECT_EQ(result.positive_rows, std::vector<int>{1});
  EXPECT_TRUE(result.swaps.empty());
  EXPECT_EQ(state.Basis, before.Basis);
  EXPECT_EQ(state.Rhs, before.Rhs);
}

}  // namespace
}  // namespace simpleks
