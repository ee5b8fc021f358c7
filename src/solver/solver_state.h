// The working state of one solve run, the solver's constants and its
// floating-point rules. Every stored number is a 32-bit float; every
// expression is evaluated in x86-64 long double (64-bit significand) from its
// 32-bit operands and rounded to float once, when it is stored.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

#include "solver/float_kernels.h"
#include "solver/relation.h"

namespace simpleks {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the solver's arithmetic needs the x86 80-bit long double");

// The penalty cost of an artificial variable: 1.7e17 as a float.
inline constexpr float kBigM = 1.7e17f;
static_assert(std::bit_cast<std::uint32_t>(kBigM) == 0x5C16FD86u);
// Costs beyond this bound mark an artificial column in the report.
inline constexpr long double kMLimit = 1.5e17L;

inline constexpr int kMaxColumns = 99;
inline constexpr int kPassLimit = 10000;
inline constexpr int kDegeneratePassesBeforeBland = 50;

// A fault, not bad input: a stored result out of the float range or an
// invalid operation. It ends the command at the command boundary.
class SolverFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kOverflowFault =
    "Prekoracenje opsega: rezultat je veci od najveceg 32-bitnog realnog broja!";
inline constexpr const char* kInvalidFault = "Nedozvoljena operacija s realnim brojem!";

[[noreturn]] void ThrowFloatFault(float value);

// Rounds an extended-precision result to the float that is stored.
inline float Store(long double value) {
  float stored = static_cast<float>(value);
  if (!std::isfinite(stored)) [[unlikely]]
    ThrowFloatFault(stored);
  return stored;
}

// RowCount rows of ColumnCount numbers, row after row.
template <typename Number>
class BasicTableau {
 public:
  void Allocate(int rows, int columns) {
    columns_ = columns;
    cells_.assign(static_cast<std::size_t>(rows) * columns, Number(0));
  }
  Number& operator()(int row, int column) { return cells_[Offset(row, column)]; }
  const Number& operator()(int row, int column) const { return cells_[Offset(row, column)]; }
  std::span<Number> Row(int row) {
    return std::span<Number>(cells_).subspan(Offset(row, 0), columns_);
  }
  std::span<const Number> Row(int row) const {
    return std::span<const Number>(cells_).subspan(Offset(row, 0), columns_);
  }

 private:
  std::size_t Offset(int row, int column) const {
    return static_cast<std::size_t>(row) * columns_ + column;
  }
  int columns_ = 0;
  std::vector<Number> cells_;
};
using Tableau = BasicTableau<float>;

// Entry j tells whether some row's basic variable is column j.
template <typename State>
std::vector<bool> BasicColumnFlags(const State& state) {
  std::vector<bool> basic(state.ColumnCount, false);
  for (std::uint8_t column : state.Basis)
    if (column < state.ColumnCount) basic[column] = true;
  return basic;
}

// The fields of a simplex tableau, the same in every arithmetic: its size,
// basis, numbers and costs, and where the pass that works on it stands.
// ExtraCosts are the costs of the columns the extension added, after the
// decision variables' ones; Relations are the rows' relations as the
// extension read them, which no arithmetic changes.
template <typename NumberType, typename CostType>
struct SimplexTableau {
  using Number = NumberType;  // Matrix and Rhs
  using Cost = CostType;      // Costs and reduced costs

  std::int32_t RowCount = 0;
  std::int32_t ColumnCount = 0;
  std::vector<std::uint8_t> Basis;
  std::vector<Cost> ExtraCosts;
  std::vector<Number> Rhs;
  BasicTableau<Number> Matrix;
  std::vector<Cost> Costs;
  std::int32_t EnteringColumn = 0;
  std::int32_t LeavingRow = 0;
  Cost BestDelta{};
  std::vector<RelationKind> Relations;
};

// The 32-bit tableau of the simplex method.
struct SolverState : SimplexTableau<float, float> {
  using Ratio = float;

  // The columns before the ones the extension added.
  int DecisionCount() const { return ColumnCount - static_cast<int>(ExtraCosts.size()); }

  // Working space of the passes, kept from pass to pass so that a pass
  // allocates nothing once the first has sized it.
  struct PassBuffers {
    std::vector<float> basic_costs;
    std::vector<float> sums;
    PivotQuotients quotients;
  };
  PassBuffers Buffers;
};

// About what a copy of the state holds, for a host that keeps copies.
inline std::size_t HeldBytes(const SolverState& state) {
  return sizeof(SolverState) + (state.Rhs.size() + state.Costs.size() + state.ExtraCosts.size() +
                                static_cast<std::size_t>(state.RowCount) * state.ColumnCount) *
                                   sizeof(float);
}

}  // namespace simpleks
