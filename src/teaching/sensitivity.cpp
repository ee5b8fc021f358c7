/*
 * Turns an optimal basis into the dual problem and a sensitivity analysis, as tables of exact
 * fractions with a sentence for each row. AnalyseResult chooses the task and turns away runs
 * without an optimum; AnalyseOptimum gets the numbers, or a reason for having none, from
 * OptimumFactsOf and passes them to Analysis. Analysis mostly words those facts: its Run fills the
 * tables in a fixed order, and two of them also append checks. AddDual needs the task alone, so a
 * refused analysis can still carry the dual.
 */
#include "teaching/sensitivity.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "solver/iteration.h"
#include "solver/report.h"
#include "teaching/analysis_texts.h"
#include "teaching/dual_problem.h"
#include "teaching/optimum_facts.h"
#include "teaching/step_texts.h"
#include "teaching/verdict.h"

namespace simpleks {
namespace {

constexpr const char* kNotGiven = "Analiza osjetljivosti se ne daje: ";
// Fills a table cell where a range has no end on that side, so no variable enters there and F has
// no value to show.
constexpr const char* kNoEnd = "-";

// Leaves `given` false with the reason as the sole note. It builds a fresh Sensitivity, so
// whatever a caller wants to keep beside the refusal, such as the dual, has to be added
// afterwards.
Sensitivity NotGiven(const std::string& why) {
  Sensitivity analysis;
  analysis.notes.push_back(kNotGiven + why);
  return analysis;
}

// "[2 (2.00000), 12 (12.00000)]".
std::string RangeText(const Bound& low, const Bound& high) {
  return "[" + BoundText(low, false) + ", " + BoundText(high, true) + "]";
}

// The analysis of one optimal basis, worded from its facts.
class Analysis {
 public:
  // The worked numbers in this class come from one task: max 3*x1 + 2*x2 with x1 + x2 <= 4 and x1
  // + 3*x2 <= 6. Its optimum is x1=4, x2=0, F=12, with prices y=(3, 0) and slacks (0, 2); the
  // basis is x1 and the slack of the second row.
  Analysis(const ExactTask& task, const OptimumFacts& facts, Sense sense,
           const std::vector<std::string>& constraints)
      : start_(task.Start()),
        relations_(task.Start().Relations),
        facts_(facts),
        basis_(facts.basis),
        basic_(facts.basic),
        values_(facts.values),
        prices_(facts.prices),
        reduced_(facts.reduced),
        optimum_(facts.optimum),
        sense_(sense),
        constraints_(constraints),
        m_(facts.rows),
        columns_(facts.columns),
        n_(facts.decisions) {}

  // The tables must be pushed in the order of AnalysisTableIndex, because readers find them by
  // position. The notes on the reached basis are assigned first and Notes appends to them; the
  // other way round, the assignment would erase what Notes wrote. DualSolution runs before
  // ReducedCosts, which also fixes the order of the checks.
  void Run(Sensitivity& analysis) const {
    analysis.given = true;
    analysis.notes = ReachedBasisNotes(facts_);
    Notes(analysis);
    analysis.tables.push_back(DualSolution(analysis));
    analysis.tables.push_back(TableauDual());
    analysis.tables.push_back(ReducedCosts(analysis));
    analysis.tables.push_back(AddedReducedCosts());
    analysis.tables.push_back(CostRanges());
    analysis.tables.push_back(RhsRanges());
  }

 private:
  // An artificial column is recognised by the M part of its starting cost, not by its position, so
  // this holds wherever such columns stand in the tableau.
  bool Artificial(int column) const { return MSign(CostOf(start_.Costs, column)) != 0; }
  const Rational& Cost(int column) const { return facts_.costs[column]; }
  bool Maximum() const { return sense_ == Sense::Max; }
  bool Redundant(int i) const {
    return std::find(facts_.redundant_rows.begin(), facts_.redundant_rows.end(), i) !=
           facts_.redundant_rows.end();
  }

  // The nonbasic columns of the task itself, in order.
  std::vector<int> NonbasicColumns() const {
    std::vector<int> columns;
    for (int j = 0; j < columns_; ++j)
      if (!basic_[j] && !Artificial(j)) columns.push_back(j);
    return columns;
  }

