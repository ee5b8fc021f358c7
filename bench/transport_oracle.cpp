// The table methods against glpsol on random tasks: 1,000 transportation
// tables (2-8 sources and destinations, balanced and not, every initial
// method in turn) and 1,000 assignment tables (2-8), each total compared
// exactly with the LP optimum. Prints the counts and the worst time of a
// run of ours.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "lp_oracle.h"
#include "transport/hungarian.h"
#include "transport/transport_method.h"

namespace {

using simpleks::TableKind;
using Clock = std::chrono::steady_clock;

struct Tally {
  int tasks = 0, equal = 0, infeasible_both = 0, differ = 0, no_oracle = 0;
  double worst_ms = 0;
};

// Whether our result agrees with glpsol's: the same optimum, or both find
// no solution without forbidden routes.
void Count(Tally& tally, bool ours_optimal, const simpleks::Rational& ours,
           const std::optional<simpleks::OracleAnswer>& oracle, double ms, const std::string& lp) {
  ++tally.tasks;
  tally.worst_ms = std::max(tally.worst_ms, ms);
  if (!oracle) {
    ++tally.no_oracle;
  } else if (ours_optimal != oracle->feasible || (ours_optimal && ours != oracle->objective)) {
    ++tally.differ;
    std::fprintf(stderr, "differs:\n%s\n", lp.c_str());
  } else {
    ++(ours_optimal ? tally.equal : tally.infeasible_both);
  }
}

void Print(const char* what, const Tally& t) {
  std::printf(
      "%s: %d tasks, %d equal optima, %d without a solution in both, %d differ, "
      "%d without an oracle answer; worst run %.2f ms\n",
      what, t.tasks, t.equal, t.infeasible_both, t.differ, t.no_oracle, t.worst_ms);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("transport_oracle_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::mt19937 random(7);
  Tally transport, assignment;
  for (int k = 0; k < count; ++k) {
    const simpleks::TableTask task = simpleks::RandomTable(random, TableKind::Transport, 2, 8);
    const auto start = Clock::now();
    const simpleks::TransportRun run =
        simpleks::SolveTransport(task, static_cast<simpleks::InitialMethod>(k % 3));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    Count(transport, run.end == simpleks::TransportEnd::Optimum, run.total.real,
          simpleks::SolveByGlpsol(task, folder), ms, simpleks::TableLp(task));
  }
  for (int k = 0; k < count; ++k) {
    const simpleks::TableTask task = simpleks::RandomTable(random, TableKind::Assignment, 2, 8);
    const auto start = Clock::now();
    const simpleks::AssignmentRun run = simpleks::SolveAssignment(task);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    Count(assignment, run.end == simpleks::AssignmentEnd::Optimum, run.total.real,
          simpleks::SolveByGlpsol(task, folder), ms, simpleks::TableLp(task));
  }
  std::filesystem::remove_all(folder);
  Print("transport", transport);
  Print("assignment", assignment);
  return transport.differ + transport.no_oracle + assignment.differ + assignment.no_oracle == 0 ? 0
                                                                                                : 1;
}
