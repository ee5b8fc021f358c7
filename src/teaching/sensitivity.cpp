#include "teaching/sensitivity.h"

#include <algorithm>
#include <optional>

#include "solver/iteration.h"
#include "solver/report.h"
#include "teaching/optimum_facts.h"
#include "teaching/verdict.h"

namespace simpleks {
namespace {

constexpr const char* kNotGiven = "Analiza osjetljivosti se ne daje: ";
constexpr const char* kNoEnd = "-";

// "7/3 (2.33333)": the exact value, then the decimals the report prints.
std::string ValueText(const Rational& value) {
  return FractionText(value) + " (" + TrimmedNumberText(value) + ")";
}

std::string BoundText(const Bound& bound, bool upper) {
  if (bound) return ValueText(*bound);
  return upper ? "+beskonacno" : "-beskonacno";
}

// A number of the task as the task writes it. The task's numbers are
// decimals, so their exact values end after finitely many decimals; any
// other value is written as a fraction.
std::string WrittenNumber(const Rational& value) {
  mpz_class rest = value.get_den();
  unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
  unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
  if (rest != 1) return FractionText(value);
  const unsigned long decimals = std::max(twos, fives);
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, decimals);
  const Rational scaled = abs(value) * scale;
  std::string digits = scaled.get_num().get_str();
  if (decimals > 0) {
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
  }
  return (sgn(value) < 0 ? "-" : "") + digits;
}

// "3y1-2y2+y3": the terms of a linear expression, a coefficient of 1
// written as the bare variable, zero terms left out.
std::string LinearText(const std::vector<Rational>& coefficients, const std::string& letter) {
  std::string text;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const Rational& c = coefficients[i];
    if (sgn(c) == 0) continue;
    if (sgn(c) < 0) {
      text += "-";
    } else if (!text.empty()) {
      text += "+";
    }
    const Rational magnitude = abs(c);
    if (magnitude != 1) text += WrittenNumber(magnitude);
    text += letter + std::to_string(i + 1);
  }
  return text.empty() ? "0" : text;
}