  void Notes(Sensitivity& analysis) const {
    // A basic variable at 0 marks a degenerate optimum. Artificial ones are left out: one kept at
    // 0 in a redundant row belongs to no variable of the task and is explained by the notes on the
    // reached basis.
    std::vector<std::string> zero_basic;
    for (int r = 0; r < m_; ++r)
      if (sgn(values_[r]) == 0 && !Artificial(basis_[r]))
        zero_basic.push_back(VariableName(basis_[r]));
    if (!zero_basic.empty())
      analysis.notes.push_back(
          DegenerateRemark(zero_basic) +
          " Cijene u sjeni tada mogu zavisiti od izbora baze; date su za ovu bazu.");
    std::vector<std::string> zero_reduced;
    // A nonbasic column with reduced cost 0 can enter without changing F, but at a degenerate
    // vertex that step may have length 0 and lead to no other point. The wording therefore also
    // depends on several_optima.
    for (int j : NonbasicColumns())
      if (sgn(reduced_[j]) == 0) zero_reduced.push_back(VariableName(j));
    if (!zero_reduced.empty())
      analysis.notes.push_back(SeveralOptimaRemark(zero_reduced, facts_.several_optima));
  }

  std::string ConstraintName(int i) const {
    std::string name = "Ogranicenje " + std::to_string(i + 1);
    // The typed lines may be fewer than the rows; a row without one is named by its number alone.
    if (i < static_cast<int>(constraints_.size())) name += " (" + constraints_[i] + ")";
    return name;
  }

  // The range of bi, as values of bi.
  void RhsBounds(int i, Bound& low, Bound& high) const {
    // The facts hold distances from the present bi, so the ends are shifted by it: b1=4 with steps
    // -4 and +2 gives the range 0 to 6. A missing step leaves its Bound empty, which means no
    // limit on that side.
    const StepRange& steps = facts_.rhs_steps[i];
    if (steps.low) low = start_.Rhs[i] + *steps.low;
    if (steps.high) high = start_.Rhs[i] + *steps.high;
  }

  // What a change of bi does to F, true at every edge of its range: per
  // unit within the range, for one direction only at an end of it.
  std::string PriceEffect(int i) const {
    const std::string b = "b" + std::to_string(i + 1), y = "y" + std::to_string(i + 1);
    Bound low, high;
    RhsBounds(i, low, high);
    const Rational& rhs = start_.Rhs[i];
    // This has to be tested before the ends below. A range of a single point also has its upper
    // end at bi, and would otherwise be described as valid for a decrease that the basis does not
    // allow.
    if (low && high && *low == *high)
      return b + " se ne moze mijenjati sama a da ova baza ostane dopustiva, pa cijena u sjeni " +
             y + " ne kaze kako bi se F tada promijenila.";
    const bool zero = sgn(prices_[i]) == 0;
    std::string text =
        zero ? "promjena " + b + " u opsegu " + RangeText(low, high) + " ne mijenja F"
             : "F se mijenja za " + y + "=" + ValueText(prices_[i]) + " po jedinici promjene " + b +
                   ", dok je " + b + " u opsegu " + RangeText(low, high);
    const char* beyond = ", a van opsega ova baza nije dopustiva pa se F moze mijenjati drugacije";
    // When bi sits on an end, the price holds in one direction only. With b1=6 in the example task
    // the second slack is 0 and the upper end is also 6, so y1=3 holds for lowering b1 but not for
    // raising it.
    if (high && *high == rhs) {
      text +=
          "; " + b + " je na gornjoj granici opsega, pa to vazi samo za smanjenje " + b + beyond;
    } else if (low && *low == rhs) {
      text += "; " + b + " je na donjoj granici opsega, pa to vazi samo za povecanje " + b + beyond;
    }
    return text + ".";
  }

