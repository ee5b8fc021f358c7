/*
 * Turns each tableau row into integers with a scale of its own, and back into rationals by
 * dividing. The entries lie row after row in one of two stores, and an empty big_ is what marks
 * the machine integers as the one in use. ScaleRows falls back to GMP integers when an entry is
 * too long, while ScaleDecimalRows returns nothing. Tableau reads through Sign and BigEntry, so it
 * works from either store.
 */
#include "solver/scaled_task.h"

#include <algorithm>
#include <array>
#include <span>

#include "solver/fraction_free.h"

namespace simpleks {
namespace {

// 10^0 to 10^18, every one below 2^63.
constexpr auto kPowersOfTen = [] {
  std::array<std::int64_t, 19> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

// The least common denominator of row r's numbers, right-hand side
// included: the row times it is all integers.
mpz_class RowScale(const ExactState& start, int row) {
  mpz_class scale = 1;
  // Denominators 2, 3 and 4 take the scale from 1 to 2, 6 and 12; a denominator of 1 cannot change
  // it.
  auto take = [&scale](const Rational& value) {
    if (value.get_den() != 1) mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), value.get_den_mpz_t());
  };
  for (const Rational& value : start.Matrix.Row(row)) take(value);
  take(start.Rhs[row]);
  return scale;
}

// An entry of a scaled row: an integer, since the scale is a multiple of
// its denominator.
mpz_class ScaledEntry(const Rational& entry, const mpz_class& scale) {
  if (entry.get_den() == 1) {
    if (scale == 1) return entry.get_num();
    return entry.get_num() * scale;
  }
  mpz_class factor;
  // mpz_divexact is correct only when the division leaves no remainder, which RowScale ensures:
  // 3/4 at scale 12 has factor 3 and becomes 9.
  mpz_divexact(factor.get_mpz_t(), scale.get_mpz_t(), entry.get_den_mpz_t());
  return entry.get_num() * factor;
}

// digits / 10^decimals times 10^row_decimals (row_decimals >= decimals):
// false when it leaves 64 bits.
bool ScaledDecimal(const ExactDecimal& value, int row_decimals, std::int64_t& cell) {
  // Digits 25 with 1 decimal in a row of 3 become 250, then 2500. After a false return the cell is
  // not usable.
  cell = value.digits;
  for (int k = value.decimals; k < row_decimals; ++k)
    if (__builtin_mul_overflow(cell, 10, &cell)) return false;
  return true;
}

// Serves both directions, ScaleRows and Tableau. The added columns' costs are left to the callers,
// as one side holds only their M-signs.
void CopySizes(const auto& from, auto& to) {
  to.RowCount = from.RowCount;
  to.ColumnCount = from.ColumnCount;
  to.Basis = from.Basis;
  to.Relations = from.Relations;
  to.Costs = from.Costs;
}

}  // namespace

int ScaledTask::Sign(int row, int column) const {
  if (InMachineIntegers()) {
    const std::int64_t cell = small_[Offset(row, column)];
    return (cell > 0) - (cell < 0);
  }
  return sgn(big_[Offset(row, column)]);
}

bool ScaledTask::Entry(int row, int column, std::int64_t& cell) const {
  if (!InMachineIntegers()) return Narrow(big_[Offset(row, column)], cell);
  cell = small_[Offset(row, column)];
  return true;
}

bool ScaledTask::Entry(int row, int column, mpz_class& cell) const {
  cell = BigEntry(row, column);
  return true;
}

mpz_class ScaledTask::BigEntry(int row, int column) const {
  if (!InMachineIntegers()) return big_[Offset(row, column)];
  // mpz_class has a constructor for long but none for long long, hence the cast.
  return mpz_class(static_cast<long>(small_[Offset(row, column)]));
}

ScaledTask ScaledTask::ScaleRows(const ExactState& start) {
  ScaledTask task;
  CopySizes(start, task);
  for (const BigMValue& cost : start.ExtraCosts) task.ExtraMSigns.push_back(sgn(cost.m));
  const std::size_t width = static_cast<std::size_t>(start.ColumnCount) + 1;
  task.big_.reserve(width * start.RowCount);
  for (int r = 0; r < start.RowCount; ++r) {
    task.scales.push_back(RowScale(start, r));
    for (const Rational& value : start.Matrix.Row(r))
      task.big_.push_back(ScaledEntry(value, task.scales.back()));
    task.big_.push_back(ScaledEntry(start.Rhs[r], task.scales.back()));
  }
  task.small_.resize(task.big_.size());
  for (std::size_t k = 0; k < task.big_.size(); ++k)
    if (!Narrow(task.big_[k], task.small_[k])) {
      // One entry that does not fit keeps the whole task in big_; the partly filled small_ is
      // dropped.
      task.small_.clear();
      return task;
    }
  // This switches every reader to small_, so it must wait until all entries are narrowed.
  task.big_.clear();
  return task;
}

std::optional<ScaledTask> ScaledTask::ScaleDecimalRows(const DecimalModel& model) {
  const int rows = model.RowCount, columns = model.ColumnCount;
  ScaledTask task;
  task.RowCount = rows;
  task.ColumnCount = columns;
  task.small_.resize(static_cast<std::size_t>(rows) * (columns + 1));
  task.scales.reserve(rows);
  for (int r = 0; r < rows; ++r) {
    const std::span<const ExactDecimal> row = model.Matrix.Row(r);
    const ExactDecimal& rhs = model.Rhs[r];
    int decimals = rhs.decimals;
    for (int j = 0; j < columns; ++j) decimals = std::max(decimals, row[j].decimals);
    // The row's largest decimal count must lie in 0 to 18, the table's range. A row 0.5, 1.25 with
    // right-hand side 3 gets scale 100 and cells 50, 125, 300.
    task.scales.emplace_back(static_cast<long>(kPowersOfTen[decimals]));
    for (int j = 0; j < columns; ++j)
      if (!ScaledDecimal(row[j], decimals, task.small_[task.Offset(r, j)])) return std::nullopt;
    if (!ScaledDecimal(rhs, decimals, task.small_[task.Offset(r, columns)])) return std::nullopt;
  }
  return task;
}

ExactState ScaledTask::Tableau() const {
  ExactState start;
  CopySizes(*this, start);
  start.ExtraCosts.resize(ExtraMSigns.size());
  for (std::size_t e = 0; e < ExtraMSigns.size(); ++e) start.ExtraCosts[e].m = ExtraMSigns[e];
  start.Matrix.Allocate(RowCount, ColumnCount);
  start.Rhs.resize(RowCount);
  for (int r = 0; r < RowCount; ++r) {
    for (int j = 0; j <= ColumnCount; ++j) {
      // Zero entries keep the value their cell was created with.
      if (Sign(r, j) == 0) continue;
      Rational& value = j < ColumnCount ? start.Matrix(r, j) : start.Rhs[r];
      value = Rational(BigEntry(r, j), scales[r]);
      // The two-argument constructor does not reduce, and GMP's rational operations expect reduced
      // operands: 50/100 becomes 1/2 here.
      value.canonicalize();
    }
  }
  return start;
}

}  // namespace simpleks
