// The exact arithmetic of a pass. The rules of the pass are those of
// iteration_rules.h, shared with the 32-bit method; only the numbers differ.
//
// Why the tableau is held fraction-free: rationals would have to find a
// greatest common divisor at every step of every cell, which costs more than
// the rest of the pivot together. Instead every cell is an integer over one
// denominator shared by the whole tableau (the determinant of the basis, as
// in Bareiss' elimination), and each pivot is two products, a difference and
// an exact division per cell. The values are the same rationals; only their
// representation differs, and every rule sees exactly the values a rational
// tableau would give it.
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "solver/iteration.h"
#include "solver/iteration_rules.h"
#include "solver/messages.h"
#include "solver/run_control.h"

namespace simpleks {

int MSign(const BigMValue& cost) { return sgn(cost.m); }

namespace {

Rational Fraction(const mpz_class& numerator, const mpz_class& denominator) {
  Rational value(numerator, denominator);
  value.canonicalize();
  return value;
}

// out = a * b / (c * d), in place: no temporaries once `out` has its room.
void SetFraction(Rational& out, const mpz_class& a, const mpz_class& b, const mpz_class& c,
                 const mpz_class& d) {
  mpq_ptr q = out.get_mpq_t();
  mpz_mul(mpq_numref(q), a.get_mpz_t(), b.get_mpz_t());
  mpz_mul(mpq_denref(q), c.get_mpz_t(), d.get_mpz_t());
  mpq_canonicalize(q);
}

mpz_class DenominatorLcm(const mpz_class& so_far, const Rational& value) {
  mpz_class lcm;
  mpz_lcm(lcm.get_mpz_t(), so_far.get_mpz_t(), value.get_den().get_mpz_t());
  return lcm;
}

// A ratio Rhs[i] / Matrix(i, e) left unreduced: the minimum-ratio rule only
// compares ratios, and two fractions with positive denominators compare by
// cross-multiplication without the gcds that reducing them would cost on
// long numbers. It is reduced only when an observer is shown it.
struct UnreducedRatio {
  mpz_class numerator;
  mpz_class denominator;  // a positive entry of the entering column

  Rational Reduced() const { return Fraction(numerator, denominator); }
};

inline int Compare(const UnreducedRatio& a, const UnreducedRatio& b) {
  return cmp(a.numerator * b.denominator, b.numerator * a.denominator);
}
inline bool operator<(const UnreducedRatio& a, const UnreducedRatio& b) {
  return Compare(a, b) < 0;
}
inline bool operator==(const UnreducedRatio& a, const UnreducedRatio& b) {
  return Compare(a, b) == 0;
}

// The tableau of an ExactState with every column j multiplied by its scale
// L_j (which clears the denominators of the column; 1 for a unit column)
// and the right-hand sides by L_b. Cell (i, j) of the rational tableau is
// Matrix(i, j) * L_k / (det * L_j), with k the basic column of row i;
// Rhs[i] stands for Rhs[i] * L_k / (det * L_b). The reduced costs are two
// more rows, their real and M parts: d_j = RealRow[j] / (det * S_real * L_j).
// Its ExtraCosts stay empty: the reduced costs are RealRow and MRow.
struct FractionFreeTableau : SimplexTableau<mpz_class, BigMValue> {
  using Ratio = UnreducedRatio;  // Rhs / entry, up to a factor common to every row

  std::vector<mpz_class> RealRow;
  std::vector<mpz_class> MRow;

  mpz_class det = 1;  // always positive
  int pivots = 0;
  std::vector<mpz_class> column_scale;
  std::vector<mpz_class> row_scale;  // the column scale of each row's variable
  mpz_class rhs_scale = 1;
  mpz_class real_scale = 1;
  mpz_class m_scale = 1;