  AnalysisTable DualSolution(Sensitivity& analysis) const {
    AnalysisTable table{
        "Dualno rjesenje (cijene u sjeni) i komplementarna labavost",
        {"Ogranicenje", "Dualna promjenljiva", "Cijena u sjeni", "Labavost", "Labavost * cijena"},
        {},
        {}};
    // Sums bi*yi to set against the optimum: 4*3 + 6*0 = 12 in the example. The numbers are exact
    // fractions, so the equality test below needs no tolerance.
    Rational dual_value = 0;
    std::vector<std::string> not_slack;
    for (int i = 0; i < m_; ++i) {
      const std::string y = "y" + std::to_string(i + 1);
      const Rational& slack = facts_.slacks[i];
      const Rational product = slack * prices_[i];
      dual_value += start_.Rhs[i] * prices_[i];
      // The product is computed rather than assumed to be 0, so the check reports what the numbers
      // show. In the example both are 0: 0*3 for the first row and 2*0 for the second.
      if (sgn(product) != 0) not_slack.push_back(std::to_string(i + 1));
      table.rows.push_back(
          {i < static_cast<int>(constraints_.size()) ? constraints_[i] : std::to_string(i + 1), y,
           ValueText(prices_[i]), ValueText(slack), ValueText(product)});
      std::string sentence = ConstraintName(i);
      // The order of the cases matters. A redundant row also has price 0, and without this first
      // case it could be worded as an ordinary active constraint. After it, a nonzero slack means
      // inactive, and the last two cases split the active rows by whether the price is 0.
      if (Redundant(i)) {
        sentence += " je suvisno: njegova dualna promjenljiva " + y + " je 0.";
      } else if (sgn(slack) != 0) {
        sentence += " nije aktivno (labavost " + ValueText(slack) + "): cijena u sjeni " + y +
                    " je 0, pa mala promjena desne strane ne mijenja F.";
      } else if (sgn(prices_[i]) == 0) {
        sentence += " je aktivno, ali mu je cijena u sjeni " + y + " jednaka 0: " + PriceEffect(i);
      } else {
        sentence += " je aktivno (labavost 0): " + PriceEffect(i);
      }
      table.sentences.push_back(sentence);
    }
    analysis.checks.push_back("Jaka dualnost: G(y)=" + ValueText(dual_value) +
                              (dual_value == optimum_ ? " jednako je " : " nije jednako ") +
                              "optimumu F=" + ValueText(optimum_) + ".");
    analysis.checks.push_back(not_slack.empty()
                                  ? "Komplementarna labavost: u svakom ogranicenju proizvod "
                                    "labavosti i cijene u sjeni je 0."
                                  : "Komplementarna labavost ne vazi u ogranicenjima " +
                                        Join(not_slack) + ".");
    return table;
  }

  // zj = y Aj, the row of the final tableau the textbook reads y from.
  Rational Z(int column) const {
    // Multiplies the prices by the column of the starting matrix, which gives the same zj as the
    // final tableau without needing that tableau. For x2 in the example, 3*1 + 0*3 = 3. Zero
    // entries are skipped to spare fraction arithmetic.
    Rational z = 0;
    for (int i = 0; i < m_; ++i)
      if (sgn(start_.Matrix(i, column)) != 0) z += prices_[i] * start_.Matrix(i, column);
    return z;
  }

  AnalysisTable TableauDual() const {
    AnalysisTable table{"Dualno rjesenje iz zavrsne simpleks tabele",
                        {"Ogranicenje", "Kolona", "zj", "Dualna promjenljiva"},
                        {},
                        {}};
    for (int i = 0; i < m_; ++i) {
      // The column added for row i has a single nonzero entry there, so its zj is yi up to sign. A
      // surplus column holds -1, so a price of 3 appears as zj=-3 and at.sign turns it back into
      // 3.
      const DualColumn at = DualColumnOf(relations_, n_, i);
      const Rational z = Z(at.column);
      table.rows.push_back({std::to_string(i + 1), VariableName(at.column), ValueText(z),
                            "y" + std::to_string(i + 1) + "=" + ValueText(at.sign * z)});
      table.sentences.push_back(DualReadSentence(i, relations_[i], at, ValueText(at.sign * z)));
    }
    return table;
  }

