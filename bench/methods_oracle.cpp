// The two-phase and the dual simplex methods against GLPK's exact simplex
// and the big-M exact run, on random tasks of 1 to 8 rows and variables
// with every relation and both senses: the verdict (optimum, no feasible
// solution, unbounded) and the optimum value must agree.
//
// Then what if: on random tasks with an optimum, a random change of one b_i,
// one c_j and one added constraint each, the optimum reached from the last
// tableau against the changed task solved from the start (the big-M exact
// run) and GLPK.
//
//   methods_oracle [COUNT [WHAT-IF-COUNT]]    (2000 and 1000 by default)
#include <glpk.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "generated_task.h"
#include "glpk_task.h"
#include "solver/exact_check.h"
#include "solver/exact_pivot.h"
#include "solver/iteration.h"
#include "solver/memory_window.h"
#include "solver/methods.h"
#include "solver/solve_command.h"
#include "teaching/what_if_lesson.h"

namespace simpleks::bench {
namespace {

// A task as the texts of its fields, so that each check builds its own MemoryWindow from it and a
// disagreement can be printed whole.
struct Task {
  std::string memo1;
  std::string edit2;
  Sense sense = Sense::Max;
};

// Small integer coefficients, some 0, every relation. Half the tasks have
// right-hand sides 0 to 12 at random; the other half are feasible by
// construction, each row worked out from a point with small coordinates. A
// row whose right-hand side would be negative is multiplied by -1 with its
// relation turned, as the big-M run asks.
Task RandomTask(Random& random) {
  const int rows = random.Next(1, 8);
  const int columns = random.Next(1, 8);
  const bool through_a_point = random.Next(0, 1) == 1;
  std::vector<int> point(columns);
  for (int& x : point) x = random.Next(0, 3);
  // Writes the terms with zeros left out and no "+" before the first: {0, 3, -2} becomes
  // "3x2-2x3". A list of zeros would give an empty text, which the nonzero last coefficient set in
  // coefficients() rules out.
  auto text_of = [&](const std::vector<int>& a) {
    std::string text;
    for (int j = 0; j < columns; ++j) {
      if (a[j] == 0) continue;
      text += (a[j] < 0 ? "-" : (text.empty() ? "" : "+")) + std::to_string(std::abs(a[j])) + "x" +
              std::to_string(j + 1);
    }
    return text;
  };
  auto coefficients = [&] {
    std::vector<int> a(columns);
    for (int& value : a) value = random.Next(-4, 6);
    if (a[columns - 1] == 0) a[columns - 1] = 1;  // every row names the last variable
    return a;
  };
  static const char* const kSigns[] = {"<=", ">=", "="};
  Task task;
  for (int i = 0; i < rows; ++i) {
    std::vector<int> a = coefficients();
    int relation = random.Next(0, 2);
    int rhs = random.Next(0, 12);
    if (through_a_point) {
      rhs = 0;
      for (int j = 0; j < columns; ++j) rhs += a[j] * point[j];
      const int margin = random.Next(0, 4);
      // The margin moves the right-hand side away from the row's value at the point, up for "<="
      // and down for ">=", so the point still satisfies the row. An "=" row gets no margin.
      rhs += relation == 0 ? margin : relation == 1 ? -margin : 0;
      if (rhs < 0) {
        for (int& value : a) value = -value;
        rhs = -rhs;
        // 1 - relation swaps "<=" (0) and ">=" (1), while "=" (2) stays. For example, x1-2x2>=-3
        // with a point at (1, 1) has the value -1 and margin 2; it becomes -1x1+2x2<=3, which the
        // point still satisfies with the value 1.
        relation = relation == 2 ? 2 : 1 - relation;
      }
    }
    task.memo1 += (i == 0 ? "" : "\r\n") + text_of(a) + kSigns[relation] + std::to_string(rhs);
  }
  task.edit2 = "F=" + text_of(coefficients());
  task.sense = random.Next(0, 1) == 0 ? Sense::Max : Sense::Min;
  return task;
}

// The common terms in which GLPK and the solver's own outcomes are compared. Other takes whatever
// is none of the three, including the big-M run's undecided outcome.
enum class Verdict { Optimum, Infeasible, Unbounded, Other };

// The value means something only when the verdict is Optimum; otherwise it stays 0.
struct Oracle {
  Verdict verdict = Verdict::Other;
  double value = 0;
};

// The task's own rows (the decision columns of the start) in GLPK.
Oracle SolveWithGlpk(const ExactState& start, int decisions, Sense sense) {
  // Only the decision columns go to GLPK, with each row's relation as a bound. Slack, surplus and
  // artificial columns of the start are left out, so GLPK's answer does not depend on how the
  // solver extended the task.
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, sense == Sense::Max ? GLP_MAX : GLP_MIN);
  GlpkEntries entries;
  AddTaskRows(lp, start, decisions, entries);
  for (int j = 0; j < decisions; ++j)
    glp_set_obj_coef(lp, j + 1, CostOf(start.Costs, j).real.get_d());
  LoadEntries(lp, entries);
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  // The rational simplex starts here from the basis of a new problem, in which every row's own
  // variable is basic, with no floating-point simplex before it.
  glp_exact(lp, &parm);
  Oracle oracle;
  const int status = glp_get_status(lp);
  if (status == GLP_OPT) {
    oracle.verdict = Verdict::Optimum;
    oracle.value = glp_get_obj_val(lp);
  } else if (status == GLP_UNBND) {
    oracle.verdict = Verdict::Unbounded;
  } else if (status == GLP_NOFEAS || glp_get_prim_stat(lp) == GLP_NOFEAS) {
    oracle.verdict = Verdict::Infeasible;
  }
  // The status and value are copied out before this point, because the problem and its solution
  // are freed together.
  glp_delete_prob(lp);
  return oracle;
}

// InfeasibleOrUnbounded falls to the default, so a caller that compares a big-M run must test for
// that outcome itself before relying on this verdict.
Verdict VerdictOf(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Optimum: return Verdict::Optimum;
    case SolveOutcome::NoFeasibleSolution: return Verdict::Infeasible;
    case SolveOutcome::Unbounded: return Verdict::Unbounded;
    default: return Verdict::Other;
  }
}

