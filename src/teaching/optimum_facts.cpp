#include "teaching/optimum_facts.h"

#include "solver/iteration.h"
#include "solver/report.h"

namespace simpleks {
namespace {

// Keeps the tightest of the limits `limit` on the side given by `upper`.
void Tighten(StepRange& range, bool upper, const Rational& limit, int at) {
  if (upper) {
    if (!range.high || limit < *range.high) range.high = limit, range.high_at = at;
  } else {
    if (!range.low || limit > *range.low) range.low = limit, range.low_at = at;
  }
}

class FactFinder {
 public:
  FactFinder(const ExactTask& task, const BasisSolution& solution, Sense sense)
      : task_(task),
        start_(task.Start()),
        relations_(task.Start().Relations),
        solution_(&solution),
        maximum_(sense == Sense::Max),
        m_(start_.RowCount),
        columns_(start_.ColumnCount),
        n_(task.decision_variables) {
    facts_.rows = m_;
    facts_.columns = columns_;
    facts_.decisions = n_;
    facts_.basis = solution.basis.Basis();
  }

  std::variant<OptimumFacts, std::string> Find() {
    if (static_cast<int>(facts_.basis.size()) != m_ || static_cast<int>(relations_.size()) != m_ ||
        n_ <= 0)
      return std::string("zadatak se ne moze procitati.");
    if (std::optional<std::string> why = UseSurplusColumns()) return *why;
    std::optional<BasisSolution> swapped;
    if (facts_.basis != solution_->basis.Basis()) {
      swapped = SolveFinalBasis(task_.scaled, facts_.basis);
      if (!swapped) return std::string("bazna matrica nije regularna.");
      solution_ = &*swapped;
    }
    ReadSolution();
    if (!Optimal())
      return std::string("baza prikazanog rjesenja nije optimalna bez vjestackih promjenljivih.");
    for (int i = 0; i < m_; ++i) facts_.slacks.push_back(RowSlack(i));
    facts_.basic_cost_steps.resize(n_);
    for (int r = 0; r < m_; ++r)
      if (facts_.basis[r] < n_) facts_.basic_cost_steps[facts_.basis[r]] = BasicCostSteps(r);
    for (int i = 0; i < m_; ++i) facts_.rhs_steps.push_back(RhsSteps(i));
    return std::move(facts_);
  }

 private:
  bool Artificial(int column) const { return MSign(CostOf(start_.Costs, column)) != 0; }

  // An artificial variable of a ">=" row left basic at 0 is the negative of
  // that row's surplus variable, which the extension numbers just before
  // it: the surplus column at 0 gives the same point and a basis of the
  // task itself. That of an "=" row has no such stand-in.
  std::optional<std::string> UseSurplusColumns() {
    for (std::uint8_t& column : facts_.basis) {
      if (!Artificial(column)) continue;
      int row = 0;
      while (row < m_ && sgn(start_.Matrix(row, column)) == 0) ++row;
      if (row < m_ && relations_[row] == RelationKind::GreaterEqual) {
        --column;
        continue;
      }
      return "vjestacka promjenljiva " + VariableName(column) +
             " ostala je u bazi s vrijednoscu 0, pa ova baza nije baza samog zadatka.";
    }
    return std::nullopt;
  }

  // Everything read from the basis solved: its values, the prices and the
  // reduced costs without the artificial columns' M (an artificial variable
  // at 0 costs nothing), and the inverse, column by column.
  void ReadSolution() {
    OptimumFacts& f = facts_;
    f.basic.assign(columns_, false);
    for (std::uint8_t column : f.basis) f.basic[column] = true;
    for (int j = 0; j < columns_; ++j)
      f.costs.push_back(Artificial(j) ? Rational(0) : CostOf(start_.Costs, j).real);
    f.values = solution_->values;
    f.prices.assign(m_, Rational(0));
    for (int i = 0; i < m_; ++i) f.prices[i] = solution_->prices[i].real;
    f.reduced.assign(columns_, Rational(0));
    for (int j = 0; j < columns_; ++j)
      if (!f.basic[j] && !Artificial(j)) f.reduced[j] = solution_->reduced_costs[j].real;
    inverse_.assign(m_, std::vector<Rational>(m_));
    for (int i = 0; i < m_; ++i) {
      std::vector<Rational> unit(m_, Rational(0));
      unit[i] = 1;
      const std::vector<Rational> column = solution_->basis.Solve(unit);
      for (int r = 0; r < m_; ++r) inverse_[r][i] = column[r];
    }
    f.optimum = 0;
    for (int r = 0; r < m_; ++r) f.optimum += f.costs[f.basis[r]] * f.values[r];
    f.decision_values.assign(n_, Rational(0));
    for (int r = 0; r < m_; ++r)
      if (f.basis[r] < n_) f.decision_values[f.basis[r]] = f.values[r];
  }

  // Feasible, and no column of the task itself would improve F.
  bool Optimal() const {
    for (const Rational& value : facts_.values)
      if (sgn(value) < 0) return false;
    for (int j = 0; j < columns_; ++j)
      if (maximum_ ? sgn(facts_.reduced[j]) > 0 : sgn(facts_.reduced[j]) < 0) return false;
    return true;
  }

  Rational RowSlack(int i) const {
    Rational lhs = 0;
    for (int j = 0; j < n_; ++j) lhs += start_.Matrix(i, j) * facts_.decision_values[j];
    switch (relations_[i]) {
      case RelationKind::LessEqual: return start_.Rhs[i] - lhs;
      case RelationKind::GreaterEqual: return lhs - start_.Rhs[i];
      case RelationKind::Equal: break;
    }
    return 0;
  }

  Rational InverseTimesColumn(int r, int column) const {
    Rational sum = 0;
    for (int i = 0; i < m_; ++i)
      if (sgn(inverse_[r][i]) != 0 && sgn(start_.Matrix(i, column)) != 0)
        sum += inverse_[r][i] * start_.Matrix(i, column);
    return sum;
  }

  // The range of the cost of the basic column in row r: every nonbasic
  // reduced cost d_k moves by -delta times the tableau entry of row r, and
  // must keep its sign.
  StepRange BasicCostSteps(int r) const {
    StepRange steps;
    for (int k = 0; k < columns_; ++k) {
      if (facts_.basic[k] || Artificial(k)) continue;
      const Rational entry = InverseTimesColumn(r, k);
      if (sgn(entry) == 0) continue;
      const Rational limit = facts_.reduced[k] / entry;
      // Maximum: d_k - delta * entry <= 0; minimum: >= 0.
      const bool upper = (sgn(entry) < 0) == maximum_;
      Tighten(steps, upper, limit, k);
    }
    return steps;
  }

  // The basic values move by delta times column i of the inverse and must
  // stay at or above 0.
  StepRange RhsSteps(int i) const {
    StepRange steps;
    for (int r = 0; r < m_; ++r) {
      const Rational& entry = inverse_[r][i];
      if (sgn(entry) == 0) continue;
      Tighten(steps, sgn(entry) < 0, -facts_.values[r] / entry, r);
    }
    return steps;
  }

  const ExactTask& task_;
  const ExactState& start_;
  const std::vector<RelationKind>& relations_;
  const BasisSolution* solution_;  // of facts_.basis
  const bool maximum_;
  const int m_, columns_, n_;
  RationalMatrix inverse_;
  OptimumFacts facts_;
};

}  // namespace

std::variant<OptimumFacts, std::string> OptimumFactsOf(const ExactTask& task,
                                                       const BasisSolution& solution, Sense sense) {
  return FactFinder(task, solution, sense).Find();
}

}  // namespace simpleks