  AnalysisTable ReducedCosts(Sensitivity& analysis) const {
    AnalysisTable table{
        "Redukovani troskovi promjenljivih odlucivanja",
        {"Promjenljiva", "U bazi", "Redukovani trosak (cj-zj)", "Vrijednost", "xj * (cj-zj)"},
        {},
        {}};
    std::vector<std::string> not_slack;
    for (int j = 0; j < n_; ++j) {
      const std::string name = VariableName(j);
      // decision_values is indexed by variable, unlike values_, which follows the rows of the
      // basis; the two must not be exchanged here.
      const Rational& x = facts_.decision_values[j];
      const Rational product = x * reduced_[j];
      if (sgn(product) != 0) not_slack.push_back(name);
      table.rows.push_back({name, basic_[j] ? "da" : "ne", ValueText(reduced_[j]), ValueText(x),
                            ValueText(product)});
      // Basic variables come first because their reduced cost is 0 as well; tested later, they
      // would be described as able to enter a basis they are already in.
      if (basic_[j]) {
        table.sentences.push_back(name + " je bazna promjenljiva: njen redukovani trosak je 0.");
      } else if (sgn(reduced_[j]) == 0) {
        table.sentences.push_back(name +
                                  " nije bazna, a redukovani trosak joj je 0: moze uci u "
                                  "bazu bez promjene F.");
      } else {
        // The distance to entering is the size of the reduced cost, whichever its sign. For x2 it
        // is 2-3=-1, so c2 must rise by more than 1, above 3, before x2 enters; in a minimum the
        // coefficient has to fall instead.
        table.sentences.push_back(name + " nije bazna: koeficijent uz x" + std::to_string(j + 1) +
                                  " u F trebalo bi " + (Maximum() ? "povecati" : "smanjiti") +
                                  " za vise od " + ValueText(abs(reduced_[j])) + " da bi " + name +
                                  " usla u bazu.");
      }
    }
    analysis.checks.push_back(
        not_slack.empty()
            ? "Komplementarna labavost za promjenljive: za svaku promjenljivu odlucivanja "
              "xj * (cj-zj) = 0 (bazna ima redukovani trosak 0, nebazna vrijednost 0)."
            : "Komplementarna labavost ne vazi za promjenljive " + Join(not_slack) + ".");
    return table;
  }

  AnalysisTable AddedReducedCosts() const {
    AnalysisTable table{"Redukovani troskovi dopunskih promjenljivih",
                        {"Promjenljiva", "Ogranicenje", "U bazi", "Redukovani trosak (cj-zj)"},
                        {},
                        {}};
    for (int i = 0; i < m_; ++i) {
      // An equality has no slack or surplus variable, so it gets no line. The table can thus have
      // fewer rows than the task has constraints, and each line carries its constraint's own
      // number.
      if (relations_[i] == RelationKind::Equal) continue;
      const int j = DualColumnOf(relations_, n_, i).column;
      const std::string name = VariableName(j);
      const std::string row =
          std::to_string(i + 1) + (relations_[i] == RelationKind::LessEqual ? " (<=)" : " (>=)");
      table.rows.push_back({name, row, basic_[j] ? "da" : "ne", ValueText(reduced_[j])});
      std::string sentence = name + " je dopunska promjenljiva ogranicenja " + row + ": ";
      if (basic_[j]) {
        sentence += "bazna, redukovani trosak 0.";
      } else {
        // The reduced cost keeps its sign because it is the change of F for each unit of this
        // variable. In the example the first slack has 0-3=-3: raising it to 1 leaves x1=3 and F=9
        // instead of 12.
        sentence += "nebazna, redukovani trosak " + ValueText(reduced_[j]) +
                    " (po jedinici porasta " + name + ", dok ga ostala ogranicenja dopustaju, " +
                    (sgn(reduced_[j]) == 0 ? "F se ne mijenja)." : "F se mijenja za toliko).");
      }
      table.sentences.push_back(sentence);
    }
    return table;
  }

