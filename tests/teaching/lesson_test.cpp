#include "teaching/lesson.h"

#include <gtest/gtest.h>

#include "solver/memory_window.h"
#include "solver/solver_state.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "teach.h"

namespace simpleks {
namespace {

using testing::Teach;

TEST(LessonTest, BothRunsOfTheWorkedExampleAsPages) {
  const Lesson lesson = Teach("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2");
  ASSERT_EQ(lesson.decimal.pages.size(), 2u);
  ASSERT_EQ(lesson.fractions.pages.size(), 2u);
  EXPECT_FALSE(lesson.PathsDiffer());
  EXPECT_EQ(lesson.decision_variables, 2);
  EXPECT_EQ(lesson.task_number, testing::kTaskNumber);

  const StepPage& first = lesson.fractions.pages[0];
  EXPECT_EQ(first.entering_column, 0);
  EXPECT_EQ(first.leaving_row, 0);
  EXPECT_EQ(MarkOf(first, 0, 0), CellMark::Pivot);
  EXPECT_EQ(MarkOf(first, 1, 0), CellMark::EnteringColumn);
  EXPECT_EQ(MarkOf(first, 0, 3), CellMark::LeavingRow);
  EXPECT_EQ(MarkOf(first, 0, -1), CellMark::LeavingRow);
  EXPECT_EQ(MarkOf(first, 1, -1), CellMark::None);
  EXPECT_EQ(first.ratios, (std::vector<std::string>{"4 / 1 = 4", "6 / 1 = 6"}));
  EXPECT_EQ(first.reduced_costs, (std::vector<std::string>{"3", "2", "", ""}));
  EXPECT_EQ(lesson.decimal.pages[0].ratios[1], "6.00000 / 1.00000 = 6.00000");
  EXPECT_EQ(first.reasons,
            (std::vector<std::string>{
                "U bazu ulazi X1: najveci pozitivan redukovani trosak (3) kod trazenja maksimuma.",
                "Iz baze izlazi X3 (red 1): najmanji kolicnik (4).",
                "Pivot element: 1 (red 1, kolona X1)."}));

  // The last page is the optimum: nothing chosen, nothing marked.
  const StepPage& last = lesson.fractions.pages[1];
  EXPECT_EQ(last.entering_column, -1);
  EXPECT_EQ(MarkOf(last, 0, 0), CellMark::None);
  EXPECT_EQ(last.solution, (std::vector<double>{4, 0, 0, 2}));
  EXPECT_EQ(lesson.verdict.front(), "Tumacenje rezultata:");
  EXPECT_EQ(lesson.verdict.size(), 2u);
}

// The Klee-Minty task of `rows` rows: the simplex method visits all 2^rows
// vertices, so 14 rows reach the pass limit.
std::string KleeMintyConstraints(int rows) {
  std::string memo1;
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j < i; ++j)
      memo1 += std::to_string(1L << (i - j + 1)) + "x" + std::to_string(j) + "+";
    long rhs = 1;
    for (int k = 0; k < i; ++k) rhs *= 5;
    memo1 += "x" + std::to_string(i) + "<=" + std::to_string(rhs) + "\r\n";
  }
  return memo1;
}
std::string KleeMintyObjective(int rows) {
  std::string objective = "F=";
  for (int j = 1; j <= rows; ++j)
    objective += (j > 1 ? "+" : "") + std::to_string(1L << (rows - j)) + "x" + std::to_string(j);
  return objective;
}

// A run to the pass limit keeps the first and the last pages of each run and
// one page between them that says how many passes were left out and how to
// see them all; the passes of each page are those of the run.
TEST(LessonTest, ARunToThePassLimitKeepsItsFirstAndLastPages) {
  // The 32-bit run's record only: both runs keep their pages by the same
  // recorder, and recording the exact run's 10,001 passes takes minutes
  // under the sanitizers.
  MemoryWindow window("1", KleeMintyConstraints(14), KleeMintyObjective(14));
  const Lesson lesson = RunLesson(window, {.exact_only = false,
                                           .decimal_steps = true,
                                           .fraction_steps = false,
                                           .explain = false,
                                           .write_page = {}});
  ASSERT_EQ(lesson.result.outcome, SolveOutcome::PassLimit);
  EXPECT_TRUE(lesson.fractions.pages.empty());
  const int last_pass = kPassLimit + 1;  // the pass that found the limit
  for (const StepModel* run : {&lesson.decimal}) {
    ASSERT_EQ(run->pages.size(), std::size_t{kHeadPages + 1 + kTailPages});
    for (int p = 0; p < kHeadPages; ++p) EXPECT_EQ(run->pages[p].pass, p + 1);
    const StepPage& note = run->pages[kHeadPages];
    EXPECT_EQ(note.pass, 0);
    EXPECT_EQ(note.heading, "Izostavljeni koraci:");
    EXPECT_EQ(note.title, "Koraci 201 do 9981 (9781) nisu prikazani.");
    EXPECT_EQ(note.reasons,
              (std::vector<std::string>{
                  "Prikazano je prvih 200 i posljednjih 20 koraka racunanja.",
                  "Sve korake ispisuje komanda: simpleks-cli --steps FAJL (uz --exact korake "
                  "tacnog racunanja s razlomcima)."}));
    for (int t = 0; t < kTailPages; ++t)
      EXPECT_EQ(run->pages[kHeadPages + 1 + t].pass, last_pass - kTailPages + 1 + t);
    EXPECT_EQ(run->pages.back().reasons.back(),
              "Dostignuta je granica broja iteracija: racunanje se zaustavlja porukom.");
  }

  // Written page by page, none is kept, and every pass is written.
  int written = 0;
  int last_written = 0;
  MemoryWindow again("1", KleeMintyConstraints(14), KleeMintyObjective(14));
  const Lesson streamed = RunLesson(again, {.exact_only = false,
                                            .decimal_steps = true,
                                            .fraction_steps = false,
                                            .explain = false,
                                            .write_page = [&](const StepPage& page) {
                                              ++written;
                                              last_written = page.pass;
                                            }});
  EXPECT_EQ(written, last_pass);
  EXPECT_EQ(last_written, last_pass);
  EXPECT_TRUE(streamed.decimal.pages.empty());
}

