// The Hungarian method on textbook tables with their published assignments,
// a non-square and a max table, each total checked against every
// permutation.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <variant>

#include "read_table.h"
#include "transport/hungarian.h"
#include "transport/table_file.h"
#include "transport/table_pages.h"

namespace simpleks {
namespace hungarian_test {

// The best total over every way to give each row a different column (the
// shorter side fully assigned).
Rational BruteForce(const TableTask& t) {
  // The permutation covers the longer side. For a 3 x 4 table n is 4, and the entry past the last
  // row only names the column left over.
  const int n = std::max(t.rows, t.cols);
  std::vector<int> perm(n);
  // next_permutation reaches every order only when it starts from the ascending one.
  std::iota(perm.begin(), perm.end(), 0);
  std::optional<Rational> best;
  do {
    Rational total = 0;
    bool allowed = true;
    for (int r = 0; r < t.rows; ++r) {
      // With more rows than columns, a column number past the table means that this row stays
      // unassigned and adds nothing.
      if (perm[r] >= t.cols) continue;
      allowed = allowed && !IsForbidden(t.costs[r][perm[r]]);
      total += t.costs[r][perm[r]].real;
    }
    if (allowed && (!best || (t.maximize ? total > *best : total < *best))) best = total;
  } while (std::next_permutation(perm.begin(), perm.end()));
  // Needs at least one permutation that avoids forbidden cells, as each table in kCases has; the
  // blocked table at the end is not passed here.
  return *best;
}

struct Case {
  const char* name;
  const char* file;
  // Entry r is the column of row r, both counted from 0. An empty list skips this check and leaves
  // only the total to compare.
  std::vector<int> assigned;  // published, where one is
  const char* total;
};

// The totals can be added up from the lists: 10+9+8=27, 69+37+11+23=140, and 7+9+9=25 for the max
// table. In non_square the 9 is 2+6+1, with the fourth column unused.
const Case kCases[] = {
    // Three children, three chores: 27.
    {"three_chores", "rasporedjivanje\n3 3\n15 10 9\n9 15 10\n10 12 8\n", {1, 0, 2}, "27"},
    // The 4 x 4 table of the examples folder: 140 with one adjustment.
    {"four_by_four",
     "rasporedjivanje\n4 4\n82 83 69 92\n77 37 49 92\n11 69 5 86\n8 9 98 23\n",
     {2, 1, 0, 3},
     "140"},
    {"non_square", "rasporedjivanje\n3 4\n9 2 7 8\n6 4 3 7\n5 8 1 8\n", {}, "9"},
    {"max", "max\nrasporedjivanje\n3 3\n7 5 8\n4 9 3\n6 2 9\n", {0, 1, 2}, "25"},
    {"forbidden", "rasporedjivanje\n2 2\nM 1\n2 5\n", {1, 0}, "3"},
};

TEST(Hungarian, TextbookAssignments) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const TableTask task = ReadTable(c.file);
    const AssignmentRun run = SolveAssignment(task);
    ASSERT_EQ(run.end, AssignmentEnd::Optimum);
    if (!c.assigned.empty()) {
      EXPECT_EQ(run.assigned, c.assigned);
    }
    // The total is checked twice, as printed text against the literal and as an exact number
    // against the permutations.
    EXPECT_EQ(CostText(run.total), c.total);
    EXPECT_EQ(run.total.real, BruteForce(task));
  }
}

TEST(Hungarian, PagesOfThePaddedMaxTable) {
  const AssignmentRun run = SolveAssignment(ReadTable("max\nrasporedjivanje\n2 3\n1 2 3\n4 5 6\n"));
  EXPECT_EQ(AssignmentReason(run, run.steps[1]),
            "Tabela nije kvadratna (2 x 3): dodaje se 1 fiktivni red s vrijednostima 0.");
  EXPECT_EQ(AssignmentReason(run, run.steps[2]),
            "Tabela se maksimizira: svaka vrijednost zamjenjuje se najvecom vrijednoscu 6 "
            "umanjenom za tu vrijednost, i gubitak se minimizira.");
  // The total is in the table's own values, not in losses: 2+6 or 3+5 gives 8, while the losses of
  // 2 and 6 would add up to 4.
  EXPECT_EQ(CostText(run.total), "8");
}

TEST(Hungarian, LinesAndAdjustmentOfTheFourByFour) {
  // Subtracting row and then column minima leaves 13 14 0 8, 40 0 12 40, 6 64 0 66 and 0 1 90 0.
  // With rows 2 and 4 and column 3 covered, the smallest value left is the 6 in row 3.
  const AssignmentRun run = SolveAssignment(ReadTable(kCases[1].file));
  std::vector<std::string> reasons;
  for (const AssignmentStep& step : run.steps) reasons.push_back(AssignmentReason(run, step));
  EXPECT_EQ(reasons[3],
            "Sve nule pokriva najmanje 3 linije (red I2, red I4, kolona P3), manje od 4: potrebna "
            "je korekcija.");
  EXPECT_EQ(reasons[4],
            "Najmanja nepokrivena vrijednost 6 oduzima se od svih nepokrivenih celija i dodaje "
            "celijama u presjeku dvije linije.");
  const TablePage page = AssignmentPage(run, run.steps[3]);
  // Index 0 of the table text is the heading, so row I2 stands at index 2.
  EXPECT_EQ(page.table[2], "    I2  40   0  12  40  <- linija");
  EXPECT_EQ(page.table.back(), "linija           ^");
  // Line numbers count from 1, as in I2, I4 and P3, unlike the assigned columns, which count from
  // 0.
  EXPECT_EQ(page.line_rows, (std::vector<int>{2, 4}));
  EXPECT_EQ(page.line_cols, (std::vector<int>{3}));
}

TEST(Hungarian, ForbiddenCellsLeavingNoAssignment) {
  // Both cells of the first row are forbidden, so every assignment would have to use one of them.
  const AssignmentRun blocked = SolveAssignment(ReadTable("rasporedjivanje\n2 2\nM M\n2 3\n"));
  EXPECT_EQ(blocked.end, AssignmentEnd::NoFeasibleSolution);
}

}  // namespace hungarian_test
}  // namespace simpleks
