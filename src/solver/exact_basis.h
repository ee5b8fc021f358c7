// The exact solution of a basis of the task's starting tableau: the one
// place that solves a basis exactly. The check certifies a final basis with
// it, and the analysis reads the same solution, so the two can never
// disagree on a rule.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "solver/exact_state.h"
#include "solver/solver_window.h"

namespace simpleks {

// A basis of the starting tableau, prepared once, then solved for any
// right-hand side or cost vector.
class ExactBasis {
 public:
  // Nothing when the basis names a column twice, one past the tableau, or
  // is singular. `start` must outlive the basis.
  static std::optional<ExactBasis> Factor(const ExactState& start, std::vector<std::uint8_t> basis);
  const std::vector<std::uint8_t>& Basis() const { return basis_; }
  // B x = rhs; x by position in the basis.
  std::vector<Rational> Solve(const std::vector<Rational>& rhs) const;
  // y B = c_B, with c_B by position in the basis; y by row.
  std::vector<BigMValue> SolveTransposed(const std::vector<BigMValue>& basic_costs) const;

 private:
  struct Partition;
  ExactBasis(const ExactState& start, std::vector<std::uint8_t> basis,
             std::shared_ptr<const Partition> split);

  const ExactState* start_;
  std::vector<std::uint8_t> basis_;
  std::shared_ptr<const Partition> split_;
};

// A basis solved: its values, prices and reduced costs.
struct BasisSolution {
  ExactBasis basis;                      // kept: the analysis reads B^-1 from it
  std::vector<Rational> values;          // basic values, by position (= row) in the basis
  std::vector<BigMValue> prices;         // y = c_B B^-1, by row
  std::vector<BigMValue> reduced_costs;  // c_j - y A_j by column; 0 for basic columns
};

std::optional<BasisSolution> SolveFinalBasis(const ExactState& start,
                                             const std::vector<std::uint8_t>& basis);

// Whether the basis is feasible and optimal for the sense: no basic value
// below 0, and no reduced cost that would let a column enter (for max none
// above 0, for min none below 0), as the pass rules compare them.
bool FeasibleAndOptimal(const BasisSolution& solution, Sense sense);

}  // namespace simpleks