// Past the head, the passes are kept as their tableaux and only the tail is
// written out at the end: every page kept, of either run, is the page
// written while the run went (as `--steps` writes them all), and the
// explanation is the same.
TEST(LessonTest, TheTailOfALongRunIsThePagesTheRunWrote) {
  constexpr int kRows = 10;  // 1,023 passes in each run
  MemoryWindow window("1", KleeMintyConstraints(kRows), KleeMintyObjective(kRows));
  const Lesson kept = RunLesson(window);
  std::map<std::pair<bool, int>, std::vector<std::string>> written;
  bool fraction_run = false;
  MemoryWindow again("1", KleeMintyConstraints(kRows), KleeMintyObjective(kRows));
  const Lesson streamed = RunLesson(again, {.write_page = [&](const StepPage& page) {
                                      if (page.pass == 1 && !written.empty()) fraction_run = true;
                                      written[{fraction_run, page.pass}] = PageLines(page);
                                    }});
  EXPECT_EQ(kept.verdict, streamed.verdict);
  EXPECT_EQ(kept.extreme_value, streamed.extreme_value);
  for (const bool fractions : {false, true}) {
    const StepModel& run = fractions ? kept.fractions : kept.decimal;
    ASSERT_EQ(run.pages.size(), std::size_t{kHeadPages + 1 + kTailPages});
    EXPECT_EQ(run.pages[kHeadPages].title, "Koraci 201 do 1004 (804) nisu prikazani.");
    for (const StepPage& page : run.pages) {
      if (page.pass == 0) continue;
      const auto found = written.find({fractions, page.pass});
      ASSERT_NE(found, written.end()) << page.pass;
      EXPECT_EQ(PageLines(page), found->second)
          << (fractions ? "fractions " : "decimals ") << page.pass;
    }
    EXPECT_EQ(run.pages.back().pass, 1024);
  }
}

// A number of any length: the window's pages keep its ends and its length,
// the pages written out keep it whole.
TEST(LessonTest, LongNumbersAreKeptByTheirEnds) {
  EXPECT_EQ(KeptNumberText(std::string(60, '7')), std::string(60, '7'));
  // Each long run of digits by its ends: the slash, the signs and the M stay.
  const std::string ends = "12345678901234567890...98765432109876543210";
  const std::string digits = "12345678901234567890" + std::string(40, '5') + "98765432109876543210";
  for (const auto& [text, kept] : std::vector<std::pair<std::string, std::string>>{
           {"1" + std::string(59, '0') + "/3",
            "10000000000000000000..." + std::string(20, '0') + "/3 (62 znakova)"},
           {digits, ends + " (80 znakova)"},
           {"-" + digits + "/" + digits, "-" + ends + "/" + ends + " (162 znakova)"},
           {"-2+(" + digits + "/7)M", "-2+(" + ends + "/7)M (88 znakova)"},
           {digits + ".00000", ends + ".00000 (86 znakova)"},
           // Longer than 60, but no run of digits worth cutting.
           {"(" + std::string(40, '3') + "/" + std::string(40, '7') + ")M",
            "(" + std::string(40, '3') + "/" + std::string(40, '7') + ")M"},
       })
    EXPECT_EQ(KeptNumberText(text), kept) << text;

  const std::string rhs = "1." + std::string(99, '0') + "1";  // 10^100 + 1 over 10^100
  MemoryWindow window("1", "x1<=" + rhs, "F=x1");
  const Lesson kept = RunLesson(window);
  const std::string& cell = kept.fractions.pages.at(0).rows.at(0).rhs;
  EXPECT_EQ(cell, "10000000000000000000..." + std::string(19, '0') + "1/10000000000000000000..." +
                      std::string(20, '0') + " (203 znakova)");

  std::string written;
  MemoryWindow again("1", "x1<=" + rhs, "F=x1");
  RunLesson(again, {.exact_only = true,
                    .decimal_steps = false,
                    .fraction_steps = true,
                    .explain = false,
                    .write_page = [&](const StepPage& page) {
                      if (written.empty()) written = page.rows.at(0).rhs;
                    }});
  EXPECT_EQ(written, "1" + std::string(99, '0') + "1/1" + std::string(100, '0'));
}

