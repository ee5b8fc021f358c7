#include "teaching/step_recorder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "solver/iteration.h"
#include "solver/report.h"
#include "solver/run_control.h"

namespace simpleks {
namespace {


// The numbers of the steps: as the report writes a float, or as a fraction.
std::string StepNumberText(float value) { return TrimmedNumberText(value); }
std::string StepNumberText(const Rational& value) { return FractionText(value); }

// A fraction divided by another is written in parentheses: (7/3) / (1/3).
std::string Operand(const std::string& text) {
  return text.find('/') == std::string::npos ? text : "(" + text + ")";
}

double ToDouble(float value) { return value; }
double ToDouble(const Rational& value) { return value.get_d(); }
// The real part of a cost; an artificial column's M counts as 0 there.
double ToDouble(const BigMValue& value) { return value.real.get_d(); }

template <typename Cost>
bool IsArtificial(const Cost& cost) {
  return MSign(cost) != 0;
}

// A cost as a student writes it: the number, or "+M" / "-M".
std::string CostText(float cost) {
  int m = MSign(cost);
  if (m > 0) return "+M";
  if (m < 0) return "-M";
  return TrimmedNumberText(cost);
}
std::string CostText(const BigMValue& cost) {
  if (sgn(cost.real) == 0 && abs(cost.m) == 1) return sgn(cost.m) > 0 ? "+M" : "-M";
  return BigMText(cost);
}

// The text of a value with a big-M share: "a+M*b", "a-M*b", or "a".
std::string SymbolicText(long double ordinary, long double m_share) {
  std::string text = TrimmedNumberText(static_cast<float>(ordinary));
  if (m_share == 0) return text;
  float magnitude = static_cast<float>(std::fabs(m_share));
  return text + (m_share > 0 ? "+M*" : "-M*") + TrimmedNumberText(magnitude);
}

// A reduced cost with its big-M share written symbolically. The 32-bit run
// splits it again into its ordinary part and its share of M, which the
// stored float cannot show once M swamps the rest; the exact run holds the
// two parts already.
std::string ReducedCostText(const SolverState& state, int column, float reduced_cost) {
  long double ordinary = 0;
  long double m_share = 0;
  auto add = [&](float cost, long double factor) {
    if (int m = MSign(cost)) {
      m_share += m * factor;
    } else {
      ordinary += cost * factor;
    }
  };
  add(CostOf(state.Costs, column), 1);
  for (int i = 0; i < state.RowCount; ++i)
    add(CostOf(state.Costs, state.Basis[i]), -static_cast<long double>(state.Matrix(i, column)));
  if (m_share == 0) return TrimmedNumberText(reduced_cost);
  return SymbolicText(ordinary, m_share);
}
std::string ReducedCostText(const ExactState&, int, const BigMValue& reduced_cost) {
  return BigMText(reduced_cost);
}

// The 32-bit run also shows the number it compared, when M swamped it.
std::string StoredNote(const std::string& text, float reduced_cost) {
  const std::string stored = TrimmedNumberText(reduced_cost);
  return text == stored ? std::string() : "  (kao broj: " + stored + ")";
}
std::string StoredNote(const std::string&, const BigMValue&) { return {}; }

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
  return text;
}

}  // namespace

template <typename State>
void StepRecorder<State>::Add(std::string line, bool reason) {
  StepPage* page = Page();
  if (!page) return;
  if (reason) page->reasons.push_back(line);
  page->lines.push_back(std::move(line));
}

template <typename State>
void StepRecorder<State>::FinishPage() {
  if (!page_) return;
  StepPage page = std::move(*page_);
  page_.reset();
  if (write_page_) {
    write_page_(page);
    return;
  }
  const std::size_t bytes = PageBytes(page);
  head_full_ = head_full_ || static_cast<int>(model_.pages.size()) >= kHeadPages ||
               head_bytes_ + bytes > kHeadBytes;
  if (!head_full_) {
    head_bytes_ += bytes;
    model_.pages.push_back(std::move(page));
    return;
  }
  tail_bytes_ += bytes;
  tail_.push_back(std::move(page));
  while (TailOverfull(tail_.size(), tail_bytes_)) {
    if (omitted_first_ == 0) omitted_first_ = tail_.front().pass;
    omitted_last_ = tail_.front().pass;
    tail_bytes_ -= PageBytes(tail_.front());
    tail_.pop_front();
  }
}

