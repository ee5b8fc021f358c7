#include "solver/iteration.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "solver/float_kernels.h"
#include "solver/iteration_rules.h"
#include "solver/messages.h"

namespace simpleks {
namespace {

// The cost of the basic variable of every row. A basic column without a cost
// entry costs nothing.
void BasicCosts(const SolverState& state, std::vector<float>& costs) {
  costs.assign(state.RowCount, 0.0f);
  for (int i = 0; i < state.RowCount; ++i) costs[i] = CostOf(state.Costs, state.Basis[i]);
}

bool IsNegativeZero(float value) { return std::bit_cast<std::uint32_t>(value) == 0x80000000u; }

// a / b (b not zero) stored as a float. The extended quotient rounded to
// float is the float quotient: a quotient of two floats rounded to 64 bits
// and then to 24 is rounded as if once, since 64 >= 2 * 24 + 2 (proof (2) in
// float_kernels.cpp).
float StoredQuotient(float a, float b) {
  const float quotient = a / b;
  if (!IsFinite(quotient)) [[unlikely]]
    ThrowFloatFault(quotient);
  return quotient;
}

// a - b stored as a float: the extended difference rounded to float is the
// float difference, by the same argument.
float StoredDifference(float a, float b) {
  const float difference = a - b;
  if (!IsFinite(difference)) [[unlikely]]
    ThrowFloatFault(difference);
  return difference;
}

// The sum of one column's entries times the basic costs, as the reduced cost
// takes it: rows in increasing order, rounded to float after each step.
float ColumnSum(const SolverState& state, const std::vector<float>& basic_costs, int j) {
  float sum = 0.0f;
  for (int i = 0; i < state.RowCount; ++i)
    sum = Store(static_cast<long double>(state.Matrix(i, j)) * basic_costs[i] + sum);
  return sum;
}

// The ColumnSum of every column at once, row by row, as the matrix is
// stored: each sum still takes the rows in increasing order and is rounded
// after each step, so its bits are those of ColumnSum, with two exceptions
// that the caller settles. A row whose basic cost is 0 adds only zeros and
// is skipped; that can change the sign of a zero sum. A sum that overflows
// is not stopped here: it stays infinite (the products are finite), and the
// caller throws when it reaches that column, as ColumnSum would have.
void ColumnSums(const SolverState& state, const std::vector<float>& basic_costs,
                std::vector<float>& sums) {
  sums.assign(state.ColumnCount, 0.0f);
  for (int i = 0; i < state.RowCount; ++i) {
    if (basic_costs[i] == 0) continue;
    AddRowTimesCost(sums, state.Matrix.Row(i), basic_costs[i]);
  }
}

// Column j's sum from ColumnSums, with the bits ColumnSum would give where
// they matter. Only the sign of a zero sum can differ from ColumnSum's, and
// Costs[j] - sum depends on that sign only when Costs[j] is a negative zero
// (+0 - (+0) and +0 - (-0) are both +0, and c - (+-0) is c): only then is
// the column summed again on its own.
float SettledColumnSum(const SolverState& state, const SolverState::PassBuffers& buffers, int j) {
  const float sum = buffers.sums[j];
  if (sum == 0.0f && IsNegativeZero(state.Costs[j]))
    return ColumnSum(state, buffers.basic_costs, j);
  return sum;
}

// The elimination of a row whose entry in the entering column, f, is a zero.
// Every product with f is a zero, and x - (+-0) is x for every x but a
// negative zero, which x - (+0) makes +0. So only the negative zeros of the
// row and of its right-hand side are worked out, as the full elimination
// would work them out; every other entry already holds its bits.
void EliminateRowWithZeroEntry(std::span<float> row, float& rhs, std::span<const float> pivot_row,
                               float pivot_rhs, float p, float f) {
  for (std::size_t j = 0; j < row.size(); ++j)
    if (IsNegativeZero(row[j])) row[j] = EliminatedCell(row[j], pivot_row[j], p, f);
  if (IsNegativeZero(rhs)) rhs = EliminatedCell(rhs, pivot_rhs, p, f);
}

}  // namespace

void ChooseEnteringColumn(SolverState& state, Sense sense, PassRule rule, FloatPassRecord* record) {
  state.BestDelta = 0.0f;
  SolverState::PassBuffers& buffers = state.Buffers;
  BasicCosts(state, buffers.basic_costs);
  ColumnSums(state, buffers.basic_costs, buffers.sums);
  rules::SelectEnteringColumn(
      state, sense, rule,
      [&](int j) { return StoredDifference(state.Costs[j], SettledColumnSum(state, buffers, j)); },
      [record](int j, float d) {
        if (record) record->reduced_costs.push_back({j, d});
      });
}

bool ChooseLeavingRow(SolverState& state, PassRule rule, FloatPassRecord* record) {
  return rules::SelectLeavingRow(
      state, rule, StoredQuotient,
      [record](int i, RowSkip why) {
        if (record) record->rows.push_back({i, std::nullopt, why});
      },
      [record](int i, float ratio) {
        if (record) record->rows.push_back({i, ratio, RowSkip::EntryNotPositive});
      });
}

void Pivot(SolverState& state) {
  const int r = state.LeavingRow;
  const int e = state.EnteringColumn;
  const float p = state.Matrix(r, e);
  std::span<float> pivot_row = state.Matrix.Row(r);
  // Quotient, then product, then difference: the order is part of the
  // result. The quotients are the same for every row, so they are worked
  // out once (float_kernels.h keeps every bit of that).
  PivotQuotients& quotients = state.Buffers.quotients;
  PrepareQuotients(pivot_row, p, quotients);
  const float pivot_rhs = state.Rhs[r];
  // An overflow is thrown once the pivot is done: the state it leaves is
  // discarded with the command, and every overflow has the same text.
  bool overflow = false;
  for (int i = 0; i < state.RowCount; ++i) {
    if (i == r) continue;
    std::span<float> row = state.Matrix.Row(i);
    const float f = row[e];
    if (f == 0) {
      EliminateRowWithZeroEntry(row, state.Rhs[i], pivot_row, pivot_rhs, p, f);
      continue;
    }
    overflow |= EliminateRow(row, pivot_row, quotients, f);
    state.Rhs[i] = EliminatedCell(state.Rhs[i], pivot_rhs, p, f);
    overflow |= !IsFinite(state.Rhs[i]);
  }
  overflow |= NormalisePivotRow(pivot_row, quotients);
  // (2) in float_kernels.cpp: the float quotient is the stored extended one.
  state.Rhs[r] = pivot_rhs / p;
  overflow |= !IsFinite(state.Rhs[r]);
  if (overflow) ThrowFloatFault(std::numeric_limits<float>::infinity());
}

namespace {

// Shows the 32-bit passes as they are: the record reads the state itself.
class FloatView {
 public:
  using Record = FloatPassRecord;