// F is summed over the basis alone, since nonbasic variables are 0. With basic costs 3 and 0 and
// values 2 and 5 it is 6. The sum stays rational, so two methods can be compared without a
// tolerance; callers use it only after an Optimum verdict.
Rational ValueOf(const MethodResult& result) {
  Rational f;
  for (std::size_t i = 0; i < result.basis.size(); ++i)
    f += CostOf(result.costs, result.basis[i]).real * result.values[i];
  return f;
}

// GLPK returns doubles even from its rational simplex, so a tolerance is needed: 1e-9 for values
// up to 1 in size, relative above that. At 250 it allows 2.5e-7.
bool SameValue(const Rational& exact, double oracle) {
  return std::fabs(exact.get_d() - oracle) <= 1e-9 * std::max(1.0, std::fabs(oracle));
}

// The "vs" fields count disagreements, not comparisons. They and dual_without_reason decide the
// exit code; the other fields only describe how the tasks were spread.
struct Tally {
  int tasks = 0;
  int optima = 0, infeasible = 0, unbounded = 0;
  int big_m_either = 0;  // the big-M run's "infeasible or unbounded"
  int two_phase_vs_glpk = 0, two_phase_vs_big_m = 0;
  int dual_started = 0, dual_vs_glpk = 0, dual_vs_two_phase = 0, dual_without_reason = 0;
};

