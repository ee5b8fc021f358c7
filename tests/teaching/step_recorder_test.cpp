/*
 * Runs small tasks through Teach and compares what the lesson recorded with literal Serbo-Croatian
 * texts and number strings. A lesson holds two runs of the same task, one in exact fractions and
 * one in 32-bit numbers, and each has pages with titles, a z row, an objective value and reasons.
 * Tests read pages by index, then search the joined reasons or the verdict lines for whole
 * sentences. The expected strings pin punctuation and digits, so a change in the wording of the
 * steps has to be matched here.
 */
#include "teaching/step_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/memory_window.h"
#include "teaching/lesson.h"
#include "teaching/step_texts.h"

#include "teach.h"

namespace simpleks {
namespace {

using testing::Teach;

// Every reason of every page of a run, one after another.
std::string Reasons(const StepModel& run) {
  std::string text;
  // The newline after each reason lets a searched sentence end in "\n", which then demands that
  // nothing follows it in the same reason.
  for (const StepPage& page : run.pages)
    for (const std::string& reason : page.reasons) text += reason + "\n";
  return text;
}

TEST(StepRecorderTest, MTermsAsATextbookWritesThem) {
  struct Case {
    BigMValue value;
    const char* text;
  };
  // An ordinary part of 0 is dropped when M has a share, and a share of 1 or -1 leaves a bare M. A
  // fractional share goes in parentheses with its sign outside, so -5/2 gives "-(5/2)M", while a
  // fractional ordinary part gets none.
  const Case kExact[] = {
      {{2, -2}, "2-2M"},
      {{-1, Rational(4, 3)}, "-1+(4/3)M"},
      {{0, 1}, "M"},
      {{0, -1}, "-M"},
      {{2, 1}, "2+M"},
      {{0, Rational(7, 3)}, "(7/3)M"},
      {{0, Rational(-5, 2)}, "-(5/2)M"},
      {{Rational(1, 2), 2}, "1/2+2M"},
      {{3, 0}, "3"},
  };
  for (const Case& c : kExact) EXPECT_EQ(MNotation(c.value), c.text);

  struct DecimalCase {
    long double ordinary;
    long double m_share;
    const char* text;
  };
  // The decimal form keeps five places and needs no parentheses. A share of exactly 1 still prints
  // as a bare M, not as "1.00000M", so 2 and 1 give "2.00000+M".
  const DecimalCase kDecimal[] = {
      {2, -2, "2.00000-2.00000M"},
      {0, -2.5L, "-2.50000M"},
      {2, 1, "2.00000+M"},
      {-1, 4.0L / 3, "-1.00000+1.33333M"},
      {0, 1, "M"},
      {1.5L, 0, "1.50000"},
  };
  for (const DecimalCase& c : kDecimal) EXPECT_EQ(MNotation(c.ordinary, c.m_share), c.text);
}

// The z row and F, and the heading of each tableau, in both runs.
TEST(StepRecorderTest, TheZRowAndFOfATaskWithThirds) {
  // Both costs are 1 at the start, and x1 enters with ratio 7/3 against 5. Row 1 becomes 1, 1/3,
  // 1/3, 0, which with cost 1 is also the z row, and F is 7/3. Then x2 enters at 1, x1 falls to 2
  // and F ends at 3, hence three pages.
  const Lesson lesson = Teach("3x1+x2<=7\r\nx1+3x2<=5", "F=x1+x2");
  // ASSERT, not EXPECT: the pages are indexed below, so a wrong count has to stop the test first.
  ASSERT_EQ(lesson.fractions.pages.size(), 3u);
  ASSERT_EQ(lesson.decimal.pages.size(), 3u);
  const StepPage& exact = lesson.fractions.pages[1];
  EXPECT_EQ(exact.z_row, (std::vector<std::string>{"1", "1/3", "1/3", "0"}));
  EXPECT_EQ(exact.objective_value, "7/3");
  const StepPage& decimal = lesson.decimal.pages[1];
  EXPECT_EQ(decimal.z_row, (std::vector<std::string>{"1.00000", "0.33333", "0.33333", "0.00000"}));
  EXPECT_EQ(decimal.objective_value, "2.33333");
  EXPECT_EQ(lesson.fractions.pages[2].objective_value, "3");

  std::vector<std::string> titles;
  for (const StepPage& page : lesson.fractions.pages) titles.push_back(page.title);
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "Pocetna simpleks tabela:", "Simpleks tabela poslije koraka 1:",
                        "Zavrsna simpleks tabela:"}));
  // A z row with a share of M, split again from the 32-bit numbers.
  const Lesson big_m = Teach("x1+x2>=2\r\n3x1+x2<=7", "F=x1+2x2", Sense::Min);
  // The >= row starts with its artificial variable at cost M and value 2, and the other row starts
  // with a slack at cost 0. The z row is therefore M times 1, 1, -1, 1, 0, and F is 2M.
  EXPECT_EQ(big_m.fractions.pages[0].z_row, (std::vector<std::string>{"M", "M", "-M", "M", "0"}));
  EXPECT_EQ(big_m.fractions.pages[0].objective_value, "2M");
  EXPECT_EQ(big_m.decimal.pages[0].z_row,
            (std::vector<std::string>{"M", "M", "-M", "M", "0.00000"}));
  EXPECT_EQ(big_m.decimal.pages[0].objective_value, "2.00000M");
  EXPECT_EQ(big_m.fractions.pages[0].costs[3], "M");
}