template <typename State>
void StepRecorder<State>::LeaveOut(int first, int last) {
  FinishPage();  // the pass before `first` is done
  if (!tail_.empty()) first = tail_.front().pass;
  tail_.clear();
  tail_bytes_ = 0;
  if (omitted_first_ == 0) omitted_first_ = first;
  omitted_last_ = last;
}

template <typename State>
StepModel StepRecorder<State>::TakeModel() {
  StepModel model = std::move(model_);
  if (omitted_first_ > 0) {
    model.pages.push_back(OmittedPassesPage(omitted_first_, omitted_last_,
                                            static_cast<int>(model.pages.size()),
                                            static_cast<int>(tail_.size())));
  }
  model.pages.insert(model.pages.end(), std::make_move_iterator(tail_.begin()),
                     std::make_move_iterator(tail_.end()));
  if (page_) model.pages.push_back(std::move(*page_));
  model_ = {};
  tail_.clear();
  page_.reset();
  return model;
}

template <typename State>
void StepRecorder<State>::PassStarted(const State& state, int pass, PassRule rule) {
  rule_ = rule;
  pass_reduced_costs_.clear();
  if (!record_steps_) return;
  FinishPage();
  StepPage page;
  page.pass = pass;
  page.heading = PassName(pass) + ":";
  page.title = pass == 1 ? "Pocetna simpleks tabela:" : "Simpleks tabela na pocetku koraka:";
  page.solution.assign(state.ColumnCount, 0.0);
  for (int j = 0; j < state.ColumnCount; ++j) {
    page.columns.push_back(VariableName(j));
    page.costs.push_back(CostText(CostOf(state.Costs, j)));
  }
  for (int i = 0; i < state.RowCount; ++i) {
    CheckRunGoesOn();  // the cells of an exact tableau may be long to write
    const int basic = state.Basis[i];
    TableauRow row{VariableName(basic), CostText(CostOf(state.Costs, basic)),
                   Kept(StepNumberText(state.Rhs[i])), {}};
    for (int j = 0; j < state.ColumnCount; ++j)
      row.cells.push_back(Kept(StepNumberText(state.Matrix(i, j))));
    page.rows.push_back(std::move(row));
    if (basic < state.ColumnCount) page.solution[basic] = ToDouble(state.Rhs[i]);
  }
  page.artificial_positive = ArtificialStaysPositive(state);
  page.reduced_costs.assign(state.ColumnCount, "");
  page.ratios.assign(state.RowCount, "");
  page.lines.push_back("Redukovani troskovi nebaznih kolona (c_j - z_j):");
  if (pass == 1) {
    StartingModel& start = model_.start;
    start.matrix.assign(state.RowCount, std::vector<double>(state.ColumnCount));
    for (int i = 0; i < state.RowCount; ++i) {
      start.rhs.push_back(ToDouble(state.Rhs[i]));
      for (int j = 0; j < state.ColumnCount; ++j) start.matrix[i][j] = ToDouble(state.Matrix(i, j));
    }
    for (int j = 0; j < state.ColumnCount; ++j) {
      const Cost cost = CostOf(state.Costs, j);
      start.artificial.push_back(IsArtificial(cost));
      start.costs.push_back(IsArtificial(cost) ? 0.0 : ToDouble(cost));
    }
  }
  page_ = std::move(page);
}

template <typename State>
void StepRecorder<State>::ReducedCost(const State& state, int column, const Cost& reduced_cost) {
  pass_reduced_costs_[column] = reduced_cost;
  StepPage* page = Page();
  if (!page) return;
  const std::string text = Kept(ReducedCostText(state, column, reduced_cost));
  page->reduced_costs[column] = text;
  Add("  " + VariableName(column) + ": " + text + StoredNote(text, reduced_cost));
}

