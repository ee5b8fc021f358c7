#include "teaching/lesson.h"

#include <gtest/gtest.h>

#include "solver/memory_window.h"

namespace simpleks {
namespace {

Lesson Teach(const char* memo1, const char* edit2, Sense sense = Sense::Max) {
  MemoryWindow window("7", memo1, edit2, sense);
  return RunLesson(window);
}

TEST(LessonTest, BothRunsOfTheWorkedExampleAsPages) {
  const Lesson lesson = Teach("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2");
  ASSERT_EQ(lesson.decimal.pages.size(), 2u);
  ASSERT_EQ(lesson.fractions.pages.size(), 2u);
  EXPECT_FALSE(lesson.PathsDiffer());
  EXPECT_EQ(lesson.decision_variables, 2);
  EXPECT_EQ(lesson.task_number, "7");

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
                "Iz baze izlazi X3 (red 1): najmanji kolicnik, a medju jednakima prvi red.",
                "Pivot element: 1 (red 1, kolona X1)."}));

  // The last page is the optimum: nothing chosen, nothing marked.
  const StepPage& last = lesson.fractions.pages[1];
  EXPECT_EQ(last.entering_column, -1);
  EXPECT_EQ(MarkOf(last, 0, 0), CellMark::None);
  EXPECT_EQ(last.solution, (std::vector<double>{4, 0, 0, 2}));
  EXPECT_EQ(lesson.verdict.front(), "Tumacenje rezultata:");
  EXPECT_EQ(lesson.verdict.size(), 2u);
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

TEST(LessonTest, AFaultAfterTheLastPassIsExplainedAsAFault) {
  // The report overflows (2 * 3e38), and 1e-2000 is too long to check
  // exactly, so the fault ends the command after an optimal last pass.
  const Lesson lesson = Teach("x1<=3e38\r\nx2<=1e-2000", "F=2x1");
  EXPECT_FALSE(lesson.finished);
  ASSERT_EQ(lesson.decimal.pages.size(), 2u);
  EXPECT_EQ(lesson.verdict.back(), "Zadatak nije rijesen: racunanje je prekinuto greskom.");
}

}  // namespace
}  // namespace simpleks
