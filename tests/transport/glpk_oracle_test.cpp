// A few hundred random tables against the LP optimum glpsol finds on the
// same task: the totals equal exactly, and a task only a forbidden route
// meets is one glpsol finds infeasible. Skipped without glpsol.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "lp_oracle.h"
#include "transport/hungarian.h"
#include "transport/transport_method.h"

namespace simpleks {
namespace glpk_oracle_test {

class GlpkOracle : public testing::Test {
 protected:
  void SetUp() override {
    if (!GlpsolAvailable()) GTEST_SKIP() << "glpsol is not installed";
    folder_ = std::filesystem::temp_directory_path() /
              ("simpleks_transport_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(GlpkOracle, RandomTransportationTables) {
  std::mt19937 random(20261218);
  for (int k = 0; k < 200; ++k) {
    const TableTask task = RandomTable(random, TableKind::Transport, 2, 6);
    SCOPED_TRACE(TableLp(task));
    const std::optional<OracleAnswer> oracle = SolveByGlpsol(task, folder_);
    ASSERT_TRUE(oracle);
    const InitialMethod method = static_cast<InitialMethod>(k % 3);
    const TransportRun run = SolveTransport(task, method);
    ASSERT_NE(run.end, TransportEnd::Limit);
    EXPECT_EQ(run.end == TransportEnd::Optimum, oracle->feasible);
    if (oracle->feasible) {
      EXPECT_EQ(run.total.real, oracle->objective);
    }
  }
}

TEST_F(GlpkOracle, RandomAssignmentTables) {
  std::mt19937 random(18122026);
  for (int k = 0; k < 200; ++k) {
    const TableTask task = RandomTable(random, TableKind::Assignment, 2, 6);
    SCOPED_TRACE(TableLp(task));
    const std::optional<OracleAnswer> oracle = SolveByGlpsol(task, folder_);
    ASSERT_TRUE(oracle);
    const AssignmentRun run = SolveAssignment(task);
    EXPECT_EQ(run.end == AssignmentEnd::Optimum, oracle->feasible);
    if (oracle->feasible) {
      EXPECT_EQ(run.total.real, oracle->objective);
    }
  }
}

}  // namespace glpk_oracle_test
}  // namespace simpleks
