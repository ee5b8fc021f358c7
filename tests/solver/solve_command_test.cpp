#include "solver/solve_command.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <string>
#include <vector>

#include "base/text_box.h"
#include "solver/memory_window.h"
#include "solver/messages.h"
#include "solver/run_control.h"
#include "solver/solver_state.h"
#include "test_support.h"

namespace simpleks {
namespace {

using testing::MessageTexts;
using testing::Solve;

struct Case {
  const char* name;
  const char* memo1;
  const char* edit2;
  Sense sense;
  std::vector<std::string> memo4;
  const char* edit4;
};

TEST(SolveCommandTest, SolvesTasksToTheirOptimum) {
  const Case kCases[] = {
      {"two_slack_rows",
       "x1+x2<=4\r\nx1+3x2<=6",
       "F=3x1+2x2",
       Sense::Max,
       {"Bazne promjenljive su:", "X1=4.00000", "X4=2.00000", "dok su nebazne:", "X2=0", "X3=0"},
       "maxF(X)=  12.00000"},
      {"min_with_artificial",
       "x1+x2>=2",
       "F=x1+2x2",
       Sense::Min,
       {"Bazne promjenljive su:", "X1=2.00000", "dok su nebazne:", "X2=0", "X3=0", "X4=0"},
       "minF(X)=   2.00000"},
      {"mixed_relations",
       "x1+x2<=4\r\nx1+3x2>=6\r\n2x1+x2=5",
       "F=x1+x2",
       Sense::Max,
       {"Bazne promjenljive su:", "X4=4.00000", "X2=3.00000", "X1=1.00000",
        "dok su nebazne:", "X3=0", "X5=0", "X6=0"},
       "maxF(X)=   4.00000"},
      // A zero right-hand side: the row must leave at ratio 0, or x1 overshoots
      // x2 and an infeasible point of value 8 is reported.
      {"degenerate_row_leaves_at_zero",
       "x1-x2<=0\r\nx1<=3\r\nx2<=2",
       "F=2x1+x2",
       Sense::Max,
       {"Bazne promjenljive su:", "X1=2.00000", "X4=1.00000", "X2=2.00000",
        "dok su nebazne:", "X3=0", "X5=0"},
       "maxF(X)=   6.00000"},
      // A textbook example that cycles under the largest-coefficient rule.
      {"cycling_example",
       "0.25x1-8x2-x3+9x4<=0\r\n0.5x1-12x2-0.5x3+3x4<=0\r\nx3<=1",
       "F=0.75x1-20x2+0.5x3-6x4",
       Sense::Max,
       {"Bazne promjenljive su:", "X3=1.00000", "X5=0.75000", "X1=1.00000",
        "dok su nebazne:", "X2=0", "X4=0", "X6=0", "X7=0"},
       "maxF(X)=   1.25000"},
      {"textbook_min_diet",
       "2x1+x2>=8\r\nx1+3x2>=9",
       "Z=3x1+4x2",
       Sense::Min,
       {"Bazne promjenljive su:", "X1=3.00000", "X2=2.00000", "dok su nebazne:", "X3=0", "X4=0",
        "X5=0", "X6=0"},
       "minF(X)=  17.00000"},
      {"min_pivots_to_most_negative",
       "x1+x2<=4\r\nx1-x2<=2",
       "F=-2x1-x2",
       Sense::Min,
       {"Bazne promjenljive su:", "X2=1.00000", "X1=3.00000", "dok su nebazne:", "X3=0", "X4=0"},
       "minF(X)=  -7.00000"},
      {"objective_leaves_out_a_variable",
       "x1+x2<=4\r\nx3<=2",
       "F=x1+3x3",
       Sense::Max,
       {"Bazne promjenljive su:", "X1=4.00000", "X3=2.00000", "dok su nebazne:", "X2=0", "X4=0",
        "X5=0"},
       "maxF(X)=  10.00000"},
      {"blank_constraints_trim_to_no_rows",
       " \r\n \r\n",
       "F=5x1+4x2",
       Sense::Max,
       {"Bazne promjenljive su:", "dok su nebazne:"},
       "maxF(X)=   0.00000"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryWindow window = Solve(c.memo1, c.edit2, c.sense);
    EXPECT_EQ(MessageTexts(window), std::vector<std::string>{});
    EXPECT_EQ(window.Lines(Field::Memo4), c.memo4);
    EXPECT_EQ(window.Text(Field::Edit4), c.edit4);
  }
}

// The report keeps the artificial variable and its M term; the message after
// it says that this is no optimum, in either arithmetic.
TEST(SolveCommandTest, AnInfeasibleTaskIsReportedAndThenSaysSo) {
  for (const bool exact_only : {false, true}) {
    SCOPED_TRACE(exact_only ? "exact" : "32-bit");
    MemoryWindow window("1", "x1<=1\r\nx1>=2", "F=x1");
    SolveOptions options;
    options.exact_only = exact_only;
    const SolveResult result = RunSolveCommand(window, options);
    EXPECT_EQ(result.outcome, SolveOutcome::NoFeasibleSolution);
    EXPECT_EQ(window.Lines(Field::Memo4),
              (std::vector<std::string>{"Bazne promjenljive su:", "X1=1.00000", "X4=1.00000",
                                        "dok su nebazne:", "X2=0", "X3=0"}));
    EXPECT_EQ(window.Text(Field::Edit4), "maxF(X)=   1.00000-M*1.00000");
    EXPECT_EQ(MessageTexts(window),
              std::vector<std::string>{"Zadatak nema dopustivo rjesenje: vjestacka promjenljiva "
                                       "je ostala u bazi s vrijednoscu vecom od 0."});
    EXPECT_EQ(window.Messages()[0].first, MessageKind::Information);
  }
}

TEST(SolveCommandTest, AStoppedRunShowsOneMessageAndNoReport) {
  struct Stop {
    const char* name;
    const char* memo1;
    const char* edit2;
    const char* message;
    std::vector<std::string> memo3;
  };
  const Stop kStops[] = {
      {"syntax", "x1+x2<=4\r\nx1 +x2<=3", "F=x1", msg::kBadInequality, {"x1+x2+X3=4"}},
      {"not_extended_row", "x1+x2==4", "F=x1", msg::kBadCoefficient, {}},
      {"negative_equation_rhs", "x1<=2\r\nx1+x2=-4", "F=x1", msg::kNegativeEquationRhs,
       {"x1+X3=2"}},
      {"objective_without_equals", "x1<=4", "x1", msg::kMissingObjectiveEquals, {"x1+X2=4"}},
      {"negative_rhs", "x1+x2<=-4\r\nx1<=2", "F=x1", msg::kNegativeRhs, {"x1+x2+X3=-4", "x1+X4=2"}},
      {"unbounded", "x1-x2<=1", "F=x1+x2", msg::kUnbounded, {"x1-x2+X3=1"}},
      {"infeasible_or_unbounded",
       "x1>=2\r\nx1<=1\r\nx1-x2<=5",
       "F=x2",
       msg::kInfeasibleOrUnbounded,
       {"x1-X3+X4=2", "x1+X5=1", "x1-x2+X6=5"}},
  };
  for (const Stop& s : kStops) {
    SCOPED_TRACE(s.name);
    MemoryWindow window("1", s.memo1, s.edit2);
    window.SetText(Field::Memo4, "from an earlier run");
    window.SetText(Field::Edit4, "maxF(X)=   1.00000");
    RunCommand(window, [&] { RunSolveCommand(window, {}); });
    EXPECT_EQ(MessageTexts(window), std::vector<std::string>{s.message});
    EXPECT_EQ(window.Messages()[0].first, MessageKind::Information);
    EXPECT_EQ(window.Lines(Field::Memo3), s.memo3);
    EXPECT_EQ(window.Text(Field::Memo4), "");
    EXPECT_EQ(window.Text(Field::Edit4), "");
  }
}

TEST(SolveCommandTest, AnEmptyFieldChangesNothing) {
  struct Fields {
    const char* edit1;
    const char* memo1;
    const char* edit2;
  };
  for (Fields f :
       {Fields{"", "x1<=4", "F=x1"}, Fields{"1", "", "F=x1"}, Fields{"1", "x1<=4", ""}}) {
    MemoryWindow window(f.edit1, f.memo1, f.edit2);
    window.SetText(Field::Memo3, "x1+X2=4");
    window.SetText(Field::Memo4, "Bazne promjenljive su:");
    window.SetText(Field::Edit4, "maxF(X)=   4.00000");
    RunSolveCommand(window, {});
    EXPECT_EQ(MessageTexts(window), std::vector<std::string>{msg::kEnterTask});
    EXPECT_EQ(window.Text(Field::Memo1), f.memo1);
    EXPECT_EQ(window.Text(Field::Memo3), "x1+X2=4");
    EXPECT_EQ(window.Text(Field::Edit4), "maxF(X)=   4.00000");
  }
}

TEST(SolveCommandTest, TrimsTheConstraintTextEvenWhenTheRunStopsLater) {
  MemoryWindow window(" ", "\r\n  x1<=4\r\n\r\nx1+x2\r\n \r\n", "F=x1");
  RunSolveCommand(window, {});
  EXPECT_EQ(window.Text(Field::Memo1), "x1<=4\r\n\r\nx1+x2");
  EXPECT_EQ(MessageTexts(window), std::vector<std::string>{msg::kMissingRelation});
}

// A row whose extended line fills the line limit is read whole, its
// right-hand side to the last digit; one character more and the run stops
// before any pass.
TEST(SolveCommandTest, ARowIsReadWholeUpToTheLineLimit) {
  const std::string tail = "1x2<=12345678";
  auto row = [&](std::size_t length) {
    return "x1+" + std::string(length - 3 - tail.size(), '0') + tail + "\r\nx1<=5";
  };
  MemoryWindow whole = Solve(row(kMaxLineRead - 2), "F=x1+x2");
  EXPECT_EQ(MessageTexts(whole), std::vector<std::string>{});
  EXPECT_EQ(whole.Line(Field::Memo3, 0).size(), kMaxLineRead);
  EXPECT_EQ(whole.Text(Field::Edit4), "maxF(X)=12345678.00000");

  MemoryWindow cut = Solve(row(kMaxLineRead - 1), "F=x1+x2");
  EXPECT_EQ(MessageTexts(cut), std::vector<std::string>{msg::RowTooLong(1)});
  EXPECT_EQ(cut.Text(Field::Memo3), "");
  EXPECT_EQ(cut.Text(Field::Edit4), "");
}

// 1e-2000 is 0 as a float, but has more decimal places than the exact check
// works out: the 32-bit result is not shown, since nothing could confirm it;
// unchecked, it stands.
TEST(SolveCommandTest, AResultTheExactCheckCannotReadIsNotShown) {
  MemoryWindow checked("1", "x1<=1e-2000\r\nx1+x2<=4", "F=x1+x2");
  SolveResult result = RunSolveCommand(checked, {});
  EXPECT_EQ(result.outcome, SolveOutcome::Stopped);
  EXPECT_EQ(MessageTexts(checked),
            std::vector<std::string>{"Broj 1e-2000 je prevelik ili premalen za tacno racunanje.\r"
                                     "Rezultat racunanja s 32-bitnim brojevima ne moze se "
                                     "provjeriti, pa nije prikazan."});
  EXPECT_EQ(checked.Lines(Field::Memo3), (std::vector<std::string>{"x1+X3=1e-2000", "x1+x2+X4=4"}));
  EXPECT_EQ(checked.Text(Field::Memo4), "");
  EXPECT_EQ(checked.Text(Field::Edit4), "");

  MemoryWindow unchecked("1", "x1<=1e-2000\r\nx1+x2<=4", "F=x1+x2");
  EXPECT_EQ(RunSolveCommand(unchecked, {.unchecked = true}).outcome, SolveOutcome::Optimum);
  EXPECT_EQ(MessageTexts(unchecked), std::vector<std::string>{});
  EXPECT_EQ(unchecked.Text(Field::Edit4), "maxF(X)=   4.00000");

  // A number thousands of characters long is named by its ends.
  const std::string tiny = "0." + std::string(3000, '0') + "1";
  MemoryWindow long_number("1", "x1+x2<=4", "F=x1+" + tiny + "x2");
  RunSolveCommand(long_number, {});
  EXPECT_EQ(MessageTexts(long_number),
            std::vector<std::string>{"Broj +0.00000000000000000...0000000001 je prevelik ili "
                                     "premalen za tacno racunanje.\rRezultat racunanja s "
                                     "32-bitnim brojevima ne moze se provjeriti, pa nije "
                                     "prikazan."});
}

TEST(SolveCommandTest, AFaultEndsTheRunAtTheBoundaryWithTheFieldsAsWritten) {
  MemoryWindow window("1", "x1<=4", "F=1" + std::string(39, '0') + "x1");
  EXPECT_FALSE(RunCommand(window, [&] { RunSolveCommand(window, {}); }));
  ASSERT_EQ(window.Messages().size(), 1u);
  EXPECT_EQ(window.Messages()[0].first, MessageKind::Error);
  EXPECT_EQ(window.Messages()[0].second, kOverflowFault);
  EXPECT_EQ(window.Lines(Field::Memo3), std::vector<std::string>{"x1+X2=4"});
  EXPECT_EQ(window.Text(Field::Edit4), "");
}

}  // namespace
}  // namespace simpleks

namespace simpleks {
namespace {

// The Klee-Minty task of `rows` rows with every number written to 40
// decimals: the simplex method visits vertex after vertex, and the exact
// run's numbers grow long.
MemoryWindow LongKleeMintyTask(int rows) {
  auto number = [](const mpz_class& value) {
    return value.get_str() + "." + std::string(39, '0') + "1";
  };
  auto power = [](unsigned long base, unsigned long exponent) {
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), base, exponent);
    return value;
  };
  std::string memo1, objective = "F=";
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j < i; ++j)
      memo1 += number(power(2, i - j + 1)) + "x" + std::to_string(j) + "+";
    memo1 += "x" + std::to_string(i) + "<=" + number(power(5, i)) + "\r\n";
    objective += (i > 1 ? "+" : "") + number(power(2, rows - i)) + "x" + std::to_string(i);
  }
  return MemoryWindow("1", memo1, objective);
}