Sensitivity NotGiven(const std::string& why) {
  Sensitivity analysis;
  analysis.notes.push_back(kNotGiven + why);
  return analysis;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// "c1 izmedju 0 (0.00000) i 15/2 (7.50000)", "c2 najmanje 2 (2.00000)", ...
std::string RangePhrase(const std::string& name, const Bound& low, const Bound& high) {
  if (low && high) return name + " izmedju " + ValueText(*low) + " i " + ValueText(*high);
  if (low) return name + " najmanje " + ValueText(*low);
  if (high) return name + " najvise " + ValueText(*high);
  return name + " bilo koji broj";
}

// The analysis of one optimal basis, worded from its facts.
class Analysis {
 public:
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

  Sensitivity Run() const {
    Sensitivity analysis;
    analysis.given = true;
    Notes(analysis);
    analysis.dual_problem = DualProblem();
    analysis.tables.push_back(DualSolution(analysis));
    analysis.tables.push_back(ReducedCosts());
    analysis.tables.push_back(CostRanges());
    analysis.tables.push_back(RhsRanges());
    return analysis;
  }

 private:
  bool Artificial(int column) const { return MSign(CostOf(start_.Costs, column)) != 0; }
  const Rational& Cost(int column) const { return facts_.costs[column]; }
  bool Maximum() const { return sense_ == Sense::Max; }

  // The nonbasic columns of the task itself, in order.
  std::vector<int> NonbasicColumns() const {
    std::vector<int> columns;
    for (int j = 0; j < columns_; ++j)
      if (!basic_[j] && !Artificial(j)) columns.push_back(j);
    return columns;
  }

  void Notes(Sensitivity& analysis) const {
    std::vector<std::string> zero_basic;
    for (int r = 0; r < m_; ++r)
      if (sgn(values_[r]) == 0) zero_basic.push_back(VariableName(basis_[r]));
    if (!zero_basic.empty())
      analysis.notes.push_back(DegenerateRemark(zero_basic) +
                               " Cijene u sjeni tada zavise od izbora baze; date su za ovu bazu.");
    std::vector<std::string> zero_reduced;
    for (int j : NonbasicColumns())
      if (sgn(reduced_[j]) == 0) zero_reduced.push_back(VariableName(j));
    if (!zero_reduced.empty()) analysis.notes.push_back(SeveralOptimaRemark(zero_reduced));
  }

  std::vector<std::string> DualProblem() const {
    std::vector<std::string> lines;
    lines.push_back(std::string(Maximum() ? "min" : "max") + " G=" + LinearText(start_.Rhs, "y"));
    lines.push_back("uz ogranicenja:");
    for (int j = 0; j < n_; ++j) {
      std::vector<Rational> column(m_);
      for (int i = 0; i < m_; ++i) column[i] = start_.Matrix(i, j);
      lines.push_back(LinearText(column, "y") + (Maximum() ? ">=" : "<=") + WrittenNumber(Cost(j)));
    }
    std::string signs;
    for (int i = 0; i < m_; ++i) {
      const std::string y = "y" + std::to_string(i + 1);
      std::string sign;
      switch (relations_[i]) {
        case RelationKind::LessEqual: sign = Maximum() ? ">=0" : "<=0"; break;
        case RelationKind::GreaterEqual: sign = Maximum() ? "<=0" : ">=0"; break;
        case RelationKind::Equal: sign = " bez ogranicenja znaka"; break;
      }
      signs += (signs.empty() ? "" : ", ") + y + sign;
    }
    lines.push_back(signs);
    return lines;
  }

  std::string ConstraintName(int i) const {
    std::string name = "Ogranicenje " + std::to_string(i + 1);
    if (i < static_cast<int>(constraints_.size())) name += " (" + constraints_[i] + ")";
    return name;
  }

  AnalysisTable DualSolution(Sensitivity& analysis) const {
    AnalysisTable table{
        "Dualno rjesenje (cijene u sjeni) i komplementarna labavost",
        {"Ogranicenje", "Dualna promjenljiva", "Cijena u sjeni", "Labavost", "Labavost * cijena"},
        {},
        {}};
    Rational dual_value = 0;
    std::vector<std::string> not_slack;
    for (int i = 0; i < m_; ++i) {
      const std::string y = "y" + std::to_string(i + 1);
      const Rational& slack = facts_.slacks[i];
      const Rational product = slack * prices_[i];
      dual_value += start_.Rhs[i] * prices_[i];
      if (sgn(product) != 0) not_slack.push_back(std::to_string(i + 1));
      table.rows.push_back(
          {i < static_cast<int>(constraints_.size()) ? constraints_[i] : std::to_string(i + 1), y,
           ValueText(prices_[i]), ValueText(slack), ValueText(product)});
      std::string sentence = ConstraintName(i);
      if (sgn(slack) != 0) {
        sentence += " nije aktivno (labavost " + ValueText(slack) + "): cijena u sjeni " + y +
                    " je 0, pa mala promjena desne strane ne mijenja F.";
      } else if (sgn(prices_[i]) == 0) {
        sentence += " je aktivno, ali mu je cijena u sjeni " + y +
                    " jednaka 0: mala promjena desne strane ne mijenja F.";
      } else {
        sentence +=
            " je aktivno (labavost 0): povecanje desne strane za 1, u okviru njenog "
            "opsega dopustivosti, mijenja F za " +
            y + "=" + ValueText(prices_[i]) + ".";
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
                                        JoinNames(not_slack) + ".");
    return table;
  }

  AnalysisTable ReducedCosts() const {
    AnalysisTable table{"Redukovani troskovi promjenljivih odlucivanja",
                        {"Promjenljiva", "U bazi", "Redukovani trosak (cj-zj)"},
                        {},
                        {}};
    for (int j = 0; j < n_; ++j) {
      const std::string name = VariableName(j);
      table.rows.push_back({name, basic_[j] ? "da" : "ne", ValueText(reduced_[j])});
      if (basic_[j]) {
        table.sentences.push_back(name + " je bazna promjenljiva: njen redukovani trosak je 0.");
      } else if (sgn(reduced_[j]) == 0) {
        table.sentences.push_back(name +
                                  " nije bazna, a redukovani trosak joj je 0: moze uci u "
                                  "bazu bez promjene F.");
      } else {
        table.sentences.push_back(name + " nije bazna: koeficijent uz x" + std::to_string(j + 1) +
                                  " u F trebalo bi " + (Maximum() ? "povecati" : "smanjiti") +
                                  " za vise od " + ValueText(abs(reduced_[j])) + " da bi " + name +
                                  " usla u bazu.");
      }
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
        int r = 0;
        while (basis_[r] != j) ++r;
        const StepRange& steps = facts_.basic_cost_steps[j];
        if (steps.low) low = cost + *steps.low, low_end = "ulazi " + VariableName(steps.low_at);
        if (steps.high)
          high = cost + *steps.high, high_end = "ulazi " + VariableName(steps.high_at);
        sentence = "Dok je " + RangePhrase(c, low, high) +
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
      const Rational& rhs = start_.Rhs[i];
      Bound low, high;
      if (steps.low) low = rhs + *steps.low;
      if (steps.high) high = rhs + *steps.high;
      auto value_at = [&](const Bound& step) {
        return step ? ValueText(optimum_ + prices_[i] * *step) : std::string(kNoEnd);
      };
      table.rows.push_back({b, ValueText(rhs), BoundText(low, false), BoundText(high, true),
                            value_at(steps.low), value_at(steps.high)});
      std::string sentence = "Dok je " + RangePhrase(b, low, high) +
                             ", trenutna baza ostaje dopustiva i cijena u sjeni " + y + "=" +
                             ValueText(prices_[i]) + " vazi: ";
      sentence += sgn(prices_[i]) == 0 ? "promjena " + b + " u tom opsegu ne mijenja F."
                                       : "svako povecanje " + b + " za 1 mijenja F za " +
                                             ValueText(prices_[i]) + ".";
      table.sentences.push_back(sentence);
    }
    return table;
  }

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

// Pads each column to its widest cell.
std::vector<std::string> AlignedRows(const AnalysisTable& table) {
  std::vector<std::size_t> widths(table.headers.size(), 0);
  auto measure = [&](const std::vector<std::string>& cells) {
    for (std::size_t k = 0; k < cells.size() && k < widths.size(); ++k)
      widths[k] = std::max(widths[k], cells[k].size());
  };
  measure(table.headers);
  for (const auto& row : table.rows) measure(row);
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      std::string cell = cells[k];
      if (k + 1 < cells.size()) cell.resize(widths[k], ' ');
      text += (k == 0 ? "" : "  ") + cell;
    }
    return text;
  };
  std::vector<std::string> lines = {line(table.headers)};
  for (const auto& row : table.rows) lines.push_back(line(row));
  return lines;
}

}  // namespace