  AnalysisTable CostRanges() const {
    AnalysisTable table{
        "Opsezi optimalnosti koeficijenata funkcije cilja",
        {"Koeficijent", "Sada", "Najmanje", "Najvise", "Na donjoj granici", "Na gornjoj granici"},
        {},
        {}};
    for (int j = 0; j < n_; ++j) {
      const std::string c = "c" + std::to_string(j + 1);
      const Rational& cost = Cost(j);
      Bound low, high;
      std::string low_end = kNoEnd, high_end = kNoEnd;
      std::string sentence;
      if (!basic_[j]) {
        // Only its own reduced cost moves, one for one with the coefficient.
        const Rational end = cost - reduced_[j];
        const std::string enters = "ulazi " + VariableName(j);
        // The coefficient may move until cj-zj reaches 0, that is until it equals zj. A maximum
        // needs cj-zj <= 0, so only the upper end exists: 2-(-1)=3 for c2. A minimum needs the
        // opposite sign and has only a lower end.
        if (Maximum()) {
          high = end, high_end = enters;
        } else {
          low = end, low_end = enters;
        }
        sentence = VariableName(j) + " nije bazna: dok je " + RangePhrase(c, low, high) +
                   ", ostaje izvan baze i rjesenje se ne mijenja; " +
                   (Maximum() ? "iznad" : "ispod") + " te granice " + VariableName(j) +
                   " ulazi u bazu.";
      } else {
        // Finds the row of xj, since values_ is ordered by row. The search has no bound of its
        // own: it relies on basic_ and basis_ describing the same basis.
        int r = 0;
        while (basis_[r] != j) ++r;
        const StepRange& steps = facts_.basic_cost_steps[j];
        // Changing a basic coefficient moves the reduced costs of nonbasic columns, and an end is
        // where the first of them reaches 0. For c1=3 the lower step is -1, so below 2 the
        // variable x2 enters. low_at and high_at are read only when their end exists.
        if (steps.low) low = cost + *steps.low, low_end = "ulazi " + VariableName(steps.low_at);
        if (steps.high)
          high = cost + *steps.high, high_end = "ulazi " + VariableName(steps.high_at);
        sentence = WhileInRange(c, low, high) +
                   ", trenutna baza ostaje optimalna: vrijednosti promjenljivih se ne mijenjaju, "
                   "a F se mijenja za " +
                   VariableName(j) + "=" + ValueText(values_[r]) + " po jedinici promjene " + c +
                   ".";
        if (low || high) {
          sentence += " Van opsega u bazu ulazi ";
          if (low) sentence += VariableName(steps.low_at) + " (ispod donje granice)";
          if (low && high) sentence += " ili ";
          if (high) sentence += VariableName(steps.high_at) + " (iznad gornje granice)";
          sentence += ".";
        }
      }
      table.rows.push_back(
          {c, ValueText(cost), BoundText(low, false), BoundText(high, true), low_end, high_end});
      table.sentences.push_back(sentence);
    }
    return table;
  }

  AnalysisTable RhsRanges() const {
    AnalysisTable table{"Opsezi dopustivosti desnih strana",
                        {"Desna strana", "Sada", "Najmanje", "Najvise", "F na donjoj granici",
                         "F na gornjoj granici"},
                        {},
                        {}};
    for (int i = 0; i < m_; ++i) {
      const std::string b = "b" + std::to_string(i + 1);
      const std::string y = "y" + std::to_string(i + 1);
      const StepRange& steps = facts_.rhs_steps[i];
      Bound low, high;
      RhsBounds(i, low, high);
      // Within the range the price is constant, so F at an end is the optimum plus price times
      // step: for b1 it is 12+3*2=18 at the upper end and 12+3*(-4)=0 at the lower.
      auto value_at = [&](const Bound& step) {
        return step ? ValueText(optimum_ + prices_[i] * *step) : std::string(kNoEnd);
      };
      table.rows.push_back({b, ValueText(start_.Rhs[i]), BoundText(low, false),
                            BoundText(high, true), value_at(steps.low), value_at(steps.high)});
      std::string sentence = WhileInRange(b, low, high) +
                             ", trenutna baza ostaje dopustiva i cijena u sjeni " + y + "=" +
                             ValueText(prices_[i]) + " vazi: " + PriceEffect(i);
      // A missing lower end counts as reaching below 0. A lower end of exactly 0 does not, so b1
      // with its range 0 to 6 gets no remark.
      if (!low || sgn(*low) < 0)
        sentence += " Opseg seze ispod 0, a program prima samo nenegativne desne strane.";
      table.sentences.push_back(sentence);
    }
    return table;
  }

