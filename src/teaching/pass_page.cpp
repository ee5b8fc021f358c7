/*
 * Turns the record of one simplex pass into a StepPage: the tableau as text and doubles, then the
 * sentences that give the pass's choices and how the run ended. PageWriter does this by filling a
 * single page in a fixed order, where later steps read back texts that earlier ones stored. The
 * same code serves the 32-bit and the exact state, with exact-only parts compiled in where they
 * apply. StartOf separately turns a state into plain doubles for drawing.
 */
#include "teaching/pass_page.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "solver/report.h"
#include "solver/run_control.h"
#include "teaching/method_pages.h"
#include "teaching/step_texts.h"

namespace simpleks {
namespace {

// Good for one page: Write moves page_ out, so a second call would start from a moved-from page.
// The record is held by reference and must outlive the writer.
template <typename State>
class PageWriter {
 public:
  using Record = PassRecord<State>;

  PageWriter(const Record& record, Sense sense, PageNumbers numbers, ExactNumbers exact)
      : record_(record),
        state_(record.Tableau()),
        sense_(sense),
        numbers_(numbers),
        decimals_(exact == ExactNumbers::Decimals) {}

  StepPage Write() {
    // Tableau has to run first, because it sizes reduced_costs and ratios, which later steps index
    // without growing them. ReducedCosts must come before Entering, whose sentence quotes the
    // stored text, and End comes last because it replaces the title Tableau set.
    Tableau();
    Opening();
    ReducedCosts();
    // A dual simplex pass has its choices written by WriteDualChoices instead of the entering,
    // ratio and leaving sentences below; in the 32-bit instance this branch adds nothing.
    if (IsDual()) {
      if constexpr (kExact) WriteDualChoices(record_, state_, NumberWriter(), page_);
    } else {
      if (record_.entering >= 0) Entering();
      for (const auto& row : record_.rows) Row(row);
      if (record_.leaving >= 0) Leaving();
    }
    if (record_.end) End(*record_.end);
    return std::move(page_);
  }

 private:
  // Tested with if constexpr, so that calls which take an ExactState or its record are never
  // compiled for the 32-bit state.
  static constexpr bool kExact = std::is_same_v<State, ExactState>;

  bool IsDual() const { return record_.phase == PassPhase::DualSimplex; }
  std::string Name(int column) const { return ColumnName(state_, column); }
  // A number of the tableau as the page writes it.
  std::string Number(const typename State::Number& value) const {
    if constexpr (kExact)
      if (decimals_) return Kept(TrimmedNumberText(value));
    return Kept(StepNumberText(value));
  }
  // The returned function captures this writer, so it may be used only while the writer lives.
  std::function<std::string(const Rational&)> NumberWriter() const {
    return [this](const Rational& value) {
      if constexpr (kExact) return Number(value);
      return FractionText(value);
    };
  }
  // A cost or a sum of costs as the page writes it.
  std::string Cost(const typename State::Cost& value) const {
    // A cost with an M part has no single decimal value, so it goes to CostText even in decimal
    // mode. Unlike Number, this doesn't shorten the text; callers that want that wrap the result
    // in Kept.
    if constexpr (kExact)
      if (decimals_ && sgn(value.m) == 0) return TrimmedNumberText(value.real);
    return CostText(value);
  }
  // z_j of `column`, or F for column -1.
  std::string Z(int column) const {
    if constexpr (kExact) {
      // The sum is formed from the exact values and rounded once at the end. With basic costs 3
      // and 2 and entries 1/3 and 1/2, z is 2, whereas adding up the entries already rounded to 5
      // decimals would give 0.99999 + 1 = 1.99999.
      if (decimals_) {
        ExactSum sum;
        for (int i = 0; i < state_.RowCount; ++i)
          sum.Add(CostOf(state_.Costs, state_.Basis[i]),
                  column < 0 ? state_.Rhs[i] : state_.Matrix(i, column));
        return Cost(sum.Value());
      }
    }
    return ZText(state_, column);
  }

  void Opening() {
    if constexpr (kExact) {
      // Said once, on the first page of a run; a phase-two page numbered 1 doesn't repeat it.
      if (decimals_ && record_.pass == 1 && record_.phase != PassPhase::PhaseTwo)
        Add(kExactDecimalsNote, true);
      for (std::string& line : PhaseOpening(record_, state_)) Add(std::move(line), true);
    }
  }

