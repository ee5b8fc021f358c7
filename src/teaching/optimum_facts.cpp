#include "teaching/optimum_facts.h"

#include "solver/iteration.h"
#include "solver/report.h"
#include "teaching/optimal_face.h"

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
    facts_.report_basis = facts_.basis;
    std::optional<BasisSolution> reached;
    if (std::optional<std::string> why = ReachTaskBasis(reached)) return *why;
    if (reached) solution_ = &*reached;
    ReadSolution();
    if (!Optimal())
      return std::string("baza prikazanog rjesenja nije optimalna bez vjestackih promjenljivih.");
    for (int i = 0; i < m_; ++i) facts_.slacks.push_back(RowSlack(i));
    facts_.basic_cost_steps.resize(n_);
    for (int r = 0; r < m_; ++r)
      if (facts_.basis[r] < n_) facts_.basic_cost_steps[facts_.basis[r]] = BasicCostSteps(r);
    for (int i = 0; i < m_; ++i) facts_.rhs_steps.push_back(RhsSteps(i));
    facts_.several_optima = HasSecondOptimalPoint(TableauOfBasis(start_, *solution_));
    return std::move(facts_);
  }

 private:
  bool Artificial(int column) const { return MSign(CostOf(start_.Costs, column)) != 0; }

  // An artificial variable left basic at 0 stands at a point of the task
  // itself: it is driven out, and primal passes at the same point follow
  // until the basis is optimal (drive_out.h). Fills `reached` with the
  // basis so found, when it is not the report's.
  std::optional<std::string> ReachTaskBasis(std::optional<BasisSolution>& reached) {
    bool any = false;
    for (std::uint8_t column : facts_.basis) any = any || Artificial(column);
    if (!any) return std::nullopt;
    ExactState tableau = TableauOfBasis(start_, *solution_);
    int passes = 0;
    const TaskBasisResult result =
        ReachOptimalTaskBasis(tableau, maximum_ ? Sense::Max : Sense::Min,
                              ArtificialColumns(tableau), [&](const ExactPassRecord& record) {
                                if (record.leaving >= 0) ++passes;
                              });
    if (!result.drive_out.positive_rows.empty())
      return std::string("vjestacka promjenljiva je ostala u bazi s vrijednoscu vecom od 0.");
    if (result.end != IterationEnd::Optimal)
      return std::string("baza samog zadatka u istoj tacki nije nadjena.");
    facts_.swaps = result.drive_out.swaps;
    facts_.redundant_rows = result.drive_out.redundant_rows;
    facts_.later_passes = passes;
    facts_.basis = tableau.Basis;
    if (facts_.basis == facts_.report_basis) return std::nullopt;
    reached = SolveFinalBasis(task_.scaled, facts_.basis);
    if (!reached) return std::string("bazna matrica nije regularna.");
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
  // An artificial variable left in a redundant row must stay at 0: a right-
  // hand side that moves it allows no step at all.
  StepRange RhsSteps(int i) const {
    StepRange steps;
    for (int r = 0; r < m_; ++r) {
      const Rational& entry = inverse_[r][i];
      if (sgn(entry) == 0) continue;
      if (Artificial(facts_.basis[r])) {
        Tighten(steps, false, Rational(0), r);
        Tighten(steps, true, Rational(0), r);
        continue;
      }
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
