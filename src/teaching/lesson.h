// One solve run watched for teaching: the pages of the 32-bit run in
// decimals, the pages of the exact run in fractions, the result shown and
// what it means. The command-line host prints it; the window's steps and
// picture show it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "solver/methods.h"
#include "solver/solve_command.h"
#include "solver/solver_window.h"
#include "teaching/sensitivity.h"
#include "teaching/step_model.h"

namespace simpleks {

// Said after the explanation when the result shown came from the exact run.
inline constexpr const char* kExactReplacedVerdict =
    "Prikazani rezultat dalo je tacno racunanje s razlomcima, jer je racunanje s 32-bitnim "
    "brojevima zbog zaokruzivanja dalo pogresan rezultat.";
inline constexpr const char* kExactOnlyVerdict =
    "Prikazani rezultat dalo je tacno racunanje s razlomcima.";
// On the first page when the two runs chose different columns or rows.
inline constexpr const char* kPathsDifferNote =
    "Racunanje s 32-bitnim brojevima i tacno racunanje s razlomcima isla su razlicitim "
    "putem: decimalni brojevi pokazuju 32-bitno racunanje, razlomci tacno.";

// On the last fraction page when the main window shows another optimal basis.
inline constexpr const char* kAnotherBasisNote =
    "Glavni prozor prikazuje drugu optimalnu bazu iste vrijednosti funkcije cilja: bazu do "
    "koje je doslo racunanje s 32-bitnim brojevima, s tacnim vrijednostima.";

struct LessonOptions {
  bool exact_only = false;     // the exact method alone
  bool decimal_steps = true;   // record the 32-bit run's pages
  bool fraction_steps = true;  // record the exact run's pages
  bool explain = true;         // watch the runs for the explanation
  bool analysis = false;       // the dual problem and the sensitivity analysis of the result
  // When set, each recorded page goes here as its pass ends, and the lesson
  // keeps none of them (but the page of a pass that did not end).
  std::function<void(const StepPage&)> write_page;
};

struct Lesson {
  // The method the pages show: the main window's big-M run, or another
  // method's run of the same task (method_lesson.h).
  Method method = Method::BigM;
  std::string task_number;               // Edit1
  std::vector<std::string> description;  // filled by a host that has one
  Sense sense = Sense::Max;
  std::vector<std::string> constraints;  // Memo1's lines
  std::string objective;                 // Edit2
  int decision_variables = 0;            // 0 when the task was not read

  SolveResult result;
  bool finished = false;  // no fault escaped the solve command
  // Every message shown, in order, but the exact method's note, which tells
  // how the result was found rather than how the run ended
  // (result.exact_replaced says whether it was shown), and the message after
  // an infeasible task's report, which the explanation says in its own words.
  std::vector<std::string> messages;
  std::vector<std::string> report;  // Memo4's lines
  std::string extreme_value;        // Edit4

  StepModel decimal;    // the 32-bit run
  StepModel fractions;  // the exact run
  // "Tumacenje rezultata:" and the explanation of the result shown.
  std::vector<std::string> verdict;
  // The same in the exact run's fractions, with its optimum laid out as the
  // report ("X1=4/3", "maxF(X)=3"; empty without an optimum): what the
  // verdict shows beside the fraction pages.
  std::vector<std::string> fraction_verdict;
  std::vector<std::string> fraction_values;
  Sensitivity analysis;  // when asked for

  bool HasExactRun() const { return !fractions.pages.empty(); }
  // The exact run when there is one: it reaches the right result every time.
  const StepModel& ExactOrDecimalRun() const { return HasExactRun() ? fractions : decimal; }
  bool PathsDiffer() const;
};

// Runs the solve command on `window` inside the command boundary (a fault
// is shown as a message, as every command shows it) and records it.
Lesson RunLesson(SolverWindow& window, const LessonOptions& options = {});

}  // namespace simpleks
