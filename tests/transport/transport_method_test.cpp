// The transportation method on textbook tables: the initial solution of each
// method and the optimum as published, the tie and degeneracy rules, an
// unbalanced, a max and a forbidden-route table, and the pages' sentences.
#include <gtest/gtest.h>

#include <variant>

#include "read_table.h"
#include "transport/initial_solution.h"
#include "transport/table_file.h"
#include "transport/table_pages.h"
#include "transport/transport_method.h"

namespace simpleks {
namespace transport_method_test {

const TransportStep& StepOf(const TransportRun& run, TransportStepKind kind) {
  for (const TransportStep& step : run.steps)
    if (step.kind == kind) return step;
  ADD_FAILURE() << "no such step";
  return run.steps.front();
}

struct Case {
  const char* name;
  const char* file;
  const char* north_west;  // the initial totals in the table's costs
  const char* least_cost;
  const char* vogel;
  const char* optimum;  // in the task's own costs
};

const Case kCases[] = {
    // The course's classic 3 x 4 table: 1015, 814, 779, optimum 743.
    {"classic", "3 4\n19 30 50 10 7\n70 30 40 60 9\n40 8 70 20 18\n5 8 7 14\n", "1015", "814",
     "779", "743"},
    // Three sources, four destinations, a 2 cost tie: 520, 475, 475, optimum 435.
    {"three_by_four", "3 4\n10 2 20 11 15\n12 7 9 20 25\n4 14 16 18 10\n5 15 15 15\n", "520", "475",
     "475", "435"},
    // Degenerate: the first allocation exhausts row and column at once.
    {"degenerate", "2 2\n1 4 20\n3 2 30\n20 30\n", "80", "80", "80", "80"},
    // Unbalanced: supply 34 over demand 30, a dummy destination B5; the
    // optimum (619) as glpsol finds it.
    {"unbalanced", "3 4\n19 30 50 10 7\n70 30 40 60 9\n40 8 70 20 18\n5 8 7 10\n", "935", "774",
     "659", "619"},
    // Max: losses 10 - profit; the optimum (330) as glpsol finds it.
    {"max", "max\n2 3\n4 6 10 30\n7 2 5 20\n10 25 15\n", "255", "170", "170", "330"},
    // A forbidden route M the optimum leaves: the improvement moves off it.
    {"forbidden", "2 2\nM 4 10\n3 2 10\n10 10\n", "20+10M", "20+10M", "70", "70"},
};

TEST(TransportMethod, TextbookTotals) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TableTask task = ReadTable(c.file);
    const char* initial[] = {c.north_west, c.least_cost, c.vogel};
    int k = 0;
    for (InitialMethod method :
         {InitialMethod::NorthWest, InitialMethod::LeastCost, InitialMethod::Vogel}) {
      SCOPED_TRACE(InitialMethodName(method));
      const TransportRun run = SolveTransport(task, method);
      EXPECT_EQ(CostText(StepOf(run, TransportStepKind::Initial).total), initial[k++]);
      EXPECT_EQ(run.end, TransportEnd::Optimum);
      EXPECT_EQ(CostText(run.total), c.optimum);
      // Every solution a spanning tree: m + n - 1 occupied cells.
      int occupied = 0;
      for (const auto& row : StepOf(run, TransportStepKind::Initial).allocation)
        for (const auto& a : row) occupied += a.has_value();
      EXPECT_EQ(occupied, run.table.rows + run.table.cols - 1);
    }
  }
}

TEST(TransportMethod, ExhaustedRowAndColumnGiveAZeroAllocation) {
  const TransportRun run = SolveTransport(ReadTable(kCases[2].file), InitialMethod::NorthWest);
  const TransportStep& zero = StepOf(run, TransportStepKind::ZeroAllocation);
  EXPECT_EQ(*zero.cell, (Cell{1, 0}));
  EXPECT_EQ(AmountText(zero.amount), "0");
  EXPECT_EQ(TransportReason(run, run.steps[1]),
            "Sjeverozapadni ugao: gornja lijeva neprecrtana celija (1,1) dobija min(20, 20) = 20; "
            "red A1 i kolona B1 iscrpljeni su istovremeno: precrtava se samo red A1, a kolona B1 "
            "dobija alokaciju 0 u sljedecoj celiji.");
}

TEST(TransportMethod, VogelPenaltiesAndChoice) {
  const TransportRun run = SolveTransport(ReadTable(kCases[0].file), InitialMethod::Vogel);
  const TransportStep& first = StepOf(run, TransportStepKind::Allocation);
  EXPECT_EQ(CostText(*first.row_penalty[0]), "9");
  EXPECT_EQ(CostText(*first.col_penalty[1]), "22");
  EXPECT_EQ(TransportReason(run, first),
            "Vogelova metoda: najveca razlika dva najmanja troska je 22 u koloni B2; najmanji "
            "trosak tu je 8, pa celija (3,2) dobija min(18, 8) = 8; precrtava se kolona B2.");
}