  // A number's text as the page keeps it.
  std::string Kept(std::string text) const {
    return numbers_ == PageNumbers::Whole ? text : KeptNumberText(std::move(text));
  }
  // A reason goes into both lists, so lines alone still reads as the whole page. The copy into
  // reasons must come before the move.
  void Add(std::string line, bool reason = false) {
    if (reason) page_.reasons.push_back(line);
    page_.lines.push_back(std::move(line));
  }

  void Tableau() {
    const int pass = record_.pass;
    page_.pass = pass;
    page_.heading = PhaseHeading(record_.phase, pass);
    if (record_.phase != PassPhase::BigM) page_.name = PhasePageName(record_.phase, pass);
    // Pass p shows the tableau that p - 1 steps produced, so pass 3 is titled as the one after
    // step 2.
    page_.title = pass == 1 ? FirstTitle(record_)
                            : "Simpleks tabela poslije koraka " + std::to_string(pass - 1) + ":";
    // Nonbasic columns keep this 0; the row loop below overwrites the entries of the basic ones
    // with their right-hand sides.
    page_.solution.assign(state_.ColumnCount, 0.0);
    for (int j = 0; j < state_.ColumnCount; ++j) {
      page_.columns.push_back(Name(j));
      page_.costs.push_back(Cost(CostOf(state_.Costs, j)));
    }
    for (int i = 0; i < state_.RowCount; ++i) {
      CheckRunGoesOn();  // the cells of an exact tableau may be long to write
      const int basic = state_.Basis[i];
      TableauRow row{Name(basic), Cost(CostOf(state_.Costs, basic)), Number(state_.Rhs[i]), {}};
      for (int j = 0; j < state_.ColumnCount; ++j) row.cells.push_back(Number(state_.Matrix(i, j)));
      page_.rows.push_back(std::move(row));
      // A basis index at or past ColumnCount has no entry in solution, and without the test the
      // write would run past its end.
      if (basic < state_.ColumnCount) page_.solution[basic] = ToDouble(state_.Rhs[i]);
    }
    for (int j = 0; j < state_.ColumnCount; ++j) page_.z_row.push_back(Kept(Z(j)));
    page_.objective_value = Kept(Z(-1));
    page_.artificial_positive = ArtificialStaysPositive(state_);
    if constexpr (kExact)
      page_.artificial_positive = page_.artificial_positive || OutsideRegion(record_, state_);
    // Empty text marks what this pass doesn't compute: basic columns get no reduced cost, and rows
    // that the record doesn't list get no ratio.
    page_.reduced_costs.assign(state_.ColumnCount, "");
    page_.ratios.assign(state_.RowCount, "");
  }

  void ReducedCosts() {
    Add("Redukovani troskovi nebaznih kolona (c_j - z_j):");
    for (const auto& [column, d] : record_.reduced_costs) {
      std::string text = Kept(ReducedCostText(state_, column, d));
      // In decimal mode the text is rebuilt from the exact cost, before it is stored and passed to
      // StoredNote, so the page, the note and the entering sentence all use the same wording.
      if constexpr (kExact)
        if (decimals_) text = Kept(Cost(d));
      page_.reduced_costs[column] = text;
      Add("  " + Name(column) + ": " + text + StoredNote(text, d));
    }
  }