template <typename State>
void StepRecorder<State>::EnteringChosen(const State& state) {
  if (!Page()) return;
  Page()->entering_column = state.EnteringColumn;
  const std::string name = VariableName(state.EnteringColumn);
  const std::string delta = Kept(ReducedCostText(state, state.EnteringColumn, state.BestDelta));
  if (rule_ == PassRule::Bland) {
    Add("U bazu ulazi " + name +
            " po Blandovom pravilu (poslije " + std::to_string(kDegeneratePassesBeforeBland) +
            " degenerisanih koraka zaredom): prva kolona s " +
            (sense_ == Sense::Max ? "pozitivnim" : "negativnim") + " redukovanim troskom (" +
            delta + ").",
        true);
  } else {
    Add("U bazu ulazi " + name + ": " +
            (sense_ == Sense::Max
                 ? "najveci pozitivan redukovani trosak (" + delta + ") kod trazenja maksimuma."
                 : "najnegativniji redukovani trosak (" + delta + ") kod trazenja minimuma."),
        true);
  }
  Add("Kolicnici B / " + name + " (samo redovi s pozitivnim elementom kolone):");
}

template <typename State>
void StepRecorder<State>::RowSkipped(const State& state, int row, RowSkip why) {
  if (!Page()) return;
  const std::string text =
      "preskocen, " +
      (why == RowSkip::EntryNotPositive
           ? "element kolone " + Kept(StepNumberText(state.Matrix(row, state.EnteringColumn))) +
                 " nije pozitivan"
           : "desna strana " + Kept(StepNumberText(state.Rhs[row])) + " je negativna");
  Page()->ratios[row] = text;
  Add("  red " + std::to_string(row + 1) + " (" + VariableName(state.Basis[row]) + "): " + text);
}

template <typename State>
void StepRecorder<State>::RatioComputed(const State& state, int row, const Ratio& ratio) {
  if (!Page()) return;
  const std::string text = Operand(Kept(StepNumberText(state.Rhs[row]))) + " / " +
                           Operand(Kept(StepNumberText(state.Matrix(row, state.EnteringColumn)))) +
                           " = " + Kept(StepNumberText(ratio));
  Page()->ratios[row] = text;
  Add("  red " + std::to_string(row + 1) + " (" + VariableName(state.Basis[row]) + "): " + text);
}

template <typename State>
void StepRecorder<State>::LeavingChosen(const State& state) {
  if (!Page()) return;
  const int row = state.LeavingRow;
  Page()->leaving_row = row;
  Add("Iz baze izlazi " + VariableName(state.Basis[row]) + " (red " + std::to_string(row + 1) +
          "): najmanji kolicnik" +
          (rule_ == PassRule::Bland
               ? std::string(", a medju jednakima red s najmanjim brojem bazne promjenljive.")
               : std::string(", a medju jednakima prvi red.")),
      true);
}

template <typename State>
void StepRecorder<State>::PivotStarting(const State& state, const Number& pivot_element) {
  Add("Pivot element: " + Kept(StepNumberText(pivot_element)) + " (red " +
          std::to_string(state.LeavingRow + 1) + ", kolona " + VariableName(state.EnteringColumn) + ").",
      true);
}

template <typename State>
void StepRecorder<State>::Ended(const State& state, IterationEnd end) {
  switch (end) {
    case IterationEnd::Optimal:
      Add(std::string("Nijedna nebazna kolona nema ") +
              (sense_ == Sense::Max ? "pozitivan" : "negativan") +
              " redukovani trosak: rjesenje je optimalno.",
          true);
      break;
    case IterationEnd::Unbounded:
    case IterationEnd::InfeasibleOrUnbounded:
      Add("Nijedan red ne ogranicava ulazak kolone " + VariableName(state.EnteringColumn) +
              ": racunanje se zaustavlja porukom.",
          true);
      break;
    case IterationEnd::PassLimit:
      Add("Dostignuta je granica broja iteracija: racunanje se zaustavlja porukom.", true);
      break;
    case IterationEnd::PivotFailed:
      Add("Pivot element je 0: racunanje se zaustavlja porukom.", true);
      break;
  }
  Final f;
  f.end = end;
  f.basis = state.Basis;
  f.rhs = state.Rhs;
  f.costs = state.Costs;
  f.reduced_costs = pass_reduced_costs_;
  f.entering_column = state.EnteringColumn;
  final_ = std::move(f);
  FinishPage();
}

