// The task's exact numbers in the form the basis solve reads them: each row,
// right-hand side included, multiplied by a positive integer (its scale)
// that makes the whole row integers. Scaling a row changes no solution x of
// B x = b, so the basis solve (exact_basis.h) works on these integers and
// divides once at the end. They are held in machine integers while every
// number fits, in GMP integers otherwise; the rational tableau the exact
// method pivots on is made from them only when something needs it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/exact_number.h"
#include "solver/exact_state.h"
#include "solver/number_conversion.h"
#include "solver/relation.h"
#include "solver/solver_state.h"

namespace simpleks {

// The extended model's numbers as written (coefficients.h reads them).
struct DecimalModel {
  using Number = ExactDecimal;
  std::int32_t RowCount = 0;
  std::int32_t ColumnCount = 0;
  std::vector<ExactDecimal> Rhs;
  BasicTableau<ExactDecimal> Matrix;
};

struct ScaledTask {
  std::int32_t RowCount = 0;
  std::int32_t ColumnCount = 0;
  std::vector<std::uint8_t> Basis;  // the starting basis
  std::vector<RelationKind> Relations;
  // The added columns' costs: +1 for +M, -1 for -M, 0.
  std::vector<int> ExtraMSigns;
  std::vector<BigMValue> Costs;   // by column, the added columns' included
  std::vector<mpz_class> scales;  // s_r, by row

  // s_r times the entry of row r in `column`; column ColumnCount is the
  // right-hand side.
  int Sign(int row, int column) const;
  // The scaled entry as a cell of the arithmetic: false when a machine
  // integer cannot hold it.
  bool Entry(int row, int column, std::int64_t& cell) const;
  bool Entry(int row, int column, mpz_class& cell) const;
  mpz_class BigEntry(int row, int column) const;
  // Whether every scaled entry is a machine integer.
  bool InMachineIntegers() const { return big_.empty(); }

  // The scaled rows of a rational tableau: each row's scale is the least
  // common denominator of its numbers.
  static ScaledTask ScaleRows(const ExactState& start);
  // The scaled rows of numbers written as decimals, each row's scale its
  // largest power of ten (a multiple of every denominator in the row);
  // nothing when a scaled number leaves 64 bits. Sizes only: Basis,
  // Relations and the costs are the caller's to fill.
  static std::optional<ScaledTask> ScaleDecimalRows(const DecimalModel& model);

  // The rational starting tableau these rows stand for: every number its
  // scaled entry over the row's scale, canonical, as the exact reading of
  // the texts gives it.
  ExactState Tableau() const;

 private:
  std::size_t Offset(int row, int column) const {
    return static_cast<std::size_t>(row) * (ColumnCount + 1) + column;
  }
  // Row after row, ColumnCount + 1 cells a row; one of the two is used.
  std::vector<std::int64_t> small_;
  std::vector<mpz_class> big_;
};

}  // namespace simpleks