  // Reads the entering column's text from page_.reduced_costs, so ReducedCosts must have run.
  // Bland's rule returns early, because it takes the first improving column and ties for the best
  // cost play no part in it.
  std::string EnteringReason() const {
    const int entering = record_.entering;
    const std::string name = Name(entering);
    const std::string delta = page_.reduced_costs[entering];
    if (record_.rule == PassRule::Bland) {
      return "U bazu ulazi " + name + " po Blandovom pravilu (poslije " +
             std::to_string(kDegeneratePassesBeforeBland) +
             " degenerisanih koraka zaredom): prva kolona s " +
             (sense_ == Sense::Max ? "pozitivnim" : "negativnim") + " redukovanim troskom (" +
             delta + ").";
    }
    std::string reason =
        "U bazu ulazi " + name + ": " +
        (sense_ == Sense::Max
             ? "najveci pozitivan redukovani trosak (" + delta + ") kod trazenja maksimuma."
             : "najnegativniji redukovani trosak (" + delta + ") kod trazenja minimuma.");
    // The columns whose reduced cost compared equal to the best: the first of
    // them entered. In 32 bits a cost with M swamps its ordinary part, so two
    // costs that differ on paper may be the same number.
    std::vector<std::string> equal;
    bool differ_on_paper = false;
    for (const auto& [column, cost] : record_.reduced_costs) {
      // Ties are found by comparing stored costs, not texts. With costs 5, 3, 5 and best_delta 5,
      // the first and third columns are listed; the entering column is itself among them, so fewer
      // than two names means no tie.
      if (!(cost == record_.best_delta)) continue;
      equal.push_back(Name(column));
      differ_on_paper = differ_on_paper || page_.reduced_costs[column] != delta;
    }
    if (equal.size() < 2) return reason;
    if (differ_on_paper)
      return reason + " " + JoinAnd(equal) +
             " imaju isti redukovani trosak kao 32-bitni broj (M je mnogo veci od razlike), pa "
             "ulazi prva od njih.";
    return reason + " Isti redukovani trosak imaju " + JoinAnd(equal) + ", pa ulazi prva od njih.";
  }

  void Entering() {
    page_.entering_column = record_.entering;
    Add(EnteringReason(), true);
    Add("Kolicnici B / " + Name(record_.entering) +
        " (samo redovi s pozitivnim elementom kolone):");
  }

  // Both texts may read the entering column's entry, so a record that lists rows must also have a
  // valid entering column. Right-hand side 6 and entry 2 give a ratio of 3; rows count from 0 in
  // the record and from 1 on the page.
  void Row(const typename Record::RowRatio& row) {
    const int i = row.row;
    const int e = record_.entering;
    std::string text;
    if (row.ratio) {
      text = Operand(Number(state_.Rhs[i])) + " / " + Operand(Number(state_.Matrix(i, e))) + " = " +
             Number(*row.ratio);
    } else {
      text =
          "preskocen, " + (row.skip == RowSkip::EntryNotPositive
                               ? "element kolone " + Number(state_.Matrix(i, e)) + " nije pozitivan"
                               : "desna strana " + Number(state_.Rhs[i]) + " je negativna");
    }
    page_.ratios[i] = text;
    Add("  red " + std::to_string(i + 1) + " (" + Name(state_.Basis[i]) + "): " + text);
  }

  // Takes the ratio of the row that left as the smallest, then collects each row with an equal
  // one. Ratios 4, 2, 2 with leaving 1 give the smallest 2, shared by rows 2 and 3 as the page
  // numbers them; the rule used then decides which tie-break is stated.
  std::string LeavingReason() const {
    const int row = record_.leaving;
    const std::string reason =
        "Iz baze izlazi " + Name(state_.Basis[row]) + " (red " + std::to_string(row + 1) + "): ";
    typename State::Ratio best{};
    for (const auto& r : record_.rows)
      if (r.ratio && r.row == row) best = *r.ratio;
    std::vector<std::string> tied;
    for (const auto& r : record_.rows)
      if (r.ratio && *r.ratio == best) tied.push_back(std::to_string(r.row + 1));
    const std::string smallest = Number(best);
    if (tied.size() < 2) return reason + "najmanji kolicnik (" + smallest + ").";
    return reason + "najmanji kolicnik (" + smallest + ") imaju redovi " + JoinAnd(tied) +
           (record_.rule == PassRule::Bland
                ? ", pa po Blandovom pravilu izlazi red s najmanjim brojem bazne promjenljive."
                : ", pa izlazi prvi od njih.");
  }

  void Leaving() {
    page_.leaving_row = record_.leaving;
    Add(LeavingReason(), true);
    if (record_.degenerate) {
      page_.degenerate = true;
      Add(kDegeneratePassSentence, true);
    }
    Add(PivotSentence(Number(record_.pivot), record_.leaving, Name(record_.entering)), true);
  }

