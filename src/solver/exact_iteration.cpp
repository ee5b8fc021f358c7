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

#include "solver/exact_pivot.h"
#include "solver/iteration.h"
#include "solver/iteration_rules.h"
#include "solver/messages.h"
#include "solver/run_control.h"

namespace simpleks {

int MSign(const BigMValue& cost) { return sgn(cost.m); }

namespace {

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
// long numbers. It is reduced only when a pass record shows it.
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
  std::vector<bool> barred;  // columns that may not enter; empty: none

  bool Barred(int j) const { return !barred.empty() && barred[j]; }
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

void PivotFractionFree(FractionFreeTableau& t) {
  const int r = t.LeavingRow;
  const int e = t.EnteringColumn;
  const mpz_class p = t.Matrix(r, e);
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

// Shows the fraction-free passes as rational tableaux: the records' numbers
// are the true rationals, and a pass's tableau is written out as rationals
// only when the record's reader asks for it.
class RationalView {
 public:
  using Record = ExactPassRecord;

  RationalView(const ExactPassFunction& on_pass, const ExactState& start)
      : on_pass_(on_pass),
        snapshot_(start),
        costs_(std::make_shared<const ExactState>(CostsOf(start))) {}

  bool Watching() const { return static_cast<bool>(on_pass_); }
  Rational ShownPivot(const FractionFreeTableau& t, const mpz_class& p) const {
    return Fraction(p * t.row_scale[t.LeavingRow], t.det * t.column_scale[t.EnteringColumn]);
  }
  void Hand(Record& record, const FractionFreeTableau& t) {
    record.tableau_ = [this, &t]() -> const ExactState& { return Snapshot(t); };
    record.keep_ = [this, &t] {
      std::shared_ptr<const FractionFreeTableau> kept = rules::KeptCopy(kept_copies_, t);
      return KeptTableau<ExactState>{[kept, costs = costs_] {
                                       ExactState state = *costs;
                                       ToRationals(*kept, state);
                                       return state;
                                     },
                                     HeldBytes(t)};
    };
    on_pass_(record);
  }

 private:
  // The start without its tableau: what a kept tableau is written out with.
  static ExactState CostsOf(const ExactState& start) {
    ExactState costs;
    costs.Costs = start.Costs;
    costs.ExtraCosts = start.ExtraCosts;
    costs.Relations = start.Relations;
    costs.ColumnNumbers = start.ColumnNumbers;
    costs.PhaseOneArtificial = start.PhaseOneArtificial;
    return costs;
  }

  // The rational tableau; its cells are made afresh only after a pivot.
  const ExactState& Snapshot(const FractionFreeTableau& t) {
    if (t.pivots != converted_pivots_) {
      ToRationals(t, snapshot_);
      converted_pivots_ = t.pivots;
    }
    CopyPassPosition(t, snapshot_);
    return snapshot_;
  }

  const ExactPassFunction& on_pass_;
  ExactState snapshot_;
  std::shared_ptr<const ExactState> costs_;
  int converted_pivots_ = 0;
  std::vector<std::shared_ptr<FractionFreeTableau>> kept_copies_;
};

void ChooseEntering(FractionFreeTableau& t, Sense sense, PassRule rule, RationalView&,
                    ExactPassRecord* record) {
  t.BestDelta = BigMValue();
  // A barred column is compared as 0, which never improves, and not shown.
  rules::SelectEnteringColumn(
      t, sense, rule, [&](int j) { return t.Barred(j) ? BigMValue() : t.ReducedCost(j); },
      [record, &t](int j, const BigMValue& d) {
        if (record && !t.Barred(j)) record->reduced_costs.push_back({j, d});
      });
}

void PivotTableau(FractionFreeTableau& t, RationalView&) { PivotFractionFree(t); }

bool ChooseLeaving(FractionFreeTableau& t, PassRule rule, RationalView&, ExactPassRecord* record) {
  // Rhs[i] / Matrix(i, e) is the true ratio times L_b / L_e for every row.
  return rules::SelectLeavingRow(
      t, rule,
      [](const mpz_class& rhs, const mpz_class& entry) {
        return UnreducedRatio{rhs, entry};
      },
      [record](int i, RowSkip why) {
        if (record) record->rows.push_back({i, std::nullopt, why});
      },
      [record, &t](int i, const UnreducedRatio& ratio) {
        if (record) record->rows.push_back({i, t.TrueRatio(ratio), RowSkip::EntryNotPositive});
      });
}

}  // namespace

IterationEnd Iterate(ExactState& state, Sense sense, const ExactPassFunction& on_pass) {
  return IterateBarring(state, sense, {}, on_pass);
}

IterationEnd IterateBarring(ExactState& state, Sense sense, const std::vector<bool>& barred,
                            const ExactPassFunction& on_pass) {
  FractionFreeTableau t = FromRationals(state);
  t.barred = barred;
  RationalView view(on_pass, state);
  const IterationEnd end = rules::RunPasses(t, sense, view, RunStage::Exact);
  ToRationals(t, state);
  return end;
}

}  // namespace simpleks
