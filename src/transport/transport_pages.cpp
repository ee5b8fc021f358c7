/*
 * Turns the records of a finished run into display texts, a short title and an explanation for a
 * step. TransportTitle and TransportReason switch on the step's kind, and the longer explanations
 * go to helpers that build sentences from the step's numbers and from the run's table, method and
 * dummy indices. Neither the run nor the step is changed. Which fields a step has filled depends
 * on its kind, and the helpers dereference optionals such as step.cell without a test, so a helper
 * must get only the kind it is written for.
 */
#include <algorithm>

#include "transport/table_pages.h"

namespace simpleks {
namespace {

bool Maximized(const TransportRun& run) { return run.task.maximize; }

// "trosak" or, on the loss table of a max task, "gubitak".
std::string TableCostWord(const TransportRun& run) { return Maximized(run) ? "gubitak" : "trosak"; }

// Needs step.cell. The case of both exhausted is tested first, because with row_crossed also set
// the plain row sentence would hide that the column stays open with 0 left to meet.
std::string Crossing(const TransportStep& step) {
  const std::string row = SourceName(step.cell->row), col = DestinationName(step.cell->col);
  if (step.both_exhausted && !step.col_crossed)
    return "red " + row + " i kolona " + col +
           " iscrpljeni su istovremeno: precrtava se samo red " + row + ", a kolona " + col +
           " dobija alokaciju 0 u sljedecoj celiji";
  if (step.row_crossed && step.col_crossed) return "precrtavaju se red " + row + " i kolona " + col;
  if (step.row_crossed) return "precrtava se red " + row;
  // Also the answer when neither flag is set, so the caller must pass a step that crossed
  // something.
  return "precrtava se kolona " + col;
}

// The part common to all three methods is built first, and each method then puts its own reason
// for choosing the cell before it.
std::string AllocationReason(const TransportRun& run, const TransportStep& step) {
  const Cell& cell = *step.cell;
  // With 30 left in the row and 20 in the column the text reads min(30, 20) = 20, followed by what
  // is crossed out.
  const std::string share = "celija " + CellName(cell) + " dobija min(" +
                            ExactText(step.supply_left) + ", " + ExactText(step.demand_left) +
                            ") = " + AmountText(step.amount) + "; " + Crossing(step) + ".";
  // Taken from run.table, where a max task already holds losses, so the number agrees with the
  // word from TableCostWord.
  const std::string cost = CostText(run.table.costs[cell.row][cell.col]);
  switch (run.method) {
    case InitialMethod::NorthWest: return "Sjeverozapadni ugao: gornja lijeva neprecrtana " + share;
    case InitialMethod::LeastCost:
      return "Najmanji troskovi: najmanji " + TableCostWord(run) + " neprecrtanih celija je " +
             cost + ", pa " + share;
    // Vogel needs the penalty as well, so it leaves the switch and is worded below.
    case InitialMethod::Vogel: break;
  }
  // A negative penalty_line means that no line was chosen by penalty. This must return before the
  // index is used below.
  if (step.penalty_line < 0) return "Vogelova metoda: ostala je samo jedna celija, pa " + share;
  // penalty_line is a row index or a column index depending on penalty_in_row, so the flag picks
  // the vector first. The chosen line must have a penalty, since the optional is dereferenced
  // unchecked.
  const TableCost& penalty =
      *(step.penalty_in_row ? step.row_penalty : step.col_penalty)[step.penalty_line];
  const std::string line = step.penalty_in_row ? "u redu " + SourceName(step.penalty_line)
                                               : "u koloni " + DestinationName(step.penalty_line);
  return "Vogelova metoda: najveca razlika dva najmanja troska je " + CostText(penalty) + " " +
         line + "; najmanji " + TableCostWord(run) + " tu je " + cost + ", pa " + share;
}

// Keeps the order of the loop, so the entering cell comes first with its + and the signs alternate
// from there.
std::string LoopText(const std::vector<LoopCell>& loop) {
  std::string text;
  for (const LoopCell& c : loop)
    text += (text.empty() ? "" : " ") + CellName(c.cell) + (c.plus ? "+" : "-");
  return text;
}

std::string CellList(const std::vector<Cell>& cells) {
  std::string text;
  for (const Cell& c : cells) text += (text.empty() ? "" : ", ") + CellName(c);
  return text;
}

// For a Loop step, whose total was computed after the move and in the costs of run.table; for a
// max task it is therefore a loss.
std::string LoopReason(const TransportRun& run, const TransportStep& step) {
  std::string text = "Zatvorena petlja iz celije " + CellName(*step.cell) + ": " +
                     LoopText(step.loop) + "; pomjera se najmanja alokacija na celijama sa -, " +
                     AmountText(step.amount) + ", a celija " + CellName(*step.leaving) +
                     " izlazi iz rjesenja";
  // Several - cells can tie for the smallest allocation. If two of them hold 5 and 5 is moved, one
  // leaves and the other stays occupied with 0, which keeps the number of occupied cells at m + n
  // - 1.
  if (!step.kept_at_zero.empty())
    text += " (" + CellList(step.kept_at_zero) + " ostaje zauzeto s alokacijom 0)";
  return text + "; novi ukupni " + TableCostWord(run) + " je " + CostText(step.total) + ".";
}

// A forbidden route in use ends the text at once: neither the total nor other optima are given, as
// the solution is not feasible.
std::string ResultReason(const TransportRun& run, const TransportStep& step) {
  if (step.forbidden_used)
    return "Optimalno rjesenje koristi zabranjenu rutu " + CellName(*step.forbidden_used) +
           " (trosak M): zadatak nema dopustivog rjesenja bez zabranjenih ruta.";
  // The result is priced in the task's own costs, unlike the earlier totals, so a max task is
  // worded here as profit and not with TableCostWord.
  std::string text = "Optimalno rjesenje; ukupn" +
                     std::string(Maximized(run) ? "a dobit" : "i trosak") + " je " +
                     CostText(step.total) + ".";
  // The noun and the verb change their endings between one cell and several, hence the tests on
  // the size.
  if (!step.other_optima.empty()) {
    std::vector<Cell> cells;
    for (const OtherOptimum& o : step.other_optima) cells.push_back(o.cell);
    text += " Postoje i druga optimalna rjesenja: prazn" +
            std::string(cells.size() > 1 ? "e celije " : "a celija ") + CellList(cells) + " ima" +
            (cells.size() > 1 ? "ju" : "") +
            " redukovani trosak 0, a petlja pomjera kolicinu vecu od 0.";
  }
  return text;
}

// The step holds the totals from before the dummy was added, so their difference is what the dummy
// supplies or takes: supply 50 against demand 70 gives a dummy source with 20.
std::string BalanceReason(const TransportRun& run, const TransportStep& step) {
  const std::string s = ExactText(step.supply_left), d = ExactText(step.demand_left);
  if (run.dummy_row >= 0)
    return "Ukupna ponuda (" + s + ") manja je od ukupne potraznje (" + d +
           "): dodaje se fiktivni izvor " + SourceName(run.dummy_row) + " s ponudom " +
           ExactText(step.demand_left - step.supply_left) + " i troskovima 0.";
  // A Balance step is recorded only when a dummy was added, and only one side can get it, so
  // without a dummy row there is a dummy column.
  return "Ukupna ponuda (" + s + ") veca je od ukupne potraznje (" + d +
         "): dodaje se fiktivno odrediste " + DestinationName(run.dummy_col) + " s potraznjom " +
         ExactText(step.supply_left - step.demand_left) + " i troskovima 0.";
}

}  // namespace

std::string TransportTitle(const TransportRun& run, const TransportStep& step) {
  switch (step.kind) {
    case TransportStepKind::Table: return "Tabela zadatka";
    case TransportStepKind::Balance: return "Uravnotezenje";
    case TransportStepKind::MaxToLoss: return "Tabela gubitaka";
    // Both kinds are steps of the initial method and go under its name.
    case TransportStepKind::Allocation:
    case TransportStepKind::ZeroAllocation: return InitialMethodName(run.method);
    case TransportStepKind::Epsilon: return "Degenerisano rjesenje";
    case TransportStepKind::Initial: return "Pocetno rjesenje";
    case TransportStepKind::Potentials: return "Potencijali";
    case TransportStepKind::Loop: return "Petlja";
    case TransportStepKind::Result: return "Rezultat";
    case TransportStepKind::Limit: return "Prekid";
  }
  // Reached only by a value that is none of the enumerators, as each of them returns above.
  return {};
}

std::string TransportReason(const TransportRun& run, const TransportStep& step) {
  const std::string word = TableCostWord(run);
  switch (step.kind) {
    case TransportStepKind::Table:
      // Unequal totals get only a neutral sentence, because the Balance step that follows explains
      // the difference.
      if (step.supply_left != step.demand_left) return "Tabela troskova, ponude i potraznje.";
      return "Ukupna ponuda jednaka je ukupnoj potraznji (" + ExactText(step.supply_left) +
             "): zadatak je uravnotezen.";
    case TransportStepKind::Balance: return BalanceReason(run, step);
    case TransportStepKind::MaxToLoss:
      // With a largest value of 9, a profit of 4 becomes a loss of 5 and the 9 itself becomes 0.
      // The largest is taken after balancing, so a dummy's zeros count too.
      return "Tabela dobiti se maksimizira: svaka vrijednost zamjenjuje se gubitkom, najvecom "
             "vrijednoscu " +
             CostText(run.largest) +
             " umanjenom za tu vrijednost, i gubitak se "
             "minimizira.";
    case TransportStepKind::Allocation: return AllocationReason(run, step);
    // Follows an allocation that exhausted row and column together but crossed only the row; this
    // cell takes up the column's remaining 0.
    case TransportStepKind::ZeroAllocation:
      return "Celija " + CellName(*step.cell) + ", sljedeca u koloni " +
             DestinationName(step.cell->col) + ", dobija alokaciju 0 i racuna se kao zauzeta; " +
             Crossing(step) + ".";
    case TransportStepKind::Epsilon:
      // m and n are the sides of run.table, the dummy included: 3 rows and 4 columns need 6
      // occupied cells.
      return "Zauzetih celija je manje od m + n - 1 = " +
             std::to_string(run.table.rows + run.table.cols - 1) + ": celija " +
             CellName(*step.cell) +
             ", prazna celija najmanjeg troska koja ne zatvara petlju sa "
             "zauzetim celijama, dobija alokaciju e (beskonacno malu).";
    case TransportStepKind::Initial:
      return "Pocetno rjesenje (" + InitialMethodName(run.method) + "); ukupni " + word + " je " +
             CostText(step.total) + ".";
    case TransportStepKind::Potentials:
      // No entering cell is how a Potentials step says that the solution is optimal.
      if (!step.cell)
        return "Potencijali iz zauzetih celija (u1 = 0, ui + vj = cij); nijedan redukovani trosak "
               "cij - ui - vj prazne celije nije negativan: rjesenje je optimalno.";
      // PriceCells stored a reduced cost for the entering cell, so the dereference holds. It would
      // not for a Loop step, whose reduced costs are cleared.
      return "Potencijali iz zauzetih celija (u1 = 0, ui + vj = cij); najmanji redukovani trosak "
             "cij - ui - vj je " +
             CostText(*step.reduced[step.cell->row][step.cell->col]) + " u celiji " +
             CellName(*step.cell) + ", koja ulazi u rjesenje.";
    case TransportStepKind::Loop: return LoopReason(run, step);
    case TransportStepKind::Result: return ResultReason(run, step);
    // Only a run that reaches the improvement limit records this step; one stopped by the caller
    // ends without it.
    case TransportStepKind::Limit:
      return "Racunanje je prekinuto: poslije " + std::to_string(kImprovementLimit) +
             " poboljsanja rjesenje jos nije optimalno.";
  }
  return {};
}

}  // namespace simpleks