// Solves one task four ways from the same starting tableau and uses the two-phase result as the
// link: it is held against GLPK and big-M, and then the dual simplex is held against GLPK and
// against it. A task that cannot be read is left out of the count.
void Check(const Task& t, Tally& tally, int n) {
  MemoryWindow window("1", t.memo1, t.edit2, t.sense);
  const std::optional<ExactTask> task = ReadExactTask(window);
  if (!task) return;
  ++tally.tasks;
  const ExactState& start = task->Start();
  const int decisions = task->decision_variables;
  const Oracle glpk = SolveWithGlpk(start, decisions, t.sense);
  const ExactRun big_m = RunExactMethod(start, t.sense);
  const MethodResult two = RunMethod(Method::TwoPhase, start, decisions, {}, t.sense);
  const MethodResult dual = RunMethod(Method::DualSimplex, start, decisions, {}, t.sense);
  auto report = [&](const char* what) {
    std::printf("task %d (%s): %s | %s | %s\n", n, what, t.memo1.c_str(), t.edit2.c_str(),
                t.sense == Sense::Max ? "max" : "min");
  };
  const Verdict v2 = VerdictOf(two.outcome);
  tally.optima += v2 == Verdict::Optimum;
  tally.infeasible += v2 == Verdict::Infeasible;
  tally.unbounded += v2 == Verdict::Unbounded;
  if (v2 != glpk.verdict || (v2 == Verdict::Optimum && !SameValue(ValueOf(two), glpk.value))) {
    ++tally.two_phase_vs_glpk;
    report("two-phase vs GLPK");
  }
  const bool either = big_m.outcome == SolveOutcome::InfeasibleOrUnbounded;
  tally.big_m_either += either;
  // When big-M cannot tell infeasible from unbounded, either verdict of the two-phase method
  // agrees with it. Otherwise the verdicts must match, and two optima must be equal as exact
  // fractions.
  const bool agrees_with_big_m =
      either ? (v2 == Verdict::Infeasible || v2 == Verdict::Unbounded)
             : (v2 == VerdictOf(big_m.outcome) &&
                (v2 != Verdict::Optimum || ValueOf(two) == ObjectiveValue(big_m.state).real));
  if (!agrees_with_big_m) {
    ++tally.two_phase_vs_big_m;
    report("two-phase vs big-M");
  }
  // The dual simplex needs a dual feasible start, so stopping here is no disagreement. It must
  // give a message, though, and there is no verdict to compare, hence the return.
  if (dual.end == IterationEnd::NotDualFeasible) {
    tally.dual_without_reason += dual.message.empty();
    return;
  }
  ++tally.dual_started;
  const Verdict vd = VerdictOf(dual.outcome);
  if (vd != glpk.verdict || (vd == Verdict::Optimum && !SameValue(ValueOf(dual), glpk.value))) {
    ++tally.dual_vs_glpk;
    report("dual simplex vs GLPK");
  }
  if (vd != v2 || (vd == Verdict::Optimum && ValueOf(dual) != ValueOf(two))) {
    ++tally.dual_vs_two_phase;
    report("dual simplex vs two-phase");
  }
}

// refused counts both changes that RunWhatIf turns down and changed tasks that cannot be read
// back. Either one makes the program exit with 1, as a disagreement does.
struct WhatIfTally {
  int tasks = 0, changes = 0, optima = 0, infeasible = 0, unbounded = 0;
  int vs_start = 0, vs_glpk = 0, refused = 0;
};

// One change of a task that has an optimum, checked.
void CheckChange(const Task& t, const TaskChange& change, WhatIfTally& tally) {
  // The changed task is solved along two paths: RunWhatIf works from the original texts and the
  // change, while the texts it returns are read again as a new task and solved from the start.
  // Agreement therefore covers both the continued solution and the changed texts.
  MemoryWindow window("1", t.memo1, t.edit2, t.sense);
  WhatIfOptions options;
  options.changes = {change};
  const WhatIfResult result = RunWhatIf(window, options);
  ++tally.changes;
  if (!result.refusal.empty()) {
    ++tally.refused;
    std::printf("refused %s: %s (%s | %s)\n", change.text.c_str(), result.refusal.c_str(),
                t.memo1.c_str(), t.edit2.c_str());
    return;
  }
  // The constraint lines are joined by CR LF, with none before the first, the same form that
  // RandomTask gives memo1.
  std::string memo1;
  for (const std::string& line : result.changed.constraints)
    memo1 += (memo1.empty() ? "" : "\r\n") + line;
  MemoryWindow changed("1", memo1, result.changed.objective, t.sense);
  const std::optional<ExactTask> task = ReadExactTask(changed);
  if (!task) {
    ++tally.refused;
    std::printf("changed task not read after %s: %s | %s\n", change.text.c_str(), memo1.c_str(),
                result.changed.objective.c_str());
    return;
  }
  const ExactRun from_start = RunExactMethod(task->Start(), t.sense);
  const Oracle glpk = SolveWithGlpk(task->Start(), task->decision_variables, t.sense);
  const Verdict v = VerdictOf(result.outcome);
  tally.optima += v == Verdict::Optimum;
  tally.infeasible += v == Verdict::Infeasible;
  tally.unbounded += v == Verdict::Unbounded;
  const Verdict start_verdict = VerdictOf(from_start.outcome);
  const bool either = from_start.outcome == SolveOutcome::InfeasibleOrUnbounded;
  const bool agrees =
      either ? v == Verdict::Infeasible || v == Verdict::Unbounded
             : v == start_verdict &&
                   (v != Verdict::Optimum || result.value == ObjectiveValue(from_start.state).real);
  if (!agrees) {
    ++tally.vs_start;
    std::printf("what if %s vs from the start: %s | %s | %s\n", change.text.c_str(),
                t.memo1.c_str(), t.edit2.c_str(), t.sense == Sense::Max ? "max" : "min");
  }
  if (v != glpk.verdict || (v == Verdict::Optimum && !SameValue(result.value, glpk.value))) {
    ++tally.vs_glpk;
    std::printf("what if %s vs GLPK: %s | %s\n", change.text.c_str(), t.memo1.c_str(),
                t.edit2.c_str());
  }
}

