/*
 * Puts into words what a two-phase or dual simplex pass did and why, from the pass record and the
 * tableau it belongs to. The solver's decisions are taken from the record as made; the code here
 * looks up the numbers behind them and finds the ties. Most functions just return text, while
 * WriteDualChoices fills a StepPage whose reduced costs must already be written. Numbers are
 * formatted by the caller's `number`, so one set of sentences serves both fractions and decimals.
 * Rows are counted from 0 in the data and from 1 in the text.
 */
#include "teaching/method_pages.h"

#include "solver/iteration.h"
#include "solver/methods.h"
#include "solver/report.h"
#include "teaching/step_texts.h"

namespace simpleks {
namespace {

// The flags may cover fewer columns than the tableau has; a column past their end counts as not
// artificial.
std::vector<std::string> ArtificialNames(const ExactState& tableau) {
  std::vector<std::string> names;
  for (int j = 0; j < tableau.ColumnCount; ++j)
    if (j < static_cast<int>(tableau.PhaseOneArtificial.size()) && tableau.PhaseOneArtificial[j])
      names.push_back(ColumnName(tableau, j));
  return names;
}

// A negative `entering` means that no pivot was found in the row. Such a row reads 0 = 0 over the
// task's columns, so dropping it loses no condition.
std::string DriveOutSentence(const DriveOut& d) {
  const std::string start = "Vjestacka promjenljiva " + VariableName(d.artificial) +
                            " ostala je u bazi s vrijednoscu 0 (red " + std::to_string(d.row + 1) +
                            ")";
  if (d.entering >= 0)
    return start + ": izbacuje se pivotom u koloni " + VariableName(d.entering) +
           ", prvoj koloni zadatka s elementom razlicitim od 0 u tom redu.";
  return start +
         ", a nijedna kolona zadatka nema u tom redu element razlicit od 0: red je suvisan "
         "(posljedica ostalih) i izostavlja se.";
}

// The line is copied into `reasons` before it is moved into `lines`; the other order would store
// an emptied string as the reason.
void Add(StepPage& page, std::string line, bool reason = false) {
  if (reason) page.reasons.push_back(line);
  page.lines.push_back(std::move(line));
}

// Uses `record.leaving` as an index without a test, so the caller must have ruled out a negative
// one.
std::string LeavingReason(const ExactPassRecord& record, const ExactState& tableau,
                          const std::function<std::string(const Rational&)>& number) {
  const int r = record.leaving;
  const std::string start = "Iz baze izlazi " + ColumnName(tableau, tableau.Basis[r]) + " (red " +
                            std::to_string(r + 1) + ")";
  // Returns early because the explanation below, the most negative right-hand side, does not
  // describe a choice made by Bland's rule.
  if (record.rule == PassRule::Bland)
    return start + " po Blandovom pravilu (poslije " +
           std::to_string(kDegeneratePassesBeforeBland) +
           " degenerisanih koraka zaredom): red s negativnom desnom stranom i najmanjim brojem "
           "bazne promjenljive.";
  // The leaving row matches itself, so a tie shows as two or more entries. Right-hand sides -4, 2,
  // -4 with row 0 leaving give "1" and "3".
  std::vector<std::string> tied;
  for (int i = 0; i < tableau.RowCount; ++i)
    if (tableau.Rhs[i] == tableau.Rhs[r]) tied.push_back(std::to_string(i + 1));
  const std::string reason =
      start + ": najnegativnija desna strana (" + number(tableau.Rhs[r]) + ").";
  if (tied.size() < 2) return reason;
  return reason + " Istu desnu stranu imaju redovi " + JoinAnd(tied) + ", pa izlazi prvi od njih.";
}

std::string EnteringReason(const ExactPassRecord& record, const ExactState& tableau,
                           const std::function<std::string(const Rational&)>& number) {
  // The smallest ratio is read from the column that entered, not searched for again, so the text
  // follows the solver's choice.
  Rational best;
  for (const auto& c : record.columns)
    if (c.ratio && c.column == record.entering) best = *c.ratio;
  // Columns without a ratio cannot tie. The entering column is in the list too, hence the test for
  // fewer than two.
  std::vector<std::string> tied;
  for (const auto& c : record.columns)
    if (c.ratio && *c.ratio == best) tied.push_back(ColumnName(tableau, c.column));
  const std::string reason = "U bazu ulazi " + ColumnName(tableau, record.entering) +
                             ": najmanji kolicnik (" + number(best) + ").";
  if (tied.size() < 2) return reason;
  return reason + " Isti kolicnik imaju " + JoinAnd(tied) + ", pa ulazi prva od njih.";
}

}  // namespace

// Rows are tested by the phase of the record; for phase 2 and big-M neither test applies and the
// answer is false.
bool OutsideRegion(const ExactPassRecord& record, const ExactState& tableau) {
  for (int i = 0; i < tableau.RowCount; ++i) {
    const int basic = tableau.Basis[i];
    if (record.phase == PassPhase::DualSimplex && sgn(tableau.Rhs[i]) < 0) return true;
    // W is the sum of the artificial variables, so one basic artificial variable with a non-zero
    // value is enough to keep W off 0.
    if (record.phase == PassPhase::PhaseOne && sgn(tableau.Rhs[i]) != 0 &&
        basic < static_cast<int>(tableau.PhaseOneArtificial.size()) &&
        tableau.PhaseOneArtificial[basic])
      return true;
  }
  return false;
}

std::string PhaseHeading(PassPhase phase, int pass) {
  switch (phase) {
    case PassPhase::PhaseOne: return "Prva faza, korak " + std::to_string(pass) + ":";
    case PassPhase::PhaseTwo: return "Druga faza, korak " + std::to_string(pass) + ":";
    case PassPhase::BigM:
    case PassPhase::DualSimplex: break;
  }
  // Big-M and the dual simplex method have no phases, so their heading carries just the pass name.
  return PassName(pass) + ":";
}

std::string PhasePageName(PassPhase phase, int pass) {
  switch (phase) {
    case PassPhase::PhaseOne: return "1. faza, korak " + std::to_string(pass);
    case PassPhase::PhaseTwo: return "2. faza, korak " + std::to_string(pass);
    case PassPhase::BigM:
    case PassPhase::DualSimplex: break;
  }
  return PassName(pass);
}

// Lines are added in reading order: first the change that restarted the calculation, if there was
// one, then what the phase itself starts from.
std::vector<std::string> PhaseOpening(const ExactPassRecord& record, const ExactState& tableau) {
  std::vector<std::string> lines;
  if (record.pass != 1) return lines;
  if (!record.change.empty())
    lines.push_back("Izmjena " + record.change +
                    ": racunanje nastavlja od zavrsne tabele, s izmijenjenim brojevima izrazenim "
                    "u istoj bazi (desne strane B^-1 b, redukovani troskovi, novi red bez baznih "
                    "promjenljivih); " +
                    std::string(record.phase == PassPhase::DualSimplex
                                    ? "negativna desna strana trazi korake dualne simpleks metode."
                                    : "slijede koraci simpleks metode."));
  switch (record.phase) {
    case PassPhase::PhaseOne: {
      std::string w;
      // Joins the names into the sum that defines W: two names p and q give "p + q".
      for (const std::string& name : ArtificialNames(tableau)) w += (w.empty() ? "" : " + ") + name;
      lines.push_back("Prva faza trazi min W, gdje je W = " + w +
                      " zbir vjestackih promjenljivih: c_j je 1 za vjestacke promjenljive, a 0 za "
                      "ostale.");
      break;
    }
    case PassPhase::PhaseTwo:
      // Without a phase 1 before it there is no W = 0 to report and nothing was driven out, so
      // this case ends here.
      if (!record.after_phase_one) {
        lines.push_back(
            "Zadatak nema ogranicenja tipa >= ni =, pa nema vjestackih promjenljivih ni prve "
            "faze: racuna se samo druga faza.");
        break;
      }
      lines.push_back(
          "Kraj prve faze: W = 0, pa zadatak ima dopustivo rjesenje. Vjestacke kolone se "
          "izostavljaju, a c_j su koeficijenti funkcije cilja zadatka.");
      for (const DriveOut& d : record.driven_out) lines.push_back(DriveOutSentence(d));
      break;
    case PassPhase::DualSimplex:
      // After a change the run starts from a final tableau, not from rows multiplied by -1, so the
      // description of the starting basis would not fit.
      if (!record.change.empty()) break;
      lines.push_back(
          "Svako ogranicenje tipa >= pomnozeno je sa -1, a svako ogranicenje tipa = napisano je "
          "kao dvije nejednacine (<= i >= pomnozeno sa -1). Svaki red dobija dopunsku "
          "promjenljivu; pocetnu bazu cine dopunske promjenljive, s desnim stranama kakve jesu, "
          "i negativnim.");
      break;
    case PassPhase::BigM: break;
  }
  return lines;
}

// Writes in the order of the decisions: leaving row, ratios, entering column, pivot. It stops
// where the record has no further choice, so a final page may hold only the first part.
void WriteDualChoices(const ExactPassRecord& record, const ExactState& tableau,
                      const std::function<std::string(const Rational&)>& number, StepPage& page) {
  const int r = record.leaving;
  // No leaving row means that no choice was made in this pass; the page is left untouched.
  if (r < 0) return;
  page.leaving_row = r;
  Add(page, LeavingReason(record, tableau, number), true);
  Add(page, "Kolicnici |(c_j - z_j) / a_rj| u redu " + std::to_string(r + 1) +
                " (samo kolone s negativnim elementom):");
  // One slot per tableau column, so the texts can be stored by column number; a column missing
  // from the record keeps an empty text.
  page.column_ratios.assign(tableau.ColumnCount, "");
  for (const auto& c : record.columns) {
    const std::string entry = number(tableau.Matrix(r, c.column));
    // A reduced cost of -6 over an element of -2 gives the ratio 3. The ratio itself comes from
    // the record; the two operands are shown so that a reader can check it.
    const std::string text = c.ratio ? "|" + Operand(page.reduced_costs[c.column]) + " / " +
                                           Operand(entry) + "| = " + number(*c.ratio)
                                     : "preskocena, element " + entry + " nije negativan";
    page.column_ratios[c.column] = text;
    Add(page, "  " + ColumnName(tableau, c.column) + ": " + text);
  }
  // A leaving row without an entering column is kept on the page with its skipped columns, since
  // these show why no pivot was possible.
  if (record.entering < 0) return;
  page.entering_column = record.entering;
  Add(page, EnteringReason(record, tableau, number), true);
  if (record.degenerate) {
    page.degenerate = true;
    Add(page, kDegeneratePassSentence, true);
  }
  Add(page, PivotSentence(number(record.pivot), r, ColumnName(tableau, record.entering)), true);
}

std::string MethodEndReason(const ExactPassRecord& record, const ExactState& tableau, Sense sense,
                            const std::function<std::string(const Rational&)>& number) {
  // A record without an end is treated like the pass limit, which has no sentence here, so the
  // result is empty.
  const IterationEnd end = record.end.value_or(IterationEnd::PassLimit);
  if (record.phase == PassPhase::PhaseOne && end == IterationEnd::Optimal)
    return "Nijedna nebazna kolona nema negativan redukovani trosak: prva faza je gotova, W = 0.";
  if (record.phase == PassPhase::PhaseOne && end == IterationEnd::Infeasible) {
    std::vector<std::string> values;
    for (int i = 0; i < tableau.RowCount; ++i) {
      const int basic = tableau.Basis[i];
      // Lists the artificial variables still different from 0: they are what keeps W above 0 and
      // proves that the task has no feasible point.
      if (basic < static_cast<int>(tableau.PhaseOneArtificial.size()) &&
          tableau.PhaseOneArtificial[basic] && sgn(tableau.Rhs[i]) != 0)
        values.push_back(ColumnName(tableau, basic) + "=" + number(tableau.Rhs[i]));
    }
    return PhaseOneInfeasibleSentence(values);
  }
  // Past this point only the dual simplex method has end sentences of its own; the other phases
  // return an empty text.
  if (record.phase != PassPhase::DualSimplex) return {};
  switch (end) {
    case IterationEnd::Optimal:
      // Dual simplex pivots keep the signs of the reduced costs, so once the right-hand sides are
      // no longer negative, both conditions of an optimum hold.
      return "Nijedna desna strana nije negativna: rjesenje je dopustivo, a kako su svi "
             "redukovani troskovi i dalje dualno dopustivi, i optimalno.";
    // The leaving row has a negative right-hand side but no negative element. As with x + 2y = -3
    // for x, y >= 0, its left side cannot fall below 0. This case needs a valid `leaving`.
    case IterationEnd::Infeasible:
      return RowCannotBeSatisfiedSentence(record.leaving + 1,
                                          ColumnName(tableau, tableau.Basis[record.leaving]));
    // The method needs reduced costs of the right sign to start with; the record names a column
    // that breaks this condition.
    case IterationEnd::NotDualFeasible:
      return NotDualFeasibleSentence(ColumnName(tableau, record.dual_infeasible_column), sense);
    case IterationEnd::Unbounded:
    case IterationEnd::InfeasibleOrUnbounded:
    case IterationEnd::PassLimit: break;
  }
  return {};
}

}  // namespace simpleks