template <typename State>
std::vector<std::string> StepRecorder<State>::Explanation(
    const std::vector<std::string>& messages, const std::string& extreme_value,
    bool faulted) const {
  std::vector<std::string> lines = {"Tumacenje rezultata:"};
  if (!final_) {
    std::string shown = messages.empty() ? std::string() : messages.front();
    std::replace(shown.begin(), shown.end(), '\r', ' ');
    lines.push_back("Zadatak nije rijesen: racunanje je prekinuto" +
                    (shown.empty() ? std::string(".") : " porukom \"" + shown + "\"."));
    return lines;
  }
  const Final& f = *final_;
  // Artificial variables that still carry a value.
  std::vector<std::string> artificial;
  for (std::size_t i = 0; i < f.basis.size(); ++i) {
    if (IsArtificial(CostOf(f.costs, f.basis[i])) && !IsZero(f.rhs[i]))
      artificial.push_back(VariableName(f.basis[i]) + "=" + TrimmedNumberText(f.rhs[i]));
  }

  switch (f.end) {
    case IterationEnd::Unbounded:
      lines.push_back("Funkcija cilja je neogranicena: promjenljiva " + VariableName(f.entering_column) +
                      " popravlja funkciju cilja, a nijedno ogranicenje ne ogranicava njen rast.");
      return lines;
    case IterationEnd::InfeasibleOrUnbounded:
      lines.push_back("Zadatak nema dopustivo rjesenje ili je funkcija cilja neogranicena: "
                      "vjestacka promjenljiva je jos u bazi (" + Join(artificial) +
                      "), a nijedno ogranicenje ne ogranicava rast promjenljive " +
                      VariableName(f.entering_column) + ".");
      return lines;
    case IterationEnd::PassLimit:
      lines.push_back("Racunanje je prekinuto nakon " + std::to_string(kPassLimit) +
                      " iteracija (moguce kruzenje): "
                      "optimum nije utvrdjen.");
      return lines;
    case IterationEnd::PivotFailed:
      lines.push_back("Racunanje je prekinuto zbog dijeljenja sa 0: optimum nije utvrdjen.");
      return lines;
    case IterationEnd::Optimal:
      break;
  }
  if (!artificial.empty()) {
    lines.push_back("Zadatak nema dopustivo rjesenje: vjestacka promjenljiva ostaje u bazi s "
                    "vrijednoscu razlicitom od 0 (" + Join(artificial) +
                    "), pa nijedna tacka ne zadovoljava sva ogranicenja.");
    return lines;
  }
  if (faulted) {
    lines.push_back("Zadatak nije rijesen: racunanje je prekinuto greskom.");
    return lines;
  }
  std::string value = extreme_value;
  std::size_t equals = value.find('=');
  if (equals != std::string::npos)
    value.erase(equals + 1, value.find_first_not_of(' ', equals + 1) - equals - 1);
  lines.push_back("Pronadjeno je optimalno rjesenje, " + value + ": nijedna nebazna kolona nema " +
                  (sense_ == Sense::Max ? "pozitivan" : "negativan") +
                  " redukovani trosak, pa se funkcija cilja ne moze popraviti.");
  std::vector<std::string> zero_basic;
  for (std::size_t i = 0; i < f.basis.size(); ++i)
    if (IsZero(f.rhs[i])) zero_basic.push_back(VariableName(f.basis[i]));
  if (!zero_basic.empty())
    lines.push_back("Optimum je degenerisan: bazna promjenljiva ima vrijednost 0 (" +
                    Join(zero_basic) + ").");
  std::vector<std::string> zero_reduced;
  for (const auto& [column, d] : f.reduced_costs)
    if (IsZero(d) && !IsArtificial(CostOf(f.costs, column))) zero_reduced.push_back(VariableName(column));
  if (!zero_reduced.empty())
    lines.push_back("Postoje i druga optimalna rjesenja: nebazna promjenljiva ima redukovani "
                    "trosak 0 (" + Join(zero_reduced) +
                    "), pa njenim ulaskom u bazu vrijednost funkcije cilja ostaje ista.");
  return lines;
}

template class StepRecorder<SolverState>;
template class StepRecorder<ExactState>;

}  // namespace simpleks
