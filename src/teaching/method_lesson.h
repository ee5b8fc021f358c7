// A task solved for teaching by the two-phase or the dual simplex method:
// its pages in fractions and in decimals, the report of its final basis in
// the main window's format, and its verdict beside the main window's
// big-M result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "solver/methods.h"
#include "solver/solve_command.h"
#include "solver/solver_window.h"
#include "teaching/lesson.h"
#include "teaching/step_model.h"

namespace simpleks {

struct MethodLessonOptions {
  bool fraction_steps = true;
  bool decimal_steps = true;
  bool explain = true;
  // When set, each page of one arithmetic (decimals when `write_decimals`)
  // goes here as its pass ends, and the lesson keeps none of that one.
  std::function<void(const StepPage&)> write_page;
  bool write_decimals = false;
};

struct MethodLesson {
  Method method = Method::TwoPhase;
  bool finished = false;  // no fault escaped the run
  bool ran = false;       // the method ran (the task read)
  MethodResult result;
  int decision_variables = 0;
  StepModel fractions;
  StepModel decimals;
  std::vector<std::string> verdict;
};

// Solves the task on `window`'s fields by `method`, inside the command
// boundary: Memo3 gets the method's extended model, Memo4 and Edit4 the
// report of an optimum, and a run without one shows its message.
MethodLesson RunMethodLesson(SolverWindow& window, Method method,
                             const MethodLessonOptions& options = {});

// The lesson of the main window's run shown by another method: the same
// task, header and analysis, with that method's pages in both numbers, its
// report and its verdict. For the big-M method, the lesson itself.
Lesson LessonOfMethod(const Lesson& main, Method method);

// "Tumacenje rezultata:" of a method's result, and whether the main
// window's big-M run agrees with it (`big_m`, that run's result).
std::vector<std::string> MethodVerdict(const MethodResult& result, Method method, Sense sense,
                                       const SolveResult& big_m, int decisions);

}  // namespace simpleks