// Tasks without an optimum return before they are counted, so the caller must repeat until enough
// have passed. The three changes do not build on each other: each CheckChange starts again from t.
void CheckWhatIf(Random& random, WhatIfTally& tally) {
  Task t = RandomTask(random);
  MemoryWindow window("1", t.memo1, t.edit2, t.sense);
  const std::optional<ExactTask> task = ReadExactTask(window);
  if (!task || RunExactMethod(task->Start(), t.sense).outcome != SolveOutcome::Optimum) return;
  ++tally.tasks;
  const int rows = task->Start().RowCount;
  const int columns = task->decision_variables;
  auto number = [&] { return std::to_string(random.Next(-4, 14)); };
  // The index runs from 1 to the row count of the task as read, so the text names an existing row,
  // as in "b2=-3". The new value may be negative, unlike the right-hand sides RandomTask writes.
  CheckChange(t, *ReadNumberChange("b" + std::to_string(random.Next(1, rows)) + "=" + number()),
              tally);
  CheckChange(t, *ReadNumberChange("c" + std::to_string(random.Next(1, columns)) + "=" + number()),
              tally);
  std::string line;
  for (int j = 1; j <= columns; ++j) {
    const int a = random.Next(-3, 5);
    // Zeros are skipped unless the line would end up without a term: three draws of 0 give "1x3",
    // while 2, 0, -1 give "2x1-1x3".
    if (a != 0 || (j == columns && line.empty()))
      line += (a < 0 ? "-" : (line.empty() ? "" : "+")) + std::to_string(std::abs(a == 0 ? 1 : a)) +
              "x" + std::to_string(j);
  }
  static const char* const kSigns[] = {"<=", ">=", "="};
  line += kSigns[random.Next(0, 2)] + std::to_string(random.Next(0, 10));
  CheckChange(t, ConstraintChange(line), tally);
}

}  // namespace
}  // namespace simpleks::bench

int main(int argc, char** argv) {
  using namespace simpleks::bench;
  glp_term_out(GLP_OFF);
  const int count = argc > 1 ? std::stoi(argv[1]) : 2000;
  const int what_if_count = argc > 2 ? std::stoi(argv[2]) : 1000;
  // One generator runs through all the tasks, so task n depends on the draws before it and cannot
  // be made from n alone. A larger COUNT only adds tasks after the same first ones.
  Random random(31);
  Tally tally;
  for (int n = 0; n < count; ++n) Check(RandomTask(random), tally, n);
  std::printf(
      "tasks %d: optimum %d, no feasible solution %d, unbounded %d (big-M \"infeasible or "
      "unbounded\" %d)\n"
      "two-phase disagreements: with GLPK %d, with big-M %d\n"
      "dual simplex: started on %d, disagreements with GLPK %d, with two-phase %d; not "
      "started without a reason %d\n",
      tally.tasks, tally.optima, tally.infeasible, tally.unbounded, tally.big_m_either,
      tally.two_phase_vs_glpk, tally.two_phase_vs_big_m, tally.dual_started, tally.dual_vs_glpk,
      tally.dual_vs_two_phase, tally.dual_without_reason);
  // A generator of its own keeps the what-if tasks the same whatever COUNT is.
  Random what_if_random(77);
  WhatIfTally w;
  while (w.tasks < what_if_count) CheckWhatIf(what_if_random, w);
  std::printf(
      "what if: %d tasks with an optimum, %d changes (optimum %d, no feasible solution %d, "
      "unbounded %d, refused %d): disagreements with the changed task from the start %d, with "
      "GLPK %d\n",
      w.tasks, w.changes, w.optima, w.infeasible, w.unbounded, w.refused, w.vs_start, w.vs_glpk);
  // Exit code 0 needs every disagreement, refusal and missing reason to be 0. Tasks that big-M
  // leaves undecided do not count against it.
  return w.vs_start + w.vs_glpk + w.refused + tally.two_phase_vs_glpk + tally.two_phase_vs_big_m +
                     tally.dual_vs_glpk + tally.dual_vs_two_phase + tally.dual_without_reason ==
                 0
             ? 0
             : 1;
}
