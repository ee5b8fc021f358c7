// The two-phase and the dual simplex methods on textbook tasks, pass by
// pass, and against the big-M run on random tasks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/exact_check.h"
#include "solver/exact_pivot.h"
#include "solver/memory_window.h"
#include "solver/methods.h"
#include "solver/report.h"
#include "solver/solve_command.h"

namespace simpleks {
namespace methods_test {

const char* PhaseMark(PassPhase phase) {
  switch (phase) {
    case PassPhase::PhaseOne: return "I ";
    case PassPhase::PhaseTwo: return "II ";
    case PassPhase::DualSimplex: return "D ";
    case PassPhase::BigM: break;
  }
  return "";
}

struct Solved {
  MethodResult result;
  std::vector<std::string> passes;  // "I X1/X3": entering / leaving, one per pivot
  std::vector<std::string> drive_outs;
};

Solved SolveBy(Method method, const std::string& memo1, const std::string& edit2, Sense sense) {
  MemoryWindow window("1", memo1, edit2, sense);
  const std::optional<ExactTask> task = ReadExactTask(window);
  EXPECT_TRUE(task.has_value());
  Solved solved;
  solved.result =
      RunMethod(method, task->Start(), task->decision_variables, {}, sense,
                [&](const ExactPassRecord& record) {
                  const ExactState& t = record.Tableau();
                  for (const DriveOut& d : record.driven_out)
                    solved.drive_outs.push_back(
                        VariableName(d.artificial) +
                        (d.entering < 0 ? " dropped" : " out by " + VariableName(d.entering)));
                  if (record.entering < 0 || record.leaving < 0) return;
                  solved.passes.push_back(PhaseMark(record.phase) + ColumnName(t, record.entering) +
                                          "/" + ColumnName(t, t.Basis[record.leaving]));
                });
  return solved;
}

// The basic values of the report, "X1=2/5", and F.
std::vector<std::string> Values(const MethodResult& result) {
  std::vector<std::string> values;
  BigMValue f;
  for (std::size_t i = 0; i < result.basis.size(); ++i) {
    values.push_back(VariableName(result.basis[i]) + "=" + FractionText(result.values[i]));
    SubtractMultiple(f, result.costs[result.basis[i]], -result.values[i]);
  }
  values.push_back("F=" + FractionText(f.real));
  return values;
}

struct MethodCase {
  const char* name;  // and where the task comes from
  Method method;
  const char* memo1;
  const char* edit2;
  Sense sense;
  std::vector<std::string> passes;
  IterationEnd end;
  std::vector<std::string> values;  // of an optimum
  const char* message;              // of a run without one
  std::vector<std::string> drive_outs = {};
};

const MethodCase kMethodCases[] = {
    // Taha, Operations Research: An Introduction, the two-phase example
    // (min 4x1+x2; 3x1+x2=3, 4x1+3x2>=6, x1+2x2<=4): x1 and x2 enter in
    // phase 1, the optimum x1=2/5, x2=9/5, z=17/5.
    {"taha_min_with_ge_and_eq_rows",
     Method::TwoPhase,
     "3x1+x2=3\r\n4x1+3x2>=6\r\nx1+2x2<=4",
     "F=4x1+x2",
     Sense::Min,
     {"I X1/X3", "I X2/X5", "II X4/X6"},
     IterationEnd::Optimal,
     {"X1=2/5", "X2=9/5", "X4=1", "F=17/5"},
     ""},
    // Hillier & Lieberman, Introduction to Operations Research: the Wyndor
    // task with its third row an equation, max 3x1+5x2: (2, 6), Z=36.
    {"hillier_max_with_eq_row",
     Method::TwoPhase,
     "x1<=4\r\n2x2<=12\r\n3x1+2x2=18",
     "F=3x1+5x2",
     Sense::Max,
     {"I X1/X3", "I X2/X5", "II X3/X4"},
     IterationEnd::Optimal,
     {"X1=2", "X3=2", "X2=6", "F=36"},
     ""},
    // Taha's infeasible example: max 3x1+2x2; 2x1+x2<=2, 3x1+4x2>=12.
    {"taha_infeasible_in_phase_one",
     Method::TwoPhase,
     "2x1+x2<=2\r\n3x1+4x2>=12",
     "F=3x1+2x2",
     Sense::Max,
     {"I X2/X3"},
     IterationEnd::Infeasible,
     {},
     "Zadatak nema dopustivo rjesenje: na kraju prve faze je W > 0, jer vjestacka promjenljiva "
     "ostaje u bazi s vrijednoscu vecom od 0 (X5=4)."},
    {"no_phase_one",
     Method::TwoPhase,
     "x1+x2<=4\r\nx1+3x2<=6",
     "F=3x1+2x2",
     Sense::Max,
     {"II X1/X3"},
     IterationEnd::Optimal,
     {"X1=4", "X4=2", "F=12"},
     ""},
    {"unbounded_in_phase_two",
     Method::TwoPhase,
     "x1-x2>=1",
     "F=x1+x2",
     Sense::Max,
     {"I X1/X4"},
     IterationEnd::Unbounded,
     {},
     ""},
    // An artificial variable left basic at 0 whose row repeats the first:
    // the row is dropped, its artificial variable reported at 0.
    {"redundant_row_dropped",
     Method::TwoPhase,
     "x1+x2=2\r\n2x1+2x2=4",
     "F=x1+2x2",
     Sense::Max,
     {"I X1/X3", "II X2/X1"},
     IterationEnd::Optimal,
     {"X2=2", "X4=0", "F=4"},
     "",
     {"X4 dropped"}},
    // One left basic at 0 with an entry in x3 only: x3 enters in its place.
    {"artificial_driven_out",
     Method::TwoPhase,
     "x1+x2=1\r\nx1+x2-x3=1",
     "F=x1+2x2",
     Sense::Max,
     {"I X1/X4", "II X2/X1"},
     IterationEnd::Optimal,
     {"X2=1", "X3=0", "F=2"},
     "",
     {"X5 out by X3"}},
    // Taha's dual simplex example: min 3x1+2x2+x3; 3x1+x2+x3>=3,
    // -3x1+3x2+x3>=6, x1+x2+x3<=3: x2=3/2, x3=3/2, z=9/2.
    {"taha_dual_simplex",
     Method::DualSimplex,
     "3x1+x2+x3>=3\r\n-3x1+3x2+x3>=6\r\nx1+x2+x3<=3",
     "F=3x1+2x2+x3",
     Sense::Min,
     {"D X2/X5", "D X3/X4"},
     IterationEnd::Optimal,
     {"X3=3/2", "X2=3/2", "X6=0", "F=9/2"},
     ""},
    // Hillier & Lieberman: the dual of the Wyndor task, min 4y1+12y2+18y3;
    // y1+3y3>=3, 2y2+2y3>=5: y2=3/2, y3=1, 36.
    {"hillier_wyndor_dual",
     Method::DualSimplex,
     "x1+3x3>=3\r\n2x2+2x3>=5",
     "F=4x1+12x2+18x3",
     Sense::Min,
     {"D X2/X5", "D X3/X4"},
     IterationEnd::Optimal,
     {"X3=1", "X2=3/2", "F=36"},
     ""},
    {"dual_start_not_dual_feasible",
     Method::DualSimplex,
     "x1+x2>=2",
     "F=3x1+2x2",
     Sense::Max,
     {},
     IterationEnd::NotDualFeasible,
     {},
     "Pocetna baza nije dualno dopustiva: redukovani trosak kolone X1 je pozitivan kod "
     "trazenja maksimuma, pa dualna simpleks metoda ne moze poceti; zadatak rijesite "
     "M-metodom ili dvofaznom metodom."},
    {"dual_row_cannot_be_satisfied",
     Method::DualSimplex,
     "x1+x2<=2\r\nx1+x2>=3",
     "F=x1+x2",
     Sense::Min,
     {"D X1/X4"},
     IterationEnd::Infeasible,
     {},
     "Zadatak nema dopustivo rjesenje: red 1 (X3) ima negativnu desnu stranu, a nijedan "
     "negativan element, pa ne moze biti zadovoljen."},
    {"dual_equation_as_two_rows",
     Method::DualSimplex,
     "x1+x2=2",
     "F=x1+2x2",
     Sense::Min,
     {"D X1/X4"},
     IterationEnd::Optimal,
     {"X3=0", "X1=2", "F=2"},
     ""},
};

TEST(Methods, TextbookTasksPassByPass) {
  for (const MethodCase& c : kMethodCases) {
    SCOPED_TRACE(c.name);
    const Solved solved = SolveBy(c.method, c.memo1, c.edit2, c.sense);
    EXPECT_EQ(solved.passes, c.passes);
    EXPECT_EQ(solved.result.end, c.end);
    EXPECT_EQ(solved.drive_outs, c.drive_outs);
    if (c.end == IterationEnd::Optimal) {
      EXPECT_EQ(Values(solved.result), c.values);
    } else {
      EXPECT_EQ(solved.result.message, std::string(c.message).empty()
                                           ? std::string(solved.result.message)
                                           : std::string(c.message));
    }
  }
}

// A random task's text: `rows` rows over `columns` variables with small
// integer coefficients (some 0), every relation, right-hand sides >= 0.
struct RandomTask {
  std::string memo1;
  std::string edit2;
  Sense sense;
};
RandomTask MakeRandomTask(std::mt19937& random) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  const int rows = pick(1, 4);
  const int columns = pick(1, 4);
  auto terms = [&](bool all_zero_allowed) {
    std::string text;
    for (int j = 1; j <= columns; ++j) {
      int a = pick(-4, 6);
      if (a == 0 && j == columns && (text.empty() || !all_zero_allowed)) a = 1;
      if (a == 0) continue;
      text += (a < 0 ? "-" : (text.empty() ? "" : "+")) + std::to_string(std::abs(a)) + "x" +
              std::to_string(j);
    }
    return text;
  };
  RandomTask task;
  for (int i = 0; i < rows; ++i) {
    static const char* const kSigns[] = {"<=", ">=", "="};
    task.memo1 +=
        (i == 0 ? "" : "\r\n") + terms(false) + kSigns[pick(0, 2)] + std::to_string(pick(0, 12));
  }
  task.edit2 = "F=" + terms(false);
  task.sense = pick(0, 1) == 0 ? Sense::Max : Sense::Min;
  return task;
}

Rational Optimum(const MethodResult& result) {
  BigMValue f;
  for (std::size_t i = 0; i < result.basis.size(); ++i)
    SubtractMultiple(f, result.costs[result.basis[i]], -result.values[i]);
  return f.real;
}

// The three methods agree on the verdict and on the optimum value, exactly.
TEST(Methods, AgreeWithBigMOnRandomTasks) {
  std::mt19937 random(31);
  int dual_started = 0;
  for (int n = 0; n < 400; ++n) {
    const RandomTask t = MakeRandomTask(random);
    SCOPED_TRACE(t.memo1 + "  " + t.edit2 + (t.sense == Sense::Max ? " max" : " min"));
    MemoryWindow window("1", t.memo1, t.edit2, t.sense);
    const std::optional<ExactTask> task = ReadExactTask(window);
    ASSERT_TRUE(task.has_value());
    const ExactRun big_m = RunExactMethod(task->Start(), t.sense);
    const MethodResult two =
        RunMethod(Method::TwoPhase, task->Start(), task->decision_variables, {}, t.sense);
    const MethodResult dual =
        RunMethod(Method::DualSimplex, task->Start(), task->decision_variables, {}, t.sense);
    if (big_m.outcome == SolveOutcome::InfeasibleOrUnbounded) {
      EXPECT_TRUE(two.outcome == SolveOutcome::NoFeasibleSolution ||
                  two.outcome == SolveOutcome::Unbounded);
    } else {
      EXPECT_EQ(two.outcome, big_m.outcome);
    }
    Rational big_m_value;
    if (big_m.outcome == SolveOutcome::Optimum) {
      big_m_value = ObjectiveValue(big_m.state).real;
      EXPECT_EQ(Optimum(two), big_m_value);
    }
    if (dual.end == IterationEnd::NotDualFeasible) continue;
    ++dual_started;
    EXPECT_EQ(dual.outcome == SolveOutcome::Optimum, two.outcome == SolveOutcome::Optimum);
    if (dual.outcome == SolveOutcome::Optimum && two.outcome == SolveOutcome::Optimum) {
      EXPECT_EQ(Optimum(dual), Optimum(two));
    }
    if (dual.outcome != SolveOutcome::Optimum) {
      EXPECT_EQ(dual.outcome, SolveOutcome::NoFeasibleSolution);
    }
  }
  EXPECT_GT(dual_started, 50);
}

}  // namespace methods_test
}  // namespace simpleks
