// What if: one number of a solved task changed, or a constraint added, and
// the run going on from its final tableau instead of from the start. A
// right-hand side moved out of its range makes a basic value negative and
// dual simplex passes restore feasibility; a cost moved out of its range
// makes a reduced cost improving and primal passes restore optimality; a
// constraint the optimum violates is added as a row expressed in the
// current basis and dual simplex passes follow.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/pass_record.h"
#include "solver/solver_window.h"

namespace simpleks {

// A change as typed: "b2=30" (a right-hand side), "c1=7" (an objective
// coefficient), or, added, a constraint "x1+x2<=5".
struct TaskChange {
  enum class Kind { Rhs, Cost, Constraint };
  Kind kind = Kind::Rhs;
  int index = 0;  // b_i's row or c_j's column, from 0
  Rational value;
  std::string constraint;  // the constraint's line
  std::string text;        // as typed
};

// "b2=30", "c1=-1.5"; nothing when the text is neither.
std::optional<TaskChange> ReadNumberChange(std::string_view text);
inline TaskChange ConstraintChange(std::string line) {
  TaskChange change;
  change.kind = TaskChange::Kind::Constraint;
  change.text = line;
  change.constraint = std::move(line);
  return change;
}

// The task's texts with the change made, as a person would type the changed
// task: a right-hand side below 0 turns its row (multiplied by -1, the
// relation turned), an added "=" row is written as "<=" and ">=" rows.
// Nothing, with the reason in `why`, when the change names a row or column
// the task does not have.
struct TaskTexts {
  std::vector<std::string> constraints;
  std::string objective;
};
std::optional<TaskTexts> ChangedTask(const TaskTexts& task, const ExactState& start, int decisions,
                                     const TaskChange& change, std::string& why);

// The start the run goes on from, changed in place: a right-hand side or a
// cost set (the row keeps its relation and columns, a negative right-hand
// side included), or the rows of `constraint` (a task of that constraint
// alone, as the reader reads it, its first `constraint_decisions` columns
// the decision variables) added at the end, each with a slack (for <=) or a
// surplus (for >=) column of its own, an "=" row as two rows. False, with
// nothing changed, when the columns would pass the limit of 99.
bool ApplyChange(ExactState& start, const TaskChange& change, const ExactState* constraint,
                 int constraint_decisions = 0);

// The tableau of `start` at `basis` (one column per row), B^-1 [A | b], with
// the artificial columns that are not basic left out (ColumnNumbers names
// the others); nothing when the basis is singular.
std::optional<ExactState> TableauAtBasis(const ExactState& start,
                                         const std::vector<std::uint8_t>& basis);

// The basis `basis` of the task before the change carried to the changed
// start: the same columns, and for each row added at the end its own
// column, the last.
std::vector<std::uint8_t> CarriedBasis(const std::vector<std::uint8_t>& basis,
                                       const ExactState& changed_start);

struct WhatIfRun {
  ExactState state;  // the last tableau
  IterationEnd end = IterationEnd::Optimal;
  std::vector<std::uint8_t> basis;  // the final basis in the changed start's columns
};

// Goes on from the tableau of `changed_start` at `basis`: dual simplex passes
// while a right-hand side is negative, primal passes otherwise. Each pass
// goes to `on_pass`; the first carries `change` as typed.
std::optional<WhatIfRun> ContinueAfterChange(const ExactState& changed_start,
                                             const std::vector<std::uint8_t>& basis, Sense sense,
                                             const std::string& change,
                                             const ExactPassFunction& on_pass = {});

}  // namespace simpleks