  BigMValue ReducedCost(int j) const {
    return BigMValue(Fraction(RealRow[j], det * real_scale * column_scale[j]),
                     Fraction(MRow[j], det * m_scale * column_scale[j]));
  }
  // The true ratio of row i from the one the rule compares.
  Rational TrueRatio(const UnreducedRatio& ratio) const {
    return ratio.Reduced() * Fraction(column_scale[EnteringColumn], rhs_scale);
  }
};

// About what a copy of the tableau holds: its numbers' limbs.
std::size_t HeldBytes(const FractionFreeTableau& t) {
  std::size_t limbs = 0;
  auto add = [&](const mpz_class& number) {
    limbs += 2 + static_cast<std::size_t>(std::abs(number.get_mpz_t()->_mp_size));
  };
  for (int i = 0; i < t.RowCount; ++i) {
    for (const mpz_class& cell : t.Matrix.Row(i)) add(cell);
    add(t.Rhs[i]);
    add(t.row_scale[i]);
  }
  for (const auto* row : {&t.RealRow, &t.MRow, &t.column_scale})
    for (const mpz_class& number : *row) add(number);
  return sizeof(FractionFreeTableau) + limbs * sizeof(mp_limb_t);
}

// Copies where a pass stands (the basis, the entering column and its
// reduced cost, the leaving row, a failed pivot) to the rational tableau.
void CopyPassPosition(const FractionFreeTableau& from, ExactState& to) {
  to.Basis = from.Basis;
  to.EnteringColumn = from.EnteringColumn;
  to.LeavingRow = from.LeavingRow;
  to.BestDelta = from.BestDelta;
  to.PivotFailed = from.PivotFailed;
}

// c_j - sum over the rows of c_B(i) * a(i, j).
std::vector<BigMValue> ReducedCosts(const ExactState& state) {
  std::vector<BigMValue> reduced(state.ColumnCount);
  for (int j = 0; j < state.ColumnCount; ++j) {
    BigMValue& d = reduced[j];
    d = CostOf(state.Costs, j);
    for (int i = 0; i < state.RowCount; ++i) {
      const Rational& entry = state.Matrix(i, j);
      if (sgn(entry) == 0) continue;
      SubtractMultiple(d, CostOf(state.Costs, state.Basis[i]), entry);
    }
  }
  return reduced;
}

// From a tableau in rationals. Its basic columns must be unit columns, as
// every simplex tableau's are.
FractionFreeTableau FromRationals(const ExactState& state) {
  FractionFreeTableau t;
  t.RowCount = state.RowCount;
  t.ColumnCount = state.ColumnCount;
  t.Basis = state.Basis;
  t.Costs = state.Costs;
  t.EnteringColumn = state.EnteringColumn;
  t.LeavingRow = state.LeavingRow;
  t.column_scale.assign(t.ColumnCount, mpz_class(1));
  for (int j = 0; j < t.ColumnCount; ++j)
    for (int i = 0; i < t.RowCount; ++i)
      t.column_scale[j] = DenominatorLcm(t.column_scale[j], state.Matrix(i, j));
  for (const Rational& rhs : state.Rhs) t.rhs_scale = DenominatorLcm(t.rhs_scale, rhs);
  t.row_scale.assign(t.RowCount, mpz_class(1));
  for (int i = 0; i < t.RowCount; ++i)
    if (state.Basis[i] < t.ColumnCount) t.row_scale[i] = t.column_scale[state.Basis[i]];

  t.Matrix.Allocate(t.RowCount, t.ColumnCount);
  t.Rhs.resize(t.RowCount);
  for (int i = 0; i < t.RowCount; ++i) {
    for (int j = 0; j < t.ColumnCount; ++j) {
      const Rational scaled = state.Matrix(i, j) * t.column_scale[j] / t.row_scale[i];
      t.Matrix(i, j) = scaled.get_num();
    }
    const Rational scaled = state.Rhs[i] * t.rhs_scale / t.row_scale[i];
    t.Rhs[i] = scaled.get_num();
  }
  const std::vector<BigMValue> reduced = ReducedCosts(state);
  std::vector<Rational> real(t.ColumnCount), m(t.ColumnCount);
  for (int j = 0; j < t.ColumnCount; ++j) {
    real[j] = reduced[j].real * t.column_scale[j];
    m[j] = reduced[j].m * t.column_scale[j];
    t.real_scale = DenominatorLcm(t.real_scale, real[j]);
    t.m_scale = DenominatorLcm(t.m_scale, m[j]);
  }
  t.RealRow.resize(t.ColumnCount);
  t.MRow.resize(t.ColumnCount);
  for (int j = 0; j < t.ColumnCount; ++j) {
    t.RealRow[j] = Rational(real[j] * t.real_scale).get_num();
    t.MRow[j] = Rational(m[j] * t.m_scale).get_num();
  }
  return t;
}

// Back to rationals, into `state` (whose Costs stay).
void ToRationals(const FractionFreeTableau& t, ExactState& state) {
  if (state.RowCount != t.RowCount || state.ColumnCount != t.ColumnCount) {
    state.RowCount = t.RowCount;
    state.ColumnCount = t.ColumnCount;
    state.Matrix.Allocate(t.RowCount, t.ColumnCount);
  }
  state.Rhs.resize(t.RowCount);
  for (int i = 0; i < t.RowCount; ++i) {
    CheckRunGoesOn();
    for (int j = 0; j < t.ColumnCount; ++j)
      SetFraction(state.Matrix(i, j), t.Matrix(i, j), t.row_scale[i], t.det, t.column_scale[j]);
    SetFraction(state.Rhs[i], t.Rhs[i], t.row_scale[i], t.det, t.rhs_scale);
  }
  CopyPassPosition(t, state);
}

void ChooseEnteringColumn(FractionFreeTableau& t, Sense sense, PassRule rule,
                          BasicIterationObserver<FractionFreeTableau>* observer) {
  t.BestDelta = BigMValue();
  rules::SelectEnteringColumn(t, sense, rule, observer, [&](int j) { return t.ReducedCost(j); });
}

bool ChooseLeavingRow(FractionFreeTableau& t, PassRule rule,
                      BasicIterationObserver<FractionFreeTableau>* observer) {
  // Rhs[i] / Matrix(i, e) is the true ratio times L_b / L_e for every row.
  return rules::SelectLeavingRow(t, rule, observer,
                                 [](const mpz_class& rhs, const mpz_class& entry) {
                                   return UnreducedRatio{rhs, entry};
                                 });
}

// new = (p * cell - f * pivot_row_cell) / det, exactly. Where nothing is
// subtracted the cell is only scaled by p / det, and a zero stays zero:
// Klee-Minty's tableaux and every slack column are mostly zeros. The product
// goes to `scratch`, not onto the cell itself, which GMP would copy first.
void Eliminate(mpz_class& cell, const mpz_class& p, const mpz_class& f, const mpz_class& pivot_cell,
               const mpz_class& det, mpz_class& scratch) {
  const bool subtracts = sgn(f) != 0 && sgn(pivot_cell) != 0;
  if (!subtracts && (sgn(cell) == 0 || p == det)) return;
  mpz_mul(scratch.get_mpz_t(), cell.get_mpz_t(), p.get_mpz_t());
  if (subtracts) mpz_submul(scratch.get_mpz_t(), f.get_mpz_t(), pivot_cell.get_mpz_t());
  mpz_divexact(cell.get_mpz_t(), scratch.get_mpz_t(), det.get_mpz_t());
}

void Pivot(FractionFreeTableau& t, MessageSink& sink,
           BasicIterationObserver<FractionFreeTableau>* observer) {
  t.PivotFailed = false;
  const int r = t.LeavingRow;
  const int e = t.EnteringColumn;
  const mpz_class p = t.Matrix(r, e);
  if (!rules::PivotEntryUsable(t, p, sink)) return;
  if (observer) observer->PivotStarting(t, p);
  // Only a positive entry leaves, so the new determinant stays positive.
  std::span<const mpz_class> pivot_row = t.Matrix.Row(r);
  mpz_class scratch;
  for (int i = 0; i < t.RowCount; ++i) {
    if (i == r) continue;
    // The numbers of a long run grow long: a host may stop it between rows.
    CheckRunGoesOn();
    std::span<mpz_class> row = t.Matrix.Row(i);
    const mpz_class f = row[e];
    for (int j = 0; j < t.ColumnCount; ++j) Eliminate(row[j], p, f, pivot_row[j], t.det, scratch);
    Eliminate(t.Rhs[i], p, f, t.Rhs[r], t.det, scratch);
  }
  for (std::vector<mpz_class>* costs : {&t.RealRow, &t.MRow}) {
    const mpz_class f = (*costs)[e];
    for (int j = 0; j < t.ColumnCount; ++j)
      Eliminate((*costs)[j], p, f, pivot_row[j], t.det, scratch);
  }
  t.det = p;
  t.row_scale[r] = t.column_scale[e];
  ++t.pivots;
}

// Shows the fraction-free passes to an observer of rational tableaux.
class RationalView : public BasicIterationObserver<FractionFreeTableau> {
 public:
  RationalView(ExactIterationObserver& target, const ExactState& start)
      : target_(target),
        snapshot_(start),
        costs_(std::make_shared<const ExactState>(CostsOf(start))) {}