  std::string OptimalEndReason() const {
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (int i = 0; i < state_.RowCount; ++i) {
      // An artificial variable that is basic at 0 does no harm, since the point still satisfies
      // the constraints. Only one with a nonzero value turns the optimal end into the sentence
      // that there is no feasible solution.
      if (!IsArtificial(CostOf(state_.Costs, state_.Basis[i])) || IsZero(state_.Rhs[i])) continue;
      names.push_back(Name(state_.Basis[i]));
      values.push_back(names.back() + "=" + Number(state_.Rhs[i]));
    }
    if (names.empty())
      return std::string("Nijedna nebazna kolona nema ") + ImprovingCost(sense_) +
             " redukovani trosak: rjesenje je optimalno.";
    // The iteration stops as at an optimum, but the basis is no solution of the task.
    return std::string("Nijedna nebazna kolona ne popravlja F (nema ") + ImprovingCost(sense_) +
           " redukovani trosak), ali " +
           (names.size() == 1 ? "vjestacka promjenljiva " + names[0] + " ostaje"
                              : "vjestacke promjenljive " + JoinAnd(names) + " ostaju") +
           " u bazi s vrijednoscu vecom od 0 (" + Join(values) +
           "), pa zadatak nema dopustivo rjesenje.";
  }

  void End(IterationEnd end) {
    // When the run ends on pass 1, the same tableau is both the starting and the final one.
    page_.title =
        page_.pass == 1 ? "Pocetna i zavrsna simpleks tabela:" : "Zavrsna simpleks tabela:";
    if constexpr (kExact) {
      const std::string reason = MethodEndReason(record_, state_, sense_, NumberWriter());
      // A reason from the method itself takes the place of the general sentences: the switch is
      // skipped, and with it the filling of ray.
      if (!reason.empty()) {
        Add(reason, true);
        return;
      }
    }
    switch (end) {
      case IterationEnd::Optimal: Add(OptimalEndReason(), true); break;
      case IterationEnd::Unbounded:
      case IterationEnd::InfeasibleOrUnbounded: {
        const int entering = record_.entering;
        // The direction in which the solution moves when the entering variable grows by 1: each
        // basic variable changes by minus its entry in that column, so an entry of -2 makes it
        // grow by 2, and the other nonbasic columns stay at 0. It needs a valid entering column,
        // which is used as an index here.
        page_.ray.assign(state_.ColumnCount, 0.0);
        page_.ray[entering] = 1;
        for (int i = 0; i < state_.RowCount; ++i)
          if (state_.Basis[i] < state_.ColumnCount)
            page_.ray[state_.Basis[i]] = -ToDouble(state_.Matrix(i, entering));
        Add("Nijedan red ne ogranicava ulazak kolone " + Name(entering) +
                ": racunanje se zaustavlja porukom.",
            true);
        break;
      }
      case IterationEnd::PassLimit:
        Add("Dostignuta je granica broja iteracija: racunanje se zaustavlja porukom.", true);
        break;
      // The methods that end so have said why above.
      case IterationEnd::Infeasible:
      case IterationEnd::NotDualFeasible: break;
    }
  }

  const Record& record_;
  const State& state_;
  Sense sense_;
  PageNumbers numbers_;
  bool decimals_;
  StepPage page_;
};

}  // namespace

template <typename State>
StepPage PassPage(const PassRecord<State>& record, Sense sense, PageNumbers numbers,
                  ExactNumbers exact) {
  return PageWriter<State>(record, sense, numbers, exact).Write();
}

template <typename State>
StartingModel StartOf(const State& state) {
  StartingModel start;
  start.matrix.assign(state.RowCount, std::vector<double>(state.ColumnCount));
  for (int i = 0; i < state.RowCount; ++i) {
    start.rhs.push_back(ToDouble(state.Rhs[i]));
    for (int j = 0; j < state.ColumnCount; ++j) start.matrix[i][j] = ToDouble(state.Matrix(i, j));
  }
  for (int j = 0; j < state.ColumnCount; ++j) {
    const auto& cost = CostOf(state.Costs, j);
    // An artificial variable is marked by this flag and its cost is written as 0, so M never
    // reaches the doubles of the starting model.
    start.artificial.push_back(IsArtificial(cost));
    start.costs.push_back(IsArtificial(cost) ? 0.0 : ToDouble(cost));
  }
  start.relations = state.Relations;
  return start;
}

// The templates are defined in this source file, so other files can link only to the instances
// listed here; another state type needs its own lines.
template StepPage PassPage(const FloatPassRecord&, Sense, PageNumbers, ExactNumbers);
template StepPage PassPage(const ExactPassRecord&, Sense, PageNumbers, ExactNumbers);
template StartingModel StartOf(const SolverState&);
template StartingModel StartOf(const ExactState&);

}  // namespace simpleks