// The steps never contradict the tableau or the mathematics: each task's
// run says the sentence it must and never the one it must not.
TEST(StepRecorderTest, NothingContradicts) {
  struct Case {
    const char* name;
    const char* memo1;
    const char* edit2;
    bool fractions;  // the exact run, or the 32-bit one
    // Both strings are searched in the reasons of all pages joined together, so must_not forbids
    // its words on every page of the run.
    const char* must;
    const char* must_not;
  };
  // The first two cases are one task in both runs. The reduced costs are 2+M and 3+M: exactly, X2
  // is larger, but in 32 bits M swallows the difference of 1, so X1 enters as the first of two
  // equals and the text has to say why. In leaving_tie the ratios 2/1 and 4/2 are both 2. In
  // degenerate_pass x1 enters with ratio 0/1. In the infeasible pair x1 can reach only 2, which
  // leaves the artificial variable of the second row at 4-2=2.
  const Case kCases[] = {
      {"costs_equal_as_floats", "x1+x2=4\r\nx1+3x2<=6", "F=2x1+3x2", false,
       "U bazu ulazi X1: najveci pozitivan redukovani trosak (2.00000+M) kod trazenja "
       "maksimuma. X1 i X2 imaju isti redukovani trosak kao 32-bitni broj (M je mnogo veci od "
       "razlike), pa ulazi prva od njih.",
       "Isti redukovani trosak"},
      {"exact_costs_differ", "x1+x2=4\r\nx1+3x2<=6", "F=2x1+3x2", true,
       "U bazu ulazi X2: najveci pozitivan redukovani trosak (3+M) kod trazenja maksimuma.\n",
       "32-bitni"},
      {"entering_tie", "x1<=1\r\nx2<=1", "F=x1+x2", true,
       "Isti redukovani trosak imaju X1 i X2, pa ulazi prva od njih.", "32-bitni"},
      {"no_tie", "x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2", false,
       "Iz baze izlazi X3 (red 1): najmanji kolicnik (4.00000).\n", "medju jednakima"},
      {"leaving_tie", "x1<=2\r\n2x1<=4", "F=x1", true,
       "Iz baze izlazi X2 (red 1): najmanji kolicnik (2) imaju redovi 1 i 2, pa izlazi prvi "
       "od njih.",
       "Isti redukovani trosak"},
      {"degenerate_pass", "x1-x2<=0\r\nx1<=3\r\nx2<=2\r\nx1+x2<=4", "F=2x1+x2", true,
       "Korak je degenerisan: najmanji kolicnik je 0, pa se vrijednost funkcije cilja ne "
       "mijenja.",
       "medju jednakima"},
      {"artificial_stays_above_zero", "x1+x2<=2\r\nx1+x2>=4", "F=3x1+2x2", true,
       "Nijedna nebazna kolona ne popravlja F (nema pozitivan redukovani trosak), ali "
       "vjestacka promjenljiva X5 ostaje u bazi s vrijednoscu vecom od 0 (X5=2), pa zadatak "
       "nema dopustivo rjesenje.",
       "optimalno"},
      {"artificial_stays_above_zero_in_32_bits", "x1+x2<=2\r\nx1+x2>=4", "F=3x1+2x2", false,
       "(X5=2.00000), pa zadatak nema dopustivo rjesenje.", "optimalno"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Lesson lesson = Teach(c.memo1, c.edit2);
    const std::string reasons = Reasons(c.fractions ? lesson.fractions : lesson.decimal);
    EXPECT_NE(reasons.find(c.must), std::string::npos) << reasons;
    EXPECT_EQ(reasons.find(c.must_not), std::string::npos) << reasons;
  }
  const Lesson degenerate = Teach("x1-x2<=0\r\nx1<=3\r\nx2<=2\r\nx1+x2<=4", "F=2x1+x2");
  // The flag belongs to the step taken from a page, not to its basis. The run ends at x1=x2=2,
  // where only three of the four basic variables can be positive, yet the last page is not marked
  // degenerate.
  EXPECT_TRUE(degenerate.fractions.pages[0].degenerate);
  EXPECT_FALSE(degenerate.fractions.pages.back().degenerate);
}

// "Postoje i druga optimalna rjesenja" only where a second optimal point
// exists, in both verdicts: not for a zero reduced cost in a degenerate
// basis whose column is blocked, yes where columns move only together.
TEST(StepRecorderTest, SeveralOptimaAreDecidedOverTheOptimalFace) {
  // In the first task (4,0) is the only optimum, although X2 has reduced cost 0, because x2<=0
  // blocks it. In the second x1 and x2 must stay equal, so neither can move alone, but x1=x2=t is
  // optimal for any t from 0 to 1. In the third the optimal edge runs from (3,1) to (0,4).
  const struct {
    const char* memo1;
    const char* edit2;
    bool several;
  } kCases[] = {
      {"x1+x2<=4\r\nx1<=4\r\nx2<=0", "F=x1+x2", false},
      {"x1-x2<=0\r\nx2-x1<=0\r\nx1+x2<=2\r\nx3<=1", "F=x3", true},
      {"x1+x2<=4\r\nx1<=3", "F=2x1+2x2", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.memo1);
    const Lesson lesson = Teach(c.memo1, c.edit2);
    for (const auto* verdict : {&lesson.verdict, &lesson.fraction_verdict}) {
      bool says = false;
      for (const std::string& line : *verdict)
        says = says || line.find("Postoje i druga optimalna rjesenja") != std::string::npos;
      EXPECT_EQ(says, c.several);
    }
  }
}

// The verdict in the exact run's fractions, beside the 32-bit report's decimals.
TEST(StepRecorderTest, TheVerdictInFractions) {
  // The optimum is x1=x2=4/3. The duals confirm it: 4 times 1/3 plus 4 times 1/3 is again 8/3.
  const Lesson lesson = Teach("2x1+x2<=4\r\nx1+2x2<=4", "F=x1+x2");
  EXPECT_EQ(lesson.fraction_values,
            (std::vector<std::string>{"Bazne promjenljive su:", "X1=4/3", "X2=4/3",
                                      "dok su nebazne:", "X3=0", "X4=0", "maxF(X)=8/3"}));
  ASSERT_EQ(lesson.fraction_verdict.size(), 5u);
  EXPECT_EQ(lesson.fraction_verdict[1],
            "Pronadjeno je optimalno rjesenje, maxF(X)=8/3: nijedna nebazna kolona nema "
            "pozitivan redukovani trosak, pa se funkcija cilja ne moze popraviti.");
  // The dual, read off the final tableau where the textbook reads it.
  EXPECT_EQ(lesson.fraction_verdict[3],
            "y1 = z3 = 1/3: zj kolone dopunske promjenljive X3 (ogranicenje 1 tipa <=).");
  EXPECT_EQ(lesson.fraction_verdict[4],
            "y2 = z4 = 1/3: zj kolone dopunske promjenljive X4 (ogranicenje 2 tipa <=).");
  // A find result of 0 means the line starts with this text; what follows the colon is left open.
  EXPECT_EQ(lesson.verdict[1].find("Pronadjeno je optimalno rjesenje, maxF(X)=2.66667:"), 0u);

  // An artificial variable left basic at 0: its zj carry M, and the
  // verdict says whose dual that is.
  const Lesson transport = Teach(
      "x1+x2+x3+x4<=20\r\nx5+x6+x7+x8<=30\r\nx9+x10+x11+x12<=25\r\n"
      "x1+x5+x9>=10\r\nx2+x6+x10>=25\r\nx3+x7+x11>=15\r\nx4+x8+x12>=25",
      "F=8x1+6x2+10x3+9x4+9x5+12x6+13x7+7x8+14x9+9x10+16x11+5x12", Sense::Min);
  // Supplies 20+30+25 and demands 10+25+15+25 both total 75, so every slack and surplus is 0 at a
  // feasible point. At most six routes can be basic in the seven rows, so some other variable
  // stays basic at 0, here the artificial X21 of the third demand.
  bool noted = false;
  for (const std::string& line : transport.fraction_verdict)
    noted =
        noted || line.find("U bazi je ostala vjestacka promjenljiva s vrijednoscu 0 (X21)") == 0;
  EXPECT_TRUE(noted);

  // Without a feasible solution there are no values to list, but the verdict still gives its
  // reason at index 1, where the optimum stands otherwise.
  const Lesson infeasible = Teach("x1+x2<=2\r\nx1+x2>=4", "F=3x1+2x2");
  EXPECT_TRUE(infeasible.fraction_values.empty());
  EXPECT_EQ(infeasible.fraction_verdict[1],
            "Zadatak nema dopustivo rjesenje: vjestacka promjenljiva ostaje u bazi s "
            "vrijednoscu razlicitom od 0 (X5=2), pa nijedna tacka ne zadovoljava sva "
            "ogranicenja.");
}

}  // namespace
}  // namespace simpleks