Sensitivity AnalyseOptimum(const ExactTask& task, const BasisSolution& solution, Sense sense,
                           const std::vector<std::string>& constraints) {
  std::variant<OptimumFacts, std::string> facts = OptimumFactsOf(task, solution, sense);
  if (const std::string* why = std::get_if<std::string>(&facts)) return NotGiven(*why);
  return Analysis(task, std::get<OptimumFacts>(facts), sense, constraints).Run();
}

Sensitivity AnalyseResult(const SolveResult& result, Sense sense,
                          const std::vector<std::string>& constraints) {
  if (const char* why = WhyNoOptimum(result.outcome)) return NotGiven(why);
  if (!result.exact_task) return NotGiven("brojevi zadatka ne mogu se tacno procitati.");
  if (!result.exact_basis) return NotGiven("bazna matrica nije regularna.");
  return AnalyseOptimum(*result.exact_task, *result.exact_basis, sense, constraints);
}

std::vector<std::string> SensitivityLines(const Sensitivity& analysis) {
  std::vector<std::string> lines = {std::string(kAnalysisTitle) + ":"};
  lines.insert(lines.end(), analysis.notes.begin(), analysis.notes.end());
  if (!analysis.given) return lines;
  lines.push_back("Dualni problem:");
  lines.insert(lines.end(), analysis.dual_problem.begin(), analysis.dual_problem.end());
  for (std::size_t t = 0; t < analysis.tables.size(); ++t) {
    const AnalysisTable& table = analysis.tables[t];
    lines.push_back(table.title + ":");
    for (const std::string& row : AlignedRows(table)) lines.push_back(row);
    lines.insert(lines.end(), table.sentences.begin(), table.sentences.end());
    if (t == 0) lines.insert(lines.end(), analysis.checks.begin(), analysis.checks.end());
  }
  return lines;
}

}  // namespace simpleks