TEST(TransportMethod, LoopPageOfTheClassicTable) {
  const TransportRun run = SolveTransport(ReadTable(kCases[0].file), InitialMethod::Vogel);
  const TransportStep& loop = StepOf(run, TransportStepKind::Loop);
  EXPECT_EQ(TransportReason(run, loop),
            "Zatvorena petlja iz celije (2,2): (2,2)+ (3,2)- (3,4)+ (2,4)-; pomjera se najmanja "
            "alokacija na celijama sa -, 2, a celija (2,4) izlazi iz rjesenja; novi ukupni trosak "
            "je 743.");
  EXPECT_EQ(TransportCellText(run, loop, {1, 1}), "30[ ]+");
  // The loop drawn over the page's grid, heads included, in its order.
  EXPECT_EQ(TransportPage(run, loop).loop,
            (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {3, 4}, {2, 4}}));
  EXPECT_EQ(TransportCellText(run, loop, {1, 3}), "60[2]-");
  const TransportStep& potentials = StepOf(run, TransportStepKind::Potentials);
  EXPECT_EQ(CostText(potentials.u[1]), "50");
  EXPECT_EQ(CostText(potentials.v[1]), "-2");
}

TEST(TransportMethod, SentencesOfBalanceLossesAndOtherOptima) {
  const TransportRun unbalanced = SolveTransport(ReadTable(kCases[3].file), InitialMethod::Vogel);
  EXPECT_EQ(TransportReason(unbalanced, StepOf(unbalanced, TransportStepKind::Balance)),
            "Ukupna ponuda (34) veca je od ukupne potraznje (30): dodaje se fiktivno odrediste B5 "
            "s potraznjom 4 i troskovima 0.");
  const TransportRun max = SolveTransport(ReadTable(kCases[4].file), InitialMethod::Vogel);
  EXPECT_EQ(CostText(max.table.costs[0][0]), "6");
  // Costs all equal: every empty cell prices at 0 and moves an amount.
  const TransportRun flat =
      SolveTransport(ReadTable("2 2\n1 1 5\n1 1 5\n5 5\n"), InitialMethod::NorthWest);
  const TransportStep& result = StepOf(flat, TransportStepKind::Result);
  ASSERT_EQ(result.other_optima.size(), 1u);
  EXPECT_EQ(TransportReason(flat, result),
            "Optimalno rjesenje; ukupni trosak je 10. Postoje i druga optimalna rjesenja: prazna "
            "celija (1,2) ima redukovani trosak 0, a petlja pomjera kolicinu vecu od 0.");
  // A zero reduced cost whose loop moves 0 is no second optimum.
  const TransportRun degenerate =
      SolveTransport(ReadTable("2 2\n1 1 5\n1 1 0\n0 5\n"), InitialMethod::NorthWest);
  EXPECT_TRUE(StepOf(degenerate, TransportStepKind::Result).other_optima.empty());
}

TEST(TransportMethod, ForbiddenRouteTheTaskCannotAvoid) {
  const TransportRun run =
      SolveTransport(ReadTable("2 2\nM M 10\n3 2 10\n10 10\n"), InitialMethod::LeastCost);
  EXPECT_EQ(run.end, TransportEnd::NoFeasibleSolution);
  EXPECT_EQ(TransportSummary(run),
            std::vector<std::string>{"Zadatak nema dopustivog rjesenja bez zabranjenih ruta."});
}

TEST(TransportMethod, EpsilonInTheCheapestCellThatClosesNoLoop) {
  // Zero demands leave columns no allocation reaches.
  const TransportRun run =
      SolveTransport(ReadTable("2 3\n5 1 3 10\n2 4 1 5\n15 0 0\n"), InitialMethod::NorthWest);
  const TransportStep& eps = StepOf(run, TransportStepKind::Epsilon);
  EXPECT_EQ(*eps.cell, (Cell{0, 1}));
  EXPECT_EQ(TransportCellText(run, eps, {0, 1}), "1[e]");
  EXPECT_EQ(run.end, TransportEnd::Optimum);
  EXPECT_EQ(CostText(run.total), "60");
}

TEST(TransportMethod, StopsWhenAskedBeforeAnImprovement) {
  const TransportRun run = SolveTransport(ReadTable(kCases[0].file), InitialMethod::NorthWest,
                                          [](int) { return false; });
  EXPECT_EQ(run.end, TransportEnd::Stopped);
}

}  // namespace transport_method_test
}  // namespace simpleks
