// The one exact solve of a basis of the starting tableau (the task's own
// numbers, its rows scaled to integers, scaled_task.h; costs as big-M
// pairs). The check of a 32-bit result reads its values, prices and
// reduced costs; an analysis of the optimum can read the columns of B^-1
// from the same factors, so the two cannot disagree about a basis.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "solver/exact_state.h"
#include "solver/fraction_free.h"
#include "solver/scaled_task.h"
#include "solver/solver_window.h"

namespace simpleks {

// How a basis splits for solving: the single-entry columns and the rows
// they settle, the core, and each row's scale.
struct BasisLayout {
  std::vector<std::uint8_t> basis;
  std::vector<bool> is_basic;       // by column
  std::vector<int> settled_by;      // row -> position in basis, or -1
  std::vector<int> core_positions;  // positions in basis of the core columns
  std::vector<int> core_rows;       // the rows no single-entry column settles
  std::vector<mpz_class> scales;    // by row, the task's (scaled_task.h)
};

// The integer factors of the row-scaled basis, in machine integers or,
// when a number outgrows them, in GMP integers.
template <typename Cell>
struct BasisFactors {
  ScaledInverse<Cell> core;         // of the core C: scaled entries, core rows by core columns
  std::vector<Cell> settled_core;   // by row, then core column: a settled row's core entries
  std::vector<Cell> settled_pivot;  // by row: the entry of the column that settles it
};

// The exact solution of a basis of the starting tableau: factored once,
// then read.
//
// How it stays cheap: a basic column with a single nonzero entry (a slack,
// surplus or artificial column, or a decision column like one) settles its
// row at once, and only the other columns, the core, are eliminated. The
// rows are the task's scaled rows (scaled_task.h), which changes no
// solution x of B x = b (only the prices, which are scaled back), so the
// core is an integer matrix, inverted without fractions
// (InvertFractionFree), and every value is a sum of integer products with
// one division at the end.
class ExactBasis {
 public:
  // Nothing when the basis names a column twice, one past the tableau, or
  // is singular.
  static std::optional<ExactBasis> Factor(const ScaledTask& task, std::vector<std::uint8_t> basis);
  // The same for a rational tableau, its rows scaled first.
  static std::optional<ExactBasis> Factor(const ExactState& start, std::vector<std::uint8_t> basis);
  const std::vector<std::uint8_t>& Basis() const { return layout_.basis; }
  // Whether the factors outgrew machine integers.
  bool UsesGmpIntegers() const { return factors_.index() == 1; }
  // B x = rhs, x by position.
  std::vector<Rational> Solve(const std::vector<Rational>& rhs) const;
  // The same for the scaled right-hand sides S rhs, over one denominator.
  std::vector<Rational> SolveScaled(const OverCommonDenominator& scaled_rhs) const;
  // y B = c_B, y by row.
  std::vector<BigMValue> SolveTransposed(const std::vector<BigMValue>& basic_costs) const;
  std::vector<BigMValue> SolveTransposed(const std::vector<const BigMValue*>& basic_costs) const;
  // c_j - y A_j for every column of `task` (the task it was factored
  // from), 0 for the basic columns.
  std::vector<BigMValue> ReducedCosts(const ScaledTask& task,
                                      const std::vector<BigMValue>& prices) const;

 private:
  ExactBasis() = default;
  // One part (real or M) of the prices.
  std::vector<Rational> SolveTransposedPart(const std::vector<const BigMValue*>& basic_costs,
                                            Rational BigMValue::*part) const;

  BasisLayout layout_;
  std::variant<BasisFactors<std::int64_t>, BasisFactors<mpz_class>> factors_;
};

struct BasisSolution {
  ExactBasis basis;                      // kept: the analysis reads columns of B^-1 from it
  std::vector<Rational> values;          // basic values, by position (= row) in the basis
  std::vector<BigMValue> prices;         // y = c_B B^-1, by row
  std::vector<BigMValue> reduced_costs;  // c_j - y A_j by column; 0 for basic columns
};
std::optional<BasisSolution> SolveFinalBasis(const ScaledTask& task,
                                             const std::vector<std::uint8_t>& basis);
// The same for a rational tableau, its rows scaled first.
std::optional<BasisSolution> SolveFinalBasis(const ExactState& start,
                                             const std::vector<std::uint8_t>& basis);

// "This basis is feasible and optimal" for the sense: no basic value below
// 0, no reduced cost that would let a column enter (max: none above 0; min:
// none below 0), compared as the rules compare them, M above every real
// number.
bool FeasibleAndOptimal(const BasisSolution& solution, Sense sense);

}  // namespace simpleks
