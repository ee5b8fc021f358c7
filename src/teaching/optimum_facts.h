// The facts of an optimal basis that the analysis states, computed in exact
// arithmetic from the task's own numbers and the basis the run solved: the
// values, the shadow prices, the reduced costs, and how far each objective
// coefficient and each right-hand side may move before the basis changes.
// What they mean, and how it is said, is sensitivity.cpp's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "solver/exact_basis.h"
#include "solver/solve_command.h"

namespace simpleks {

// One end of a range: a value, or none for an infinite end.
using Bound = std::optional<Rational>;

// The smallest and largest step along which a basis stays what it is, with
// the column (or row) that stops each end.
struct StepRange {
  Bound low, high;
  int low_at = -1, high_at = -1;
};

struct OptimumFacts {
  int rows = 0, columns = 0, decisions = 0;
  std::vector<std::uint8_t> basis;        // the task's own columns only
  std::vector<bool> basic;                // by column
  std::vector<Rational> costs;            // by column; an artificial variable's is 0
  std::vector<Rational> values;           // by row of the basis
  std::vector<Rational> prices;           // y, by constraint
  std::vector<Rational> reduced;          // by column; 0 for basic and artificial ones
  std::vector<Rational> decision_values;  // x1..xn
  std::vector<Rational> slacks;           // by constraint: how far its two sides lie apart
  Rational optimum;
  std::vector<StepRange> basic_cost_steps;  // by decision variable, for the basic ones
  std::vector<StepRange> rhs_steps;         // by constraint
};

// The facts, or why the analysis cannot be given.
std::variant<OptimumFacts, std::string> OptimumFactsOf(const ExactTask& task,
                                                       const BasisSolution& solution, Sense sense);

}  // namespace simpleks