  TableauUse UseOfTableau(int pass) override {
    use_ = target_.UseOfTableau(pass);
    return use_;
  }
  // The fraction-free copy is written out as rationals only when the target
  // reads it.
  void KeepTableau(std::function<FractionFreeTableau()> tableau, std::size_t bytes) override {
    target_.KeepTableau(
        [tableau = std::move(tableau), costs = costs_] {
          ExactState state = *costs;
          ToRationals(tableau(), state);
          return state;
        },
        bytes);
  }
  void PassStarted(const FractionFreeTableau& t, int pass, PassRule rule) override {
    target_.PassStarted(Snapshot(t), pass, rule);
  }
  void ReducedCost(const FractionFreeTableau& t, int column, const BigMValue& d) override {
    target_.ReducedCost(Snapshot(t), column, d);
  }
  void EnteringChosen(const FractionFreeTableau& t) override {
    target_.EnteringChosen(Snapshot(t));
  }
  void RowSkipped(const FractionFreeTableau& t, int row, RowSkip why) override {
    target_.RowSkipped(Snapshot(t), row, why);
  }
  void RatioComputed(const FractionFreeTableau& t, int row, const UnreducedRatio& ratio) override {
    target_.RatioComputed(Snapshot(t), row, t.TrueRatio(ratio));
  }
  void LeavingChosen(const FractionFreeTableau& t) override { target_.LeavingChosen(Snapshot(t)); }
  void PivotStarting(const FractionFreeTableau& t, const mpz_class& p) override {
    const int r = t.LeavingRow;
    target_.PivotStarting(Snapshot(t),
                          Fraction(p * t.row_scale[r], t.det * t.column_scale[t.EnteringColumn]));
  }
  void Ended(const FractionFreeTableau& t, IterationEnd end) override {
    use_ = TableauUse::Read;
    target_.Ended(Snapshot(t), end);
  }