  explicit FloatView(const FloatPassFunction& on_pass) : on_pass_(on_pass) {}
  bool Watching() const { return static_cast<bool>(on_pass_); }
  float ShownPivot(const SolverState&, float pivot) const { return pivot; }
  void Hand(Record& record, const SolverState& state) {
    record.tableau_ = [&state]() -> const SolverState& { return state; };
    record.keep_ = [this, &state] {
      std::shared_ptr<const SolverState> kept = rules::KeptCopy(kept_copies_, state);
      return KeptTableau<SolverState>{[kept] { return *kept; }, HeldBytes(state)};
    };
    on_pass_(record);
  }

 private:
  const FloatPassFunction& on_pass_;
  std::vector<std::shared_ptr<SolverState>> kept_copies_;
};

void ChooseEntering(SolverState& state, Sense sense, PassRule rule, FloatView&,
                    FloatPassRecord* record) {
  ChooseEnteringColumn(state, sense, rule, record);
}
bool ChooseLeaving(SolverState& state, PassRule rule, FloatView&, FloatPassRecord* record) {
  return ChooseLeavingRow(state, rule, record);
}
void PivotTableau(SolverState& state, FloatView&) { Pivot(state); }

}  // namespace

IterationEnd Iterate(SolverState& state, Sense sense, const FloatPassFunction& on_pass) {
  FloatView view(on_pass);
  return rules::RunPasses(state, sense, view, RunStage::Float32);
}

const char* EndMessage(IterationEnd end) {
  switch (end) {
    case IterationEnd::Unbounded: return msg::kUnbounded;
    case IterationEnd::InfeasibleOrUnbounded: return msg::kInfeasibleOrUnbounded;
    case IterationEnd::PassLimit: return msg::kPassLimit.c_str();
    // The methods that end so say why in their own sentence (methods.h).
    case IterationEnd::Infeasible:
    case IterationEnd::NotDualFeasible:
    case IterationEnd::Optimal: break;
  }
  return nullptr;
}

int MSign(float cost) {
  if (static_cast<long double>(cost) > kMLimit) return 1;
  if (static_cast<long double>(cost) < -kMLimit) return -1;
  return 0;
}

}  // namespace simpleks