  // The members are references into the task, the facts and the typed lines, so all three must
  // outlive the object. AnalyseOptimum uses it as a temporary while they are still in scope.
  const ExactState& start_;
  const std::vector<RelationKind>& relations_;
  const OptimumFacts& facts_;
  const std::vector<std::uint8_t>& basis_;
  const std::vector<bool>& basic_;
  const std::vector<Rational>& values_;   // by row of the basis
  const std::vector<Rational>& prices_;   // y, by constraint
  const std::vector<Rational>& reduced_;  // by column; 0 for basic and artificial ones
  const Rational& optimum_;
  const Sense sense_;
  const std::vector<std::string>& constraints_;
  const int m_, columns_, n_;
};

// Returns the end of the sentence that kNotGiven begins, or null for an optimum. AnalyseResult
// uses the null as its sign to go on with the analysis.
const char* WhyNoOptimum(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::NoFeasibleSolution:
      return "zadatak nema dopustivo rjesenje (vjestacka promjenljiva je ostala iznad 0), "
             "pa nema ni optimuma.";
    case SolveOutcome::Unbounded:
      return "funkcija cilja je neogranicena, pa nema optimuma (a dualni problem nema "
             "dopustivo rjesenje).";
    case SolveOutcome::InfeasibleOrUnbounded:
      return "zadatak nema dopustivo rjesenje ili je funkcija cilja neogranicena, pa nema "
             "optimuma.";
    case SolveOutcome::PassLimit:
      return "racunanje je prekinuto granicom broja iteracija, pa optimum nije utvrdjen.";
    case SolveOutcome::Stopped:
    case SolveOutcome::Fault: return "racunanje je prekinuto porukom, pa optimum nije utvrdjen.";
    case SolveOutcome::Optimum: break;
  }
  return nullptr;
}

// The dual problem, which every task that reads has.
void AddDual(Sensitivity& analysis, const ExactTask& task, Sense sense,
             const std::vector<std::string>& constraints) {
  const ExactState& start = task.Start();
  // Without a decision variable, or without one relation for each row, the dual fields stay empty.
  // An empty dual_problem is what tells later code to leave the dual out.
  if (task.decision_variables <= 0 || static_cast<int>(start.Relations.size()) != start.RowCount)
    return;
  analysis.dual_problem = DualProblemLines(start, task.decision_variables, sense);
  analysis.dual_construction = DualConstruction(start, task.decision_variables, sense, constraints);
}

}  // namespace

Sensitivity AnalyseOptimum(const ExactTask& task, const BasisSolution& solution, Sense sense,
                           const std::vector<std::string>& constraints) {
  // Holds either the facts or the reason there are none. It stays a local variable because
  // Analysis refers to the facts inside it while Run works.
  std::variant<OptimumFacts, std::string> facts = OptimumFactsOf(task, solution, sense);
  Sensitivity analysis;
  if (const std::string* why = std::get_if<std::string>(&facts)) {
    analysis = NotGiven(*why);
  } else {
    Analysis(task, std::get<OptimumFacts>(facts), sense, constraints).Run(analysis);
  }
  // Added after both branches, because the refusal replaces the whole Sensitivity and would
  // discard a dual written earlier.
  AddDual(analysis, task, sense, constraints);
  return analysis;
}

// Tests in order: the outcome, the task, then the exact basis. The outcome comes first so that a
// run without an optimum gets its own reason even when no task could be read.
Sensitivity AnalyseResult(const SolveResult& result, Sense sense,
                          const std::vector<std::string>& constraints, const SolverWindow* fields) {
  std::shared_ptr<const ExactTask> task = result.exact_task;
  // The run's own task is preferred; the fields are read only when it is missing. After a Fault
  // they are not read at all, so that result has a dual only if the run already carried a task.
  if (!task && fields && result.outcome != SolveOutcome::Fault) {
    if (std::optional<ExactTask> read = ReadExactTask(*fields))
      task = std::make_shared<const ExactTask>(std::move(*read));
  }
  if (const char* why = WhyNoOptimum(result.outcome)) {
    Sensitivity analysis = NotGiven(why);
    if (task) {
      AddDual(analysis, *task, sense, constraints);
      // The reasons why the dual has no optimum refer to the dual problem, so they are added only
      // when AddDual has actually written one.
      if (!analysis.dual_problem.empty())
        analysis.dual_notes =
            WhyDualHasNoOptimum(result.outcome, task->Start(), task->decision_variables, sense);
    }
    return analysis;
  }
  if (!task) return NotGiven("brojevi zadatka ne mogu se tacno procitati.");
  // The outcome is an optimum here, but without an exact solution of its basis there are no prices
  // or ranges to derive. The dual is still given, since it needs only the task.
  if (!result.exact_basis) {
    Sensitivity analysis = NotGiven("bazna matrica nije regularna.");
    AddDual(analysis, *task, sense, constraints);
    return analysis;
  }
  return AnalyseOptimum(*task, *result.exact_basis, sense, constraints);
}

}  // namespace simpleks