 private:
  // The start without its tableau: what a kept tableau is written out with.
  static ExactState CostsOf(const ExactState& start) {
    ExactState costs;
    costs.Costs = start.Costs;
    costs.ExtraCosts = start.ExtraCosts;
    costs.Relations = start.Relations;
    return costs;
  }

  // The rational tableau the observer would have seen; its cells are made
  // afresh only after a pivot, and only for a pass that reads them.
  const ExactState& Snapshot(const FractionFreeTableau& t) {
    if (use_ == TableauUse::Read && t.pivots != converted_pivots_) {
      ToRationals(t, snapshot_);
      converted_pivots_ = t.pivots;
    }
    CopyPassPosition(t, snapshot_);
    return snapshot_;
  }

  ExactIterationObserver& target_;
  ExactState snapshot_;
  std::shared_ptr<const ExactState> costs_;
  TableauUse use_ = TableauUse::Read;
  int converted_pivots_ = 0;
};

}  // namespace

IterationEnd Iterate(ExactState& state, Sense sense, MessageSink& sink,
                     ExactIterationObserver* observer) {
  FractionFreeTableau t = FromRationals(state);
  std::optional<RationalView> view;
  if (observer) view.emplace(*observer, state);
  const IterationEnd end =
      rules::RunPasses(t, sense, sink, view ? &*view : nullptr, RunStage::Exact);
  ToRationals(t, state);
  return end;
}

}  // namespace simpleks
