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

#include "solver/drive_out.h"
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
  // The basis analysed: the report's, or, when an artificial variable was
  // left basic at 0 there, the basis of the task itself reached at the same
  // point (drive_out.h). An artificial column stays only in a redundant row.
  std::vector<std::uint8_t> basis;
  std::vector<std::uint8_t> report_basis;
  std::vector<ArtificialSwap> swaps;      // how the artificial variables left
  std::vector<int> redundant_rows;        // by constraint, from 0
  int later_passes = 0;                   // degenerate passes after the drive-out
  bool several_optima = false;            // a second optimal point exists
  std::vector<bool> basic;                // by column
  std::vector<Rational> costs;            // by column; an artificial variable's is 0
  std::vector<Rational> values;           // by row of the basis
  std::vector<Rational> prices;           // y, by constraint
  std::vector<Rational> reduced;          // by column; 0 for basic and artificial ones
  std::vector<Rational> decision_values;  // x1..xn
  std::vector<Rational> slacks;           // by constraint: how far its two sides lie apart
  Rational optimum;
  std::vector<StepRange> basic_cost_steps;  // by decision variable, for the basic ones
  std::vector<StepRange> rhs_steps;         // by constraint; a single value for a redundant row
};

// The facts, or why the analysis cannot be given.
std::variant<OptimumFacts, std::string> OptimumFactsOf(const ExactTask& task,
                                                       const BasisSolution& solution, Sense sense);

// The basis analysed, when it is not the report's, in sentences: which
// artificial variable left for which column, the passes after, how the two
// bases differ, and each redundant row. Empty when it is the report's.
std::vector<std::string> ReachedBasisNotes(const OptimumFacts& facts);

}  // namespace simpleks