TEST(LessonTest, AnExactResultIsExplainedFromTheExactRun) {
  // 32-bit rounding reports 0 here; the exact maximum is 16.8.
  const Lesson lesson = Teach("-3x1+2x2+3x3=0\r\n3x3=0\r\nx1+x2<=7", "F=3x1+2x2-3x3");
  ASSERT_TRUE(lesson.result.exact_replaced);
  EXPECT_EQ(&lesson.ExactOrDecimalRun(), &lesson.fractions);
  EXPECT_EQ(lesson.extreme_value, "maxF(X)=  16.80000");
  ASSERT_EQ(lesson.verdict.size(), 4u);
  EXPECT_EQ(lesson.verdict[1].rfind("Pronadjeno je optimalno rjesenje, maxF(X)=16.80000:", 0), 0u);
  EXPECT_EQ(lesson.verdict[2], "Optimum je degenerisan: bazna promjenljiva ima vrijednost 0 (X3).");
  EXPECT_EQ(lesson.verdict[3], kExactReplacedVerdict);
  EXPECT_TRUE(lesson.PathsDiffer());
}

TEST(LessonTest, ALastDigitMendedByTheExactRunIsTheOneEveryViewShows) {
  // The 32-bit basis is the exact optimum's, but it prints 29.84001 for 29.84.
  const Lesson lesson =
      Teach("5x1>=47\r\n5x2-6x3+0.8x4<=40\r\n6x3<=21.6\r\n0.2x1+5.4x3-6x4<=22", "F=-6x1+7x2+1x4");
  ASSERT_TRUE(lesson.result.exact_replaced);
  EXPECT_EQ(lesson.extreme_value, "maxF(X)=  29.84000");
  EXPECT_EQ(lesson.verdict[1].rfind("Pronadjeno je optimalno rjesenje, maxF(X)=29.84000:", 0), 0u);
  // The fractions' last page holds the values the report prints.
  const StepPage& last = lesson.fractions.pages.back();
  EXPECT_DOUBLE_EQ(last.solution[0], 9.4);
  EXPECT_DOUBLE_EQ(last.solution[1], 12.32);
  EXPECT_EQ(lesson.report[1], "X1=9.40000");
  EXPECT_EQ(lesson.verdict.back(), kExactReplacedVerdict);
}

TEST(LessonTest, AStoppedRunHasNoPagesAndSaysWhy) {
  const Lesson lesson = Teach("x1 <=4", "F=x1");
  EXPECT_TRUE(lesson.decimal.pages.empty());
  EXPECT_FALSE(lesson.HasExactRun());
  EXPECT_EQ(lesson.decision_variables, 0);
  EXPECT_EQ(lesson.verdict.back(),
            "Zadatak nije rijesen: racunanje je prekinuto porukom \"Nemoguce formiranje modela "
            "LP. Greska u nejednacini!\".");
}

// 1e-2000 is too long to check exactly, so the 32-bit result is not shown:
// its passes are kept, but the verdict is that of the message, not of the
// optimum the last pass reached. The exact method alone has no result to
// credit either.
TEST(LessonTest, AResultTheCheckCannotReadIsExplainedByItsMessage) {
  const Lesson lesson = Teach("x1<=3\r\nx2<=1e-2000", "F=2x1");
  EXPECT_TRUE(lesson.finished);
  EXPECT_EQ(lesson.decimal.pages.size(), 2u);
  EXPECT_TRUE(lesson.report.empty());
  EXPECT_EQ(lesson.verdict,
            (std::vector<std::string>{
                "Tumacenje rezultata:",
                "Zadatak nije rijesen: racunanje je prekinuto porukom \"Broj 1e-2000 je "
                "prevelik ili premalen za tacno racunanje. Rezultat racunanja s 32-bitnim "
                "brojevima ne moze se provjeriti, pa nije prikazan.\"."}));

  LessonOptions exact_only;
  exact_only.exact_only = true;
  const Lesson exact = Teach("x1<=3\r\nx2<=1e-2000", "F=2x1", Sense::Max, exact_only);
  EXPECT_FALSE(exact.finished);
  EXPECT_EQ(exact.verdict.back(),
            "Zadatak nije rijesen: racunanje je prekinuto porukom \"Broj 1e-2000 je prevelik ili "
            "premalen za tacno racunanje.\".");
}

}  // namespace
}  // namespace simpleks