// Stops the run once it is asked within `stage` at `pass` or later for the
// `asks`th time: the first ask is the pass's boundary, a later one comes from
// within the pass. Keeps the stages it was told of, in order.
class StopAt : public RunControl {
 public:
  StopAt(RunStage stage, int pass, int asks) : stage_(stage), pass_(pass), asks_(asks) {}
  bool Continue(RunStage stage, int pass) override {
    if (stages.empty() || stage != stages.back()) stages.push_back(stage);
    if (stage == stage_ && pass >= pass_) {
      if (++asked_ == asks_) {
        stopped_at = pass;
        return false;
      }
    }
    return true;
  }
  std::vector<RunStage> stages;
  int stopped_at = 0;

 private:
  RunStage stage_;
  int pass_;
  int asks_;
  int asked_ = 0;
};

// A host stops a run at a pass boundary of either run, or within an exact
// pass, and the fields it has not written yet stay as they were; with no
// control set the run is not asked at all.
TEST(SolveCommandTest, AControlStopsTheRunAtAPassOfEitherRun) {
  for (RunStage stage : {RunStage::Float32, RunStage::Exact}) {
    SCOPED_TRACE(stage == RunStage::Float32 ? "32-bit" : "exact");
    MemoryWindow window = LongKleeMintyTask(49);
    window.SetText(Field::Memo4, "rezultat prije");
    StopAt control(stage, 3, 1);
    ScopedRunControl scope(control);
    EXPECT_THROW(
        RunSolveCommand(window, {.exact_only = stage == RunStage::Exact, .unchecked = false}),
        RunCancelled);
    EXPECT_EQ(window.Text(Field::Memo4), "");  // cleared at the start, as the window's copy is
    EXPECT_TRUE(window.Messages().empty());
    EXPECT_EQ(control.stages, std::vector<RunStage>{stage});
    EXPECT_EQ(control.stopped_at, 3);
  }
  // Within a pass: the exact pivot asks between its rows.
  MemoryWindow window = LongKleeMintyTask(49);
  StopAt within(RunStage::Exact, 2, 3);
  {
    ScopedRunControl scope(within);
    EXPECT_THROW(RunSolveCommand(window, {.exact_only = true, .unchecked = false}), RunCancelled);
  }
  EXPECT_EQ(within.stopped_at, 2);
  EXPECT_EQ(ProgressText(RunStage::Float32, 412), "Racunanje s 32-bitnim brojevima: korak 412");
  EXPECT_EQ(ProgressText(RunStage::Exact, 2381), "Provjera tacnom aritmetikom: korak 2,381");
  EXPECT_EQ(ProgressText(RunStage::Exact, 10001), "Provjera tacnom aritmetikom: korak 10,001");
}

}  // namespace
}  // namespace simpleks
