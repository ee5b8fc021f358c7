/*
 * Runs the command-line program on small linear programs and compares what it prints, and often
 * its exit status, with results worked out by hand. Each test builds a task from constraint lines
 * and an objective with TaskFile, passes it with flags to RunWith, and then either cuts a
 * heading-to-heading piece out of stdout with Section for an exact match or searches for single
 * fragments. The expected texts are character-exact, spacing included, so a change of wording,
 * column width or section order in the program has to be made here too. The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli_test_support.h"

namespace simpleks {
namespace {

using testing::TaskFile;

// Keeps stdout only. A test that also needs stderr or the exit status calls RunWith itself,
// because both are dropped here.
std::string Output(std::vector<std::string_view> args, const std::string& task) {
  return testing::RunWith(std::move(args), task).out;
}

// The piece starts with the text of `from` and stops just before `to`, so `to` never appears in an
// expected string. An empty `to` means up to the end of the text, which also lets a test prove
// that nothing follows the section.
std::string Section(const std::string& text, const std::string& from, const std::string& to) {
  std::size_t begin = text.find(from);
  // The search for `to` starts at `begin`, so an earlier occurrence of the same words is passed
  // over. If `to` is absent, `end` is npos and substr cuts the oversized length at the end of the
  // text.
  std::size_t end = to.empty() ? std::string::npos : text.find(to, begin);
  // A missing `from` gives an empty string instead of letting substr throw, so the test fails with
  // a readable comparison.
  return begin == std::string::npos ? "" : text.substr(begin, end - begin);
}

// The whole steps section is compared, from its heading to the report that follows it. X1 enters
// with 3 > 2, and X3 leaves because 4/1 < 6/1. Row 2 minus row 1 then gives 6-4=2, 3-1=2 and
// 0-1=-1, z becomes 3*4=12, and the reduced costs 2-3=-1 and 0-3=-3 end the run.
TEST(TeachingViewTest, StepsShowEveryPassOfTheWorkedExample) {
  const std::string out = Output({"--steps"}, TaskFile("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2"));
  // Padding belongs to the expected text. Each column is as wide as its longest cell in that one
  // table, so B takes 7 characters in step 1 and 8 in step 2, where 12.00000 appears.
  EXPECT_EQ(Section(out, "Koraci simpleks metode:", "Optimalno rjesenje zadatka:"),
            "Koraci simpleks metode:\n"
            "\n"
            "Korak 1:\n"
            "Pocetna simpleks tabela:\n"
            "        c_j |         |         | 3.00000 | 2.00000 | 0.00000 | 0.00000\n"
            "       Baza |     c_B |       B |      X1 |      X2 |      X3 |      X4\n"
            "         X3 | 0.00000 | 4.00000 | 1.00000 | 1.00000 | 1.00000 | 0.00000\n"
            "         X4 | 0.00000 | 6.00000 | 1.00000 | 3.00000 | 0.00000 | 1.00000\n"
            "        z_j |         | 0.00000 | 0.00000 | 0.00000 | 0.00000 | 0.00000\n"
            "  c_j - z_j |         |         | 3.00000 | 2.00000 |         |\n"
            "Redukovani troskovi nebaznih kolona (c_j - z_j):\n"
            "  X1: 3.00000\n"
            "  X2: 2.00000\n"
            "U bazu ulazi X1: najveci pozitivan redukovani trosak (3.00000) kod trazenja "
            "maksimuma.\n"
            "Kolicnici B / X1 (samo redovi s pozitivnim elementom kolone):\n"
            "  red 1 (X3): 4.00000 / 1.00000 = 4.00000\n"
            "  red 2 (X4): 6.00000 / 1.00000 = 6.00000\n"
            "Iz baze izlazi X3 (red 1): najmanji kolicnik (4.00000).\n"
            "Pivot element: 1.00000 (red 1, kolona X1).\n"
            "\n"
            "Korak 2:\n"
            "Zavrsna simpleks tabela:\n"
            "        c_j |         |          | 3.00000 |  2.00000 |  0.00000 | 0.00000\n"
            "       Baza |     c_B |        B |      X1 |       X2 |       X3 |      X4\n"
            "         X1 | 3.00000 |  4.00000 | 1.00000 |  1.00000 |  1.00000 | 0.00000\n"
            "         X4 | 0.00000 |  2.00000 | 0.00000 |  2.00000 | -1.00000 | 1.00000\n"
            "        z_j |         | 12.00000 | 3.00000 |  3.00000 |  3.00000 | 0.00000\n"
            "  c_j - z_j |         |          |         | -1.00000 | -3.00000 |\n"
            "Redukovani troskovi nebaznih kolona (c_j - z_j):\n"
            "  X2: -1.00000\n"
            "  X3: -3.00000\n"
            "Nijedna nebazna kolona nema pozitivan redukovani trosak: rjesenje je optimalno.\n");
}

// The >= row gets surplus X3 and artificial X4, and X4 starts in the basis at cost M. The reduced
// cost of X1 is therefore 1-M and that of X2 is 2-M, which makes X1 the most negative when
// minimizing.
TEST(TeachingViewTest, StepsWriteTheBigMShareSymbolically) {
  const std::string out = Output({"--steps", "--min"}, TaskFile("x1+x2>=2", "F=x1+2x2"));
  // The number in brackets no longer shows the 1: at this size neighbouring 32-bit floats lie
  // billions apart, so adding 1 changes nothing. Only the symbolic form lets a reader tell 1-M
  // from 2-M.
  EXPECT_NE(out.find("  X1: 1.00000-M  (kao broj: -169999993896173568.00000)\n"),
            std::string::npos);
  EXPECT_NE(out.find("U bazu ulazi X1: najnegativniji redukovani trosak (1.00000-M)"),
            std::string::npos);
  EXPECT_NE(out.find("  red 1 (X4): 2.00000 / 1.00000 = 2.00000\n"), std::string::npos);
}

// Covers two messages the worked example never reaches: the switch to another pivot rule after a
// long degenerate run, and ratio rows that are skipped.
TEST(TeachingViewTest, StepsNameBlandsRuleAndSkippedRows) {
  // The first two right sides are 0, so pivots in those rows have ratio 0 and leave F where it
  // was. That is what builds up the 50 degenerate steps after which Bland's rule takes over.
  const std::string cycling =
      Output({"--steps"}, TaskFile("0.25x1-8x2-x3+9x4<=0\r\n0.5x1-12x2-0.5x3+3x4<=0\r\nx3<=1",
                                   "F=0.75x1-20x2+0.5x3-6x4"));
  EXPECT_NE(cycling.find("po Blandovom pravilu (poslije 50 degenerisanih koraka zaredom)"),
            std::string::npos);
  // Reaching the optimum shows that the run got out of the cycle: x1=1, x3=1 gives 0.75+0.5=1.25.
  EXPECT_NE(cycling.find("maxF(X)=   1.25000\n"), std::string::npos);

  // After X1 enters, the reduced cost of X2 is 1-(1*-1)=2, so X2 should enter, but the only
  // element in its column is -1. With no positive element there is no ratio and no row to leave.
  const std::string unbounded = Output({"--steps"}, TaskFile("x1-x2<=1", "F=x1+x2"));
  EXPECT_NE(unbounded.find("  red 1 (X1): preskocen, element kolone -1.00000 nije pozitivan\n"
                           "Nijedan red ne ogranicava ulazak kolone X2: racunanje se "
                           "zaustavlja porukom.\n"),
            std::string::npos);
}

// One task for each kind of ending, with the full explanation compared. The section is cut up to
// the end of the output, so a missing, extra or reordered sentence fails the case.
TEST(TeachingViewTest, ExplainStatesWhatTheResultMeans) {
  struct Case {
    const char* name;
    const char* constraints;
    const char* objective;
    std::vector<std::string_view> flags;  // before --explain
    // One entry for each printed line, without its newline; the loop below adds it.
    std::vector<std::string> explanation;
  };
  // Each task is small enough to check by hand. In "infeasible", x1 stops at 1 and the artificial
  // X4 must cover the missing 2-1=1. In "degenerate", x1=x2=2 meets three constraints at once, so
  // one basic variable is 0. In "exact_result_replaced", x3=0 leaves 3x1=2x2 and x1+x2=7, so
  // x1=2.8, x2=4.2 and F=8.4+8.4=16.8.
  const Case kCases[] = {
      {"optimal",
       "x1+x2<=4\r\nx1+3x2<=6",
       "F=3x1+2x2",
       {"--max"},
       {"Pronadjeno je optimalno rjesenje, maxF(X)=12.00000: nijedna nebazna kolona nema "
        "pozitivan redukovani trosak, pa se funkcija cilja ne moze popraviti."}},
      {"infeasible",
       "x1<=1\r\nx1>=2",
       "F=x1",
       {"--max"},
       {"Zadatak nema dopustivo rjesenje: vjestacka promjenljiva ostaje u bazi s vrijednoscu "
        "razlicitom od 0 (X4=1.00000), pa nijedna tacka ne zadovoljava sva ogranicenja."}},
      {"unbounded",
       "x1-x2<=1",
       "F=x1+x2",
       {"--max"},
       {"Funkcija cilja je neogranicena: promjenljiva X2 popravlja funkciju cilja, a nijedno "
        "ogranicenje ne ogranicava njen rast."}},
      {"infeasible_or_unbounded",
       "x1>=2\r\nx1<=1\r\nx1-x2<=5",
       "F=x2",
       {"--max"},
       {"Zadatak nema dopustivo rjesenje ili je funkcija cilja neogranicena: vjestacka "
        "promjenljiva je jos u bazi (X4=1.00000), a nijedno ogranicenje ne ogranicava rast "
        "promjenljive X2."}},
      {"degenerate",
       "x1-x2<=0\r\nx1<=3\r\nx2<=2\r\nx1+x2<=4",
       "F=2x1+x2",
       {"--max"},
       {"Pronadjeno je optimalno rjesenje, maxF(X)=6.00000: nijedna nebazna kolona nema "
        "pozitivan redukovani trosak, pa se funkcija cilja ne moze popraviti.",
        "Optimum je degenerisan: bazna promjenljiva ima vrijednost 0 (X6)."}},
      {"alternative_optima",
       "x1+x2<=4\r\nx1<=3",
       "F=x1+x2",
       {"--max"},
       {"Pronadjeno je optimalno rjesenje, maxF(X)=4.00000: nijedna nebazna kolona nema "
        "pozitivan redukovani trosak, pa se funkcija cilja ne moze popraviti.",
        "Postoje i druga optimalna rjesenja: nebazna promjenljiva ima redukovani trosak 0 "
        "(X4), pa njenim ulaskom u bazu vrijednost funkcije cilja ostaje ista."}},
      {"stopped_before_iterating",
       "x1 <=4",
       "F=x1",
       {"--max"},
       {"Zadatak nije rijesen: racunanje je prekinuto porukom \"Nemoguce formiranje modela "
        "LP. Greska u nejednacini!\"."}},
      // 32-bit rounding reports 0 here; the exact maximum is 16.8.
      {"exact_result_replaced",
       "-3x1+2x2+3x3=0\r\n3x3=0\r\nx1+x2<=7",
       "F=3x1+2x2-3x3",
       {},
       {"Pronadjeno je optimalno rjesenje, maxF(X)=16.80000: nijedna nebazna kolona nema "
        "pozitivan redukovani trosak, pa se funkcija cilja ne moze popraviti.",
        "Optimum je degenerisan: bazna promjenljiva ima vrijednost 0 (X3).",
        "Prikazani rezultat dalo je tacno racunanje s razlomcima, jer je racunanje s "
        "32-bitnim brojevima zbog zaokruzivanja dalo pogresan rezultat."}},
      {"exact_alone",
       "x1+x2<=4\r\nx1<=3",
       "F=x1+x2",
       {"--exact"},
       {"Pronadjeno je optimalno rjesenje, maxF(X)=4.00000: nijedna nebazna kolona nema "
        "pozitivan redukovani trosak, pa se funkcija cilja ne moze popraviti.",
        "Postoje i druga optimalna rjesenja: nebazna promjenljiva ima redukovani trosak 0 "
        "(X4), pa njenim ulaskom u bazu vrijednost funkcije cilja ostaje ista.",
        "Prikazani rezultat dalo je tacno racunanje s razlomcima."}},
  };
  for (const Case& c : kCases) {
    // Puts the case name into a failure message, since all cases share the same assertion line.
    SCOPED_TRACE(c.name);
    // A copy, because the table is const and --explain still has to be appended. It is made anew
    // for each case, so moving it into Output below is harmless.
    std::vector<std::string_view> args = c.flags;
    args.push_back("--explain");
    const std::string out = Output(std::move(args), TaskFile(c.constraints, c.objective));
    std::string expected = "Tumacenje rezultata:\n";
    for (const std::string& line : c.explanation) expected += line + "\n";
    EXPECT_EQ(Section(out, "Tumacenje rezultata:", ""), expected);
  }
}

// Checks the whole analysis of an optimal task by exact text, then what is printed when there is
// no optimum to analyse.
TEST(TeachingViewTest, SensitivityEndsTheOutputWithTheDualAndTheRanges) {
  const testing::CliRun run =
      testing::RunWith({"--sensitivity"}, TaskFile("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2"));
  EXPECT_EQ(run.status, 0);
  // Cutting from the extreme value to the analysis heading shows that the two sections are
  // adjacent, with nothing printed between them.
  EXPECT_EQ(Section(run.out, "Ekstremna", "Dualni"),
            "Ekstremna vrijednost funkcije cilja:\n"
            "maxF(X)=  12.00000\n");
  // The ranges follow from the final basis, where X1=b1 and X4=b2-b1. With b2=6, both stay
  // nonnegative for b1 from 0 to 6, and F=3*b1 runs from 0 to 18; with b1=4, b2 must be at least
  // 4. The reduced cost of X2 is c2-c1, so the basis stays optimal while c1>=2 or, changing the
  // other one, c2<=3.
  EXPECT_EQ(
      Section(run.out, "Dualni problem i analiza osjetljivosti:", ""),
      "Dualni problem i analiza osjetljivosti:\n"
      "Dualni problem:\n"
      "min G=4y1+6y2\n"
      "uz ogranicenja:\n"
      "y1+y2>=3   (uz x1)\n"
      "y1+3y2>=2   (uz x2)\n"
      "y1>=0, y2>=0\n"
      "Kako se gradi dualni problem:\n"
      "U zadatku  U dualnom problemu\n"
      "x1+x2<=4   y1>=0\n"
      "x1+3x2<=6  y2>=0\n"
      "x1>=0      y1+y2>=3\n"
      "x2>=0      y1+3y2>=2\n"
      "Ogranicenje 1 (tipa <=) u zadatku maksimuma daje dualnu promjenljivu y1>=0.\n"
      "Ogranicenje 2 (tipa <=) u zadatku maksimuma daje dualnu promjenljivu y2>=0.\n"
      "Promjenljiva x1>=0 daje dualno ogranicenje uz x1 (tipa >=): y1+y2>=3; njegova desna "
      "strana je koeficijent uz x1 u F.\n"
      "Promjenljiva x2>=0 daje dualno ogranicenje uz x2 (tipa >=): y1+3y2>=2; njegova desna "
      "strana je koeficijent uz x2 u F.\n"
      "Dualno rjesenje (cijene u sjeni) i komplementarna labavost:\n"
      "Ogranicenje  Dualna promjenljiva  Cijena u sjeni  Labavost     Labavost * cijena\n"
      "x1+x2<=4     y1                   3 (3.00000)     0 (0.00000)  0 (0.00000)\n"
      "x1+3x2<=6    y2                   0 (0.00000)     2 (2.00000)  0 (0.00000)\n"
      "Ogranicenje 1 (x1+x2<=4) je aktivno (labavost 0): F se mijenja za y1=3 (3.00000) po "
      "jedinici promjene b1, dok je b1 u opsegu [0 (0.00000), 6 (6.00000)].\n"
      "Ogranicenje 2 (x1+3x2<=6) nije aktivno (labavost 2 (2.00000)): cijena u sjeni y2 je 0, "
      "pa mala promjena desne strane ne mijenja F.\n"
      "Jaka dualnost: G(y)=12 (12.00000) jednako je optimumu F=12 (12.00000).\n"
      "Komplementarna labavost: u svakom ogranicenju proizvod labavosti i cijene u sjeni je "
      "0.\n"
      "Komplementarna labavost za promjenljive: za svaku promjenljivu odlucivanja xj * (cj-zj) "
      "= 0 (bazna ima redukovani trosak 0, nebazna vrijednost 0).\n"
      "Dualno rjesenje iz zavrsne simpleks tabele:\n"
      "Ogranicenje  Kolona  zj           Dualna promjenljiva\n"
      "1            X3      3 (3.00000)  y1=3 (3.00000)\n"
      "2            X4      0 (0.00000)  y2=0 (0.00000)\n"
      "y1 = z3 = 3 (3.00000): zj kolone dopunske promjenljive X3 (ogranicenje 1 tipa <=).\n"
      "y2 = z4 = 0 (0.00000): zj kolone dopunske promjenljive X4 (ogranicenje 2 tipa <=).\n"
      "Redukovani troskovi promjenljivih odlucivanja:\n"
      "Promjenljiva  U bazi  Redukovani trosak (cj-zj)  Vrijednost   xj * (cj-zj)\n"
      "X1            da      0 (0.00000)                4 (4.00000)  0 (0.00000)\n"
      "X2            ne      -1 (-1.00000)              0 (0.00000)  0 (0.00000)\n"
      "X1 je bazna promjenljiva: njen redukovani trosak je 0.\n"
      "X2 nije bazna: koeficijent uz x2 u F trebalo bi povecati za vise od 1 (1.00000) da bi "
      "X2 usla u bazu.\n"
      "Redukovani troskovi dopunskih promjenljivih:\n"
      "Promjenljiva  Ogranicenje  U bazi  Redukovani trosak (cj-zj)\n"
      "X3            1 (<=)       ne      -3 (-3.00000)\n"
      "X4            2 (<=)       da      0 (0.00000)\n"
      "X3 je dopunska promjenljiva ogranicenja 1 (<=): nebazna, redukovani trosak -3 "
      "(-3.00000) (po jedinici porasta X3, dok ga ostala ogranicenja dopustaju, F se mijenja "
      "za toliko).\n"
      "X4 je dopunska promjenljiva ogranicenja 2 (<=): bazna, redukovani trosak 0.\n"
      "Opsezi optimalnosti koeficijenata funkcije cilja:\n"
      "Koeficijent  Sada         Najmanje     Najvise      Na donjoj granici  Na gornjoj "
      "granici\n"
      "c1           3 (3.00000)  2 (2.00000)  +beskonacno  ulazi X2           -\n"
      "c2           2 (2.00000)  -beskonacno  3 (3.00000)  -                  ulazi X2\n"
      "Dok je c1 najmanje 2 (2.00000), trenutna baza ostaje optimalna: vrijednosti "
      "promjenljivih se ne mijenjaju, a F se mijenja za X1=4 (4.00000) po jedinici promjene "
      "c1. Van opsega u bazu ulazi X2 (ispod donje granice).\n"
      "X2 nije bazna: dok je c2 najvise 3 (3.00000), ostaje izvan baze i rjesenje se ne "
      "mijenja; iznad te granice X2 ulazi u bazu.\n"
      "Opsezi dopustivosti desnih strana:\n"
      "Desna strana  Sada         Najmanje     Najvise      F na donjoj granici  F na gornjoj "
      "granici\n"
      "b1            4 (4.00000)  0 (0.00000)  6 (6.00000)  0 (0.00000)          18 "
      "(18.00000)\n"
      "b2            6 (6.00000)  4 (4.00000)  +beskonacno  12 (12.00000)        -\n"
      "Dok je b1 izmedju 0 (0.00000) i 6 (6.00000), trenutna baza ostaje dopustiva i cijena u "
      "sjeni y1=3 (3.00000) vazi: F se mijenja za y1=3 (3.00000) po jedinici promjene b1, dok "
      "je b1 u opsegu [0 (0.00000), 6 (6.00000)].\n"
      "Dok je b2 najmanje 4 (4.00000), trenutna baza ostaje dopustiva i cijena u sjeni y2=0 "
      "(0.00000) vazi: promjena b2 u opsegu [4 (4.00000), +beskonacno] ne mijenja F.\n");
  // No optimum: why, the dual all the same and why it has no optimum, and the exit
  // status of the run.
  const testing::CliRun unbounded =
      testing::RunWith({"--sensitivity"}, TaskFile("-x1+x2<=2\r\nx1-2x2<=4", "F=x1+2x2"));
  // Raising x1 and x2 together by 1 keeps both constraints and adds 3 to F, so the task is
  // unbounded and the run ends with status 4, with or without an analysis to print.
  EXPECT_EQ(unbounded.status, 4);
  // The printed dual really has no solution: adding its two constraints gives -y2>=3, which y2>=0
  // rules out.
  EXPECT_EQ(Section(unbounded.out, "Dualni problem i analiza osjetljivosti:", ""),
            "Dualni problem i analiza osjetljivosti:\n"
            "Analiza osjetljivosti se ne daje: funkcija cilja je neogranicena, pa nema optimuma (a "
            "dualni problem nema dopustivo rjesenje).\n"
            "Dualni problem:\n"
            "min G=2y1+4y2\n"
            "uz ogranicenja:\n"
            "-y1+y2>=1   (uz x1)\n"
            "y1-2y2>=2   (uz x2)\n"
            "y1>=0, y2>=0\n"
            "Kako se gradi dualni problem:\n"
            "U zadatku  U dualnom problemu\n"
            "-x1+x2<=2  y1>=0\n"
            "x1-2x2<=4  y2>=0\n"
            "x1>=0      -y1+y2>=1\n"
            "x2>=0      y1-2y2>=2\n"
            "Ogranicenje 1 (tipa <=) u zadatku maksimuma daje dualnu promjenljivu y1>=0.\n"
            "Ogranicenje 2 (tipa <=) u zadatku maksimuma daje dualnu promjenljivu y2>=0.\n"
            "Promjenljiva x1>=0 daje dualno ogranicenje uz x1 (tipa >=): -y1+y2>=1; njegova desna "
            "strana je koeficijent uz x1 u F.\n"
            "Promjenljiva x2>=0 daje dualno ogranicenje uz x2 (tipa >=): y1-2y2>=2; njegova desna "
            "strana je koeficijent uz x2 u F.\n"
            "Funkcija cilja zadatka je neogranicena, pa dualni problem nema dopustivo rjesenje "
            "(svako dopustivo rjesenje duala ogranicavalo bi F), a time ni optimum.\n");
}

// Guards the promise that --steps and --explain only add text: once their two sections are cut
// out, the rest must equal the plain output byte for byte.
TEST(TeachingViewTest, TheFlagsLeaveTheDefaultOutputAsItIs) {
  // An optimal task, an unbounded one, and one the program refuses because of the space in "x1
  // <=4".
  const std::string tasks[] = {TaskFile("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2"),
                               TaskFile("x1-x2<=1", "F=x1+x2"), TaskFile("x1 <=4", "F=x1")};
  for (const std::string& task : tasks) {
    const std::string plain = Output({}, task);
    std::string with_flags = Output({"--steps", "--explain"}, task);
    // Take out the two added sections; what is left is the default output.
    std::string steps = Section(with_flags, "Koraci simpleks metode:", "Optimalno rjesenje");
    // If no steps section was printed, `steps` is empty, find returns 0 and nothing is erased, so
    // the same line serves such a run as well.
    with_flags.erase(with_flags.find(steps), steps.size());
    // Erases from the heading to the end, which relies on the explanation being the last section.
    // If the heading is missing, erase gets npos and throws std::out_of_range, which fails the
    // test.
    with_flags.erase(with_flags.find("Tumacenje rezultata:"));
    EXPECT_EQ(with_flags, plain);
  }
}

// With --exact, tableau cells are fractions and M stays a symbol. The artificial X4 gives z=2M for
// B, the reduced costs 1-M and 2-M, and 0-(-M)=M for the surplus X3. X4 leaves because 2 < 7/3.
TEST(TeachingViewTest, ExactStepsWriteFractionsAndTheMShareSymbolically) {
  const std::string task = TaskFile("x1+x2>=2\r\n3x1+x2<=7", "F=x1+2x2");
  const std::string out = Output({"--exact", "--steps", "--min"}, task);
  EXPECT_EQ(Section(out, "Korak 1:", "Korak 2:"),
            "Korak 1:\n"
            "Pocetna simpleks tabela:\n"
            "        c_j |     |    |   1 |   2 |  0 |  M |  0\n"
            "       Baza | c_B |  B |  X1 |  X2 | X3 | X4 | X5\n"
            "         X4 |   M |  2 |   1 |   1 | -1 |  1 |  0\n"
            "         X5 |   0 |  7 |   3 |   1 |  0 |  0 |  1\n"
            "        z_j |     | 2M |   M |   M | -M |  M |  0\n"
            "  c_j - z_j |     |    | 1-M | 2-M |  M |    |\n"
            "Redukovani troskovi nebaznih kolona (c_j - z_j):\n"
            "  X1: 1-M\n"
            "  X2: 2-M\n"
            "  X3: M\n"
            "U bazu ulazi X1: najnegativniji redukovani trosak (1-M) kod trazenja minimuma.\n"
            "Kolicnici B / X1 (samo redovi s pozitivnim elementom kolone):\n"
            "  red 1 (X4): 2 / 1 = 2\n"
            "  red 2 (X5): 7 / 3 = 7/3\n"
            "Iz baze izlazi X4 (red 1): najmanji kolicnik (2).\n"
            "Pivot element: 1 (red 1, kolona X1).\n"
            "\n");
  // The report keeps its decimals.
  EXPECT_EQ(Section(out, "Optimalno rjesenje zadatka:", ""),
            Section(Output({"--min"}, task), "Optimalno rjesenje zadatka:", ""));

  // A task whose second tableau holds thirds. X1 enters in row 1 (7/3 < 5), which leaves X2 with
  // reduced cost 1-1/3=2/3.
  const std::string thirds =
      Output({"--exact", "--steps"}, TaskFile("3x1+x2<=7\r\nx1+3x2<=5", "F=x1+x2"));
  EXPECT_NE(thirds.find("  X2: 2/3\n"), std::string::npos);
  EXPECT_NE(thirds.find("    X1 |   1 | 7/3 |  1 | 1/3 |  1/3 |  0\n"), std::string::npos);
  // Operands that are fractions themselves are put in brackets, so the division sign between them
  // cannot be misread: (7/3) / (1/3) = 7.
  EXPECT_NE(thirds.find("  red 1 (X1): (7/3) / (1/3) = 7\n"), std::string::npos);
}

// On an optimal, an infeasible, an unbounded and a refused task, --exact alone must change nothing
// a user or a script can see. That is why stderr and the exit status are compared along with the
// report.
TEST(TeachingViewTest, ExactAloneShowsTheSameReportOnOrdinaryTasks) {
  const std::string tasks[] = {TaskFile("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2"),
                               TaskFile("x1<=1\r\nx1>=2", "F=x1"), TaskFile("x1-x2<=1", "F=x1+x2"),
                               TaskFile("x1 <=4", "F=x1")};
  for (const std::string& task : tasks) {
    const testing::CliRun plain = testing::RunWith({}, task);
    const testing::CliRun exact = testing::RunWith({"--exact"}, task);
    EXPECT_EQ(exact.out, plain.out);
    EXPECT_EQ(exact.err, plain.err);
    EXPECT_EQ(exact.status, plain.status);
  }
}

// Taha's two-phase example: the page at the end of phase 1 shows the
// tableau without the artificial columns, with the task's own costs.
TEST(MethodsViewTest, TwoPhasePagesShowTheEndOfPhaseOne) {
  // The equality brings artificial X3, and the >= row brings surplus X4 and artificial X5, so W =
  // X3 + X5.
  const std::string out = Output({"--min", "--method", "two-phase", "--steps", "--exact"},
                                 TaskFile("3x1+x2=3\r\n4x1+3x2>=6\r\nx1+2x2<=4", "F=4x1+x2"));
  EXPECT_NE(out.find("Prva faza, korak 1:\n"), std::string::npos);
  EXPECT_NE(out.find("Prva faza trazi min W, gdje je W = X3 + X5 zbir vjestackih promjenljivih"),
            std::string::npos);
  // X3 and X5 are gone from the header while the other columns keep their numbers, so indices do
  // not shift between phases. The own costs 4 and 1 are back: z for B is 4*3/5+1*6/5=18/5, and X4
  // gets 0-(4*1/5-3/5)=-1/5, so phase two still has a pivot to make.
  EXPECT_EQ(Section(out, "Druga faza, korak 1:", "Redukovani"),
            "Druga faza, korak 1:\n"
            "Kraj prve faze:\n"
            "        c_j |     |      |  4 |  1 |    0 |  0\n"
            "       Baza | c_B |    B | X1 | X2 |   X4 | X6\n"
            "         X1 |   4 |  3/5 |  1 |  0 |  1/5 |  0\n"
            "         X2 |   1 |  6/5 |  0 |  1 | -3/5 |  0\n"
            "         X6 |   0 |    1 |  0 |  0 |    1 |  1\n"
            "        z_j |     | 18/5 |  4 |  1 |  1/5 |  0\n"
            "  c_j - z_j |     |      |    |    | -1/5 |\n"
            "Kraj prve faze: W = 0, pa zadatak ima dopustivo rjesenje. Vjestacke kolone se "
            "izostavljaju, a c_j su koeficijenti funkcije cilja zadatka.\n");
  // X4 enters next. Row 1 gives (3/5)/(1/5)=3, row 2 has a negative element and drops out, and row
  // 3 gives 1/1=1, the smallest.
  EXPECT_NE(out.find("Iz baze izlazi X6 (red 3): najmanji kolicnik (1).\n"), std::string::npos);
}

// All costs are nonnegative in a minimization, so the start is dual feasible although two right
// sides are negative.
TEST(MethodsViewTest, DualSimplexPassNamesRowColumnsAndPivot) {
  const std::string out =
      Output({"--min", "--method", "dual-simplex", "--steps", "--exact"},
             TaskFile("3x1+x2+x3>=3\r\n-3x1+3x2+x3>=6\r\nx1+x2+x3<=3", "F=3x1+2x2+x3"));
  // The >= rows are multiplied by -1 to give each its own basic variable without artificials. The
  // third row is already <= and keeps its signs.
  EXPECT_EQ(Section(out, "Prosireni model zadatka LP:", "Koraci"),
            "Prosireni model zadatka LP:\n-3x1-x2-x3+X4=-3\n3x1-3x2-x3+X5=-6\nx1+x2+x3+X6=3\n");
  // The row is chosen first (-6 is below -3), then the column. The smallest ratio keeps all
  // reduced costs nonnegative: with X2 entering, X3 is left with 1-2/3=1/3, while entering X3
  // would leave X2 with 2-3=-1.
  EXPECT_EQ(Section(out, "Iz baze izlazi X5", "\n\n"),
            "Iz baze izlazi X5 (red 2): najnegativnija desna strana (-6).\n"
            "Kolicnici |(c_j - z_j) / a_rj| u redu 2 (samo kolone s negativnim elementom):\n"
            "  X1: preskocena, element 3 nije negativan\n"
            "  X2: |2 / -3| = 2/3\n"
            "  X3: |1 / -1| = 1\n"
            "U bazu ulazi X2: najmanji kolicnik (2/3).\n"
            "Pivot element: -3 (red 2, kolona X2).");
}

// The report and the exit status of each method; the two-phase method
// tells apart what the big-M run calls "infeasible or unbounded".
TEST(MethodsViewTest, ExitStatusesByMethod) {
  // `memo1` holds the constraint lines and `edit2` the objective, in the order TaskFile takes
  // them.
  struct Case {
    std::vector<std::string_view> args;
    const char* memo1;
    const char* edit2;
    int status;
    const char* said;  // on stdout or stderr
  };
  // The statuses seen here are 0 for an optimum, 1 for a task the method refuses, 2 for wrong
  // flags, 3 for infeasible, 4 for unbounded and 5 for infeasible or unbounded. The first two rows
  // share a task: -2x2=1 has no solution with x2>=0, which phase one proves by W > 0, while the
  // big-M run ends undecided.
  const Case cases[] = {
      {{"--min", "--method", "big-m"}, "-2x2=1", "F=-x1+5x2", 5, ""},
      {{"--min", "--method", "two-phase"}, "-2x2=1", "F=-x1+5x2", 3, "W > 0"},
      {{"--method", "two-phase"}, "x1-x2>=1", "F=x1+x2", 4, ""},
      {{"--max", "--method", "dual-simplex"},
       "x1+x2>=2",
       "F=3x1+2x2",
       1,
       "Pocetna baza nije dualno dopustiva: redukovani trosak kolone X1"},
      {{"--min", "--method", "dual-simplex"},
       "x1-x2<=-2\r\nx1+x2<=6",
       "F=x1+3x2",
       0,
       "minF(X)=   6.00000"},
      {{"--min", "--method", "two-phase"},
       "x1-x2<=-2\r\nx1+x2<=6",
       "F=x1+3x2",
       1,
       "Desna strana ogranicenja ne smije biti negativna!"},
      {{"--min", "--method", "dual-simplex"},
       "x1+x2<=2\r\nx1+x2>=3",
       "F=x1+x2",
       3,
       "red 1 (X3) ima negativnu desnu stranu, a nijedan negativan element"},
      {{"--method", "simplex"}, "x1<=1", "F=x1", 2, "nepoznata metoda 'simplex'"},
      {{"--method", "two-phase", "--sensitivity"}, "x1<=1", "F=x1", 2, "--sensitivity"},
  };
  for (const Case& c : cases) {
    // The constraints alone would not identify a case, since some tasks appear under two methods,
    // so the last flag is added to the trace.
    SCOPED_TRACE(std::string(c.memo1) + " " + std::string(c.args.back()));
    const testing::CliRun run = testing::RunWith(c.args, TaskFile(c.memo1, c.edit2));
    EXPECT_EQ(run.status, c.status);
    // Both streams are joined because refusals and reports may go to different ones, and the table
    // does not say which.
    EXPECT_NE((run.out + run.err).find(c.said), std::string::npos);
  }
}

// The heading is searched without its colon, because the method name stands before it here. The
// values check by hand: 3*2+2*6=18 meets the equality, and F=3*2+5*6=36.
TEST(MethodsViewTest, VerdictComparesWithTheMainWindow) {
  const std::string out = Output({"--method", "two-phase", "--explain"},
                                 TaskFile("x1<=4\r\n2x2<=12\r\n3x1+2x2=18", "F=3x1+5x2"));
  EXPECT_EQ(Section(out, "Tumacenje rezultata", ""),
            "Tumacenje rezultata (Dvofazna metoda):\n"
            "Optimalno rjesenje: X1=2, X2=6; maxF(X)=36.\n"
            "Glavni prozor (M-metoda) daje isti rezultat: istu vrijednost funkcije cilja i istu "
            "tacku.\n");
}

// What if: the run goes on from the final tableau of x1+x2<=4, x1+3x2<=6,
// max 3x1+2x2 (X1=4, X4=2), and ends where the changed task solved from
// the start ends.
TEST(WhatIfViewTest, ChangesGoOnFromTheFinalTableau) {
  struct Case {
    std::vector<std::string_view> args;
    int status;
    // Every fragment must occur, but their order in the output is not checked.
    std::vector<const char*> said;
  };
  // The numbers come from the final tableau. With b2=1, X4 becomes 1-4=-3, and the pivot on X3
  // ends at X1=1, F=3. With c2=5, X2 has reduced cost 5-3=2 and enters at ratio 2/2=1, so
  // F=3*3+5*1=14. For the cut x1<=3, subtracting the X1 row gives -X2-X3+X5=3-4=-1, and the run
  // ends at x1=3, x2=1, F=11.
  const Case cases[] = {
      // b2 below its range: X4 turns negative, one dual simplex pass.
      {{"--change", "b2=1", "--steps", "--exact", "--explain"},
       0,
       {"Zavrsna tabela poslije izmjene b2=1:", "         X4 |   0 | -3 |  0 |  2 | -1 |  1\n",
        "Iz baze izlazi X4 (red 2): najnegativnija desna strana (-3).",
        "U bazu ulazi X3: najmanji kolicnik (3).", "maxF(X)=   3.00000",
        "daje isti optimum: maxF(X)=3."}},
      // c2 above its range: X2 improves F, a primal pass.
      {{"--change", "c2=5", "--steps", "--exact", "--explain"},
       0,
       {"Zavrsna tabela poslije izmjene c2=5:", "U bazu ulazi X2: najveci pozitivan",
        "maxF(X)=  14.00000", "daje isti optimum: maxF(X)=14."}},
      // A cut the optimum violates, added in the current basis.
      {{"--add", "x1<=3", "--steps", "--exact", "--explain"},
       0,
       {"         X5 |   0 | -1 |  0 | -1 | -1 |  0 |  1\n", "maxF(X)=  11.00000",
        "daje isti optimum: maxF(X)=11."}},
      // Applied in order; a row that cannot be satisfied ends the run.
      {{"--add", "x1<=1", "--add", "x2>=3"}, 3, {"ne moze biti zadovoljen"}},
      {{"--change", "b9=1"}, 1, {"zadatak nema ogranicenje 9"}},
      {{"--change", "x1=1"}, 2, {"nije oblika bI=BROJ ili cJ=BROJ"}},
      {{"--change", "b1=2", "--method", "two-phase"}, 2, {"ne idu uz --method"}},
  };
  for (const Case& c : cases) {
    // The trace uses the second argument, so every case needs at least two.
    SCOPED_TRACE(std::string(c.args[1]));
    const testing::CliRun run =
        testing::RunWith(c.args, TaskFile("x1+x2<=4\r\nx1+3x2<=6", "F=3x1+2x2"));
    EXPECT_EQ(run.status, c.status);
    for (const char* said : c.said)
      EXPECT_NE((run.out + run.err).find(said), std::string::npos) << said << "\n" << run.out;
  }
}

// Tests the limit at its exact edge: 98 variables and the slack of the one constraint make 99
// columns, which still fit, and the slack of the added row would be the hundredth.
TEST(WhatIfViewTest, AConstraintPastTheColumnLimitIsRefused) {
  std::string row;
  // Builds "x1+x2+...+x98"; only the first term goes without a plus sign.
  for (int j = 1; j <= 98; ++j) row += (j == 1 ? "x" : "+x") + std::to_string(j);
  const testing::CliRun run = testing::RunWith({"--add", "x1<=1"}, TaskFile(row + "<=5", "F=x1"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Model ima vise od 99 promjenljivih!"), std::string::npos);
}

}  // namespace
}  // namespace simpleks
