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

// Whether a decimal text is a zero of either sign: "0.00000", "-0.00000".
bool IsZeroText(const std::string& text) {
  return text.find_first_not_of("-0.") == std::string::npos;
}

// A cost as a student writes it: the number, or "M" / "-M".
std::string CostText(float cost) {
  int m = MSign(cost);
  if (m > 0) return "M";
  if (m < 0) return "-M";
  return TrimmedNumberText(cost);
}
std::string CostText(const BigMValue& cost) { return MNotation(cost); }

// A sum of c_B times a column of the tableau (z_j) or times B (F), with the
// share of M kept apart. The 32-bit run splits every term into its ordinary
// part and its share of M, which the stored float cannot show once M swamps
// the rest; the exact run holds the two parts already.
class DecimalSum {
 public:
  void Add(float cost, long double factor) {
    if (int m = MSign(cost)) {
      m_share_ += m * factor;
    } else {
      ordinary_ += cost * factor;
    }
  }
  bool HasMShare() const { return m_share_ != 0; }
  std::string Text() const { return MNotation(ordinary_, m_share_); }

 private:
  long double ordinary_ = 0;
  long double m_share_ = 0;
};

class ExactSum {
 public:
  void Add(const BigMValue& cost, const Rational& factor) {
    if (sgn(factor) == 0) return;
    if (sgn(cost.real) != 0) value_.real += cost.real * factor;
    if (sgn(cost.m) != 0) value_.m += cost.m * factor;
  }
  std::string Text() const { return MNotation(value_); }
  const BigMValue& Value() const { return value_; }

 private:
  BigMValue value_;
};

template <typename Cost>
struct SumOf;
template <>
struct SumOf<float> {
  using Type = DecimalSum;
};
template <>
struct SumOf<BigMValue> {
  using Type = ExactSum;
};

// c_B times the values `value_of(row)` of the rows.
template <typename Cost, typename ValueOf>
std::string BasisSumText(const std::vector<Cost>& costs, const std::vector<std::uint8_t>& basis,
                         const ValueOf& value_of) {
  typename SumOf<Cost>::Type sum;
  for (std::size_t i = 0; i < basis.size(); ++i) sum.Add(CostOf(costs, basis[i]), value_of(i));
  return sum.Text();
}

// z_j of `column`, or F for column -1.
template <typename State>
std::string ZText(const State& state, int column) {
  return BasisSumText(state.Costs, state.Basis, [&](std::size_t i) {
    return column < 0 ? state.Rhs[i] : state.Matrix(static_cast<int>(i), column);
  });
}

// A reduced cost with its big-M share written symbolically; a 32-bit one
// with no share of M as the number compared.
std::string ReducedCostText(const SolverState& state, int column, float reduced_cost) {
  DecimalSum sum;
  sum.Add(CostOf(state.Costs, column), 1);
  for (int i = 0; i < state.RowCount; ++i)
    sum.Add(CostOf(state.Costs, state.Basis[i]),
            -static_cast<long double>(state.Matrix(i, column)));
  return sum.HasMShare() ? sum.Text() : TrimmedNumberText(reduced_cost);
}
std::string ReducedCostText(const ExactState&, int, const BigMValue& reduced_cost) {
  return MNotation(reduced_cost);
}

// The 32-bit run also shows the number it compared, when M swamped it.
std::string StoredNote(const std::string& text, float reduced_cost) {
  const std::string stored = TrimmedNumberText(reduced_cost);
  return text == stored ? std::string() : "  (kao broj: " + stored + ")";
}
std::string StoredNote(const std::string&, const BigMValue&) { return {}; }

// "1", "1 i 3", "1, 2 i 3".
std::string JoinAnd(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " i " : ", ") + items[i];
  return text;
}

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
  return text;
}

// The real part and the share of M as a textbook writes them: "2-2M",
// "-1+(4/3)M", and "M" or "-M" alone when the real part is 0; the
// coefficient is empty when it is 1.
std::string WithMShare(const std::string& real, bool real_is_zero, bool m_negative,
                       const std::string& coefficient) {
  const std::string m = (m_negative ? "-" : real_is_zero ? "" : "+") + coefficient + "M";
  return real_is_zero ? m : real + m;
}

}  // namespace

std::string MNotation(const BigMValue& value) {
  const int m_sign = sgn(value.m);
  if (m_sign == 0) return FractionText(value.real);
  const Rational magnitude = abs(value.m);
  std::string coefficient;
  if (magnitude != 1) {
    coefficient = FractionText(magnitude);
    if (magnitude.get_den() != 1) coefficient = "(" + coefficient + ")";
  }
  return WithMShare(FractionText(value.real), sgn(value.real) == 0, m_sign < 0, coefficient);
}

std::string MNotation(long double ordinary, long double m_share) {
  const std::string real = TrimmedNumberText(static_cast<float>(ordinary));
  if (m_share == 0) return real;
  std::string coefficient = TrimmedNumberText(static_cast<float>(std::fabs(m_share)));
  if (coefficient == TrimmedNumberText(1.0f)) coefficient.clear();
  return WithMShare(real, IsZeroText(real), m_share < 0, coefficient);
}

namespace {

// Why a run with no end stopped: the first message it showed, if any.
std::string StoppedSentence(const std::vector<std::string>& messages) {
  std::string shown = messages.empty() ? std::string() : messages.front();
  std::replace(shown.begin(), shown.end(), '\r', ' ');
  return "Zadatak nije rijesen: racunanje je prekinuto" +
         (shown.empty() ? std::string(".") : " porukom \"" + shown + "\".");
}

// Edit4 without the padding after its "=": "maxF(X)=12.00000".
std::string WithoutPadding(std::string value) {
  const std::size_t equals = value.find('=');
  if (equals != std::string::npos)
    value.erase(equals + 1, value.find_first_not_of(' ', equals + 1) - equals - 1);
  return value;
}

const char* ImprovingCost(Sense sense) { return sense == Sense::Max ? "pozitivan" : "negativan"; }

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

namespace {

// The starting tableau in numbers, with each row's relation where the state
// holds it (the exact state does not: the lesson takes it from the task).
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
    start.artificial.push_back(IsArtificial(cost));
    start.costs.push_back(IsArtificial(cost) ? 0.0 : ToDouble(cost));
  }
  start.relations = state.Relations;
  return start;
}

}  // namespace

template <typename State>
void StepRecorder<State>::PassStarted(const State& state, int pass, PassRule rule) {
  rule_ = rule;
  column_count_ = state.ColumnCount;
  pass_reduced_costs_.clear();
  pass_ratios_.clear();
  if (!record_steps_) return;
  FinishPage();
  StepPage page;
  page.pass = pass;
  page.heading = PassName(pass) + ":";
  page.title = pass == 1 ? "Pocetna simpleks tabela:"
                         : "Simpleks tabela poslije koraka " + std::to_string(pass - 1) + ":";
  page.solution.assign(state.ColumnCount, 0.0);
  for (int j = 0; j < state.ColumnCount; ++j) {
    page.columns.push_back(VariableName(j));
    page.costs.push_back(CostText(CostOf(state.Costs, j)));
  }
  for (int i = 0; i < state.RowCount; ++i) {
    CheckRunGoesOn();  // the cells of an exact tableau may be long to write
    const int basic = state.Basis[i];
    TableauRow row{VariableName(basic),
                   CostText(CostOf(state.Costs, basic)),
                   Kept(StepNumberText(state.Rhs[i])),
                   {}};
    for (int j = 0; j < state.ColumnCount; ++j)
      row.cells.push_back(Kept(StepNumberText(state.Matrix(i, j))));
    page.rows.push_back(std::move(row));
    if (basic < state.ColumnCount) page.solution[basic] = ToDouble(state.Rhs[i]);
  }
  for (int j = 0; j < state.ColumnCount; ++j) page.z_row.push_back(Kept(ZText(state, j)));
  page.objective_value = Kept(ZText(state, -1));
  page.artificial_positive = ArtificialStaysPositive(state);
  page.reduced_costs.assign(state.ColumnCount, "");
  page.ratios.assign(state.RowCount, "");
  page.lines.push_back("Redukovani troskovi nebaznih kolona (c_j - z_j):");
  if (pass == 1) model_.start = StartOf(state);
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
std::string StepRecorder<State>::EnteringReason(const State& state) const {
  const int entering = state.EnteringColumn;
  const std::string name = VariableName(entering);
  const std::string delta = page_->reduced_costs[entering];
  if (rule_ == PassRule::Bland) {
    return "U bazu ulazi " + name + " po Blandovom pravilu (poslije " +
           std::to_string(kDegeneratePassesBeforeBland) +
           " degenerisanih koraka zaredom): prva kolona s " +
           (sense_ == Sense::Max ? "pozitivnim" : "negativnim") + " redukovanim troskom (" + delta +
           ").";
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
  for (const auto& [column, cost] : pass_reduced_costs_) {
    if (!(cost == state.BestDelta)) continue;
    equal.push_back(VariableName(column));
    differ_on_paper = differ_on_paper || page_->reduced_costs[column] != delta;
  }
  if (equal.size() < 2) return reason;
  if (differ_on_paper)
    return reason + " " + JoinAnd(equal) +
           " imaju isti redukovani trosak kao 32-bitni broj (M je mnogo veci od razlike), pa "
           "ulazi prva od njih.";
  return reason + " Isti redukovani trosak imaju " + JoinAnd(equal) + ", pa ulazi prva od njih.";
}

template <typename State>
void StepRecorder<State>::EnteringChosen(const State& state) {
  if (!Page()) return;
  Page()->entering_column = state.EnteringColumn;
  Add(EnteringReason(state), true);
  Add("Kolicnici B / " + VariableName(state.EnteringColumn) +
      " (samo redovi s pozitivnim elementom kolone):");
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
  pass_ratios_.emplace_back(row, ratio);
  const std::string text = Operand(Kept(StepNumberText(state.Rhs[row]))) + " / " +
                           Operand(Kept(StepNumberText(state.Matrix(row, state.EnteringColumn)))) +
                           " = " + Kept(StepNumberText(ratio));
  Page()->ratios[row] = text;
  Add("  red " + std::to_string(row + 1) + " (" + VariableName(state.Basis[row]) + "): " + text);
}

template <typename State>
std::string StepRecorder<State>::LeavingReason(const State& state) const {
  const int row = state.LeavingRow;
  const std::string reason = "Iz baze izlazi " + VariableName(state.Basis[row]) + " (red " +
                             std::to_string(row + 1) + "): ";
  Ratio best{};
  for (const auto& [r, ratio] : pass_ratios_)
    if (r == row) best = ratio;
  std::vector<std::string> tied;
  for (const auto& [r, ratio] : pass_ratios_)
    if (ratio == best) tied.push_back(std::to_string(r + 1));
  const std::string smallest = Kept(StepNumberText(best));
  if (tied.size() < 2) return reason + "najmanji kolicnik (" + smallest + ").";
  return reason + "najmanji kolicnik (" + smallest + ") imaju redovi " + JoinAnd(tied) +
         (rule_ == PassRule::Bland
              ? ", pa po Blandovom pravilu izlazi red s najmanjim brojem bazne promjenljive."
              : ", pa izlazi prvi od njih.");
}

template <typename State>
void StepRecorder<State>::LeavingChosen(const State& state) {
  if (!Page()) return;
  Page()->leaving_row = state.LeavingRow;
  Add(LeavingReason(state), true);
  if (IsZero(state.Rhs[state.LeavingRow])) {
    Page()->degenerate = true;
    Add("Korak je degenerisan: najmanji kolicnik je 0, pa se vrijednost funkcije cilja ne "
        "mijenja.",
        true);
  }
}

template <typename State>
void StepRecorder<State>::PivotStarting(const State& state, const Number& pivot_element) {
  Add("Pivot element: " + Kept(StepNumberText(pivot_element)) + " (red " +
          std::to_string(state.LeavingRow + 1) + ", kolona " + VariableName(state.EnteringColumn) +
          ").",
      true);
}

template <typename State>
std::string StepRecorder<State>::OptimalEndReason(const State& state) const {
  std::vector<std::string> names;
  std::vector<std::string> values;
  for (int i = 0; i < state.RowCount; ++i) {
    if (!IsArtificial(CostOf(state.Costs, state.Basis[i])) || IsZero(state.Rhs[i])) continue;
    names.push_back(VariableName(state.Basis[i]));
    values.push_back(names.back() + "=" + StepNumberText(state.Rhs[i]));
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

template <typename State>
void StepRecorder<State>::Ended(const State& state, IterationEnd end) {
  if (StepPage* page = Page())
    page->title =
        page->pass == 1 ? "Pocetna i zavrsna simpleks tabela:" : "Zavrsna simpleks tabela:";
  switch (end) {
    case IterationEnd::Optimal: Add(OptimalEndReason(state), true); break;
    case IterationEnd::Unbounded:
    case IterationEnd::InfeasibleOrUnbounded:
      if (StepPage* page = Page()) {
        const int entering = state.EnteringColumn;
        page->ray.assign(state.ColumnCount, 0.0);
        page->ray[entering] = 1;
        for (int i = 0; i < state.RowCount; ++i)
          if (state.Basis[i] < state.ColumnCount)
            page->ray[state.Basis[i]] = -ToDouble(state.Matrix(i, entering));
      }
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
std::vector<std::string> StepRecorder<State>::ArtificialAboveZero(VerdictNumbers numbers) const {
  const Final& f = *final_;
  std::vector<std::string> artificial;
  for (std::size_t i = 0; i < f.basis.size(); ++i) {
    if (!IsArtificial(CostOf(f.costs, f.basis[i])) || IsZero(f.rhs[i])) continue;
    artificial.push_back(VariableName(f.basis[i]) + "=" +
                         (numbers == VerdictNumbers::Fractions ? StepNumberText(f.rhs[i])
                                                               : TrimmedNumberText(f.rhs[i])));
  }
  return artificial;
}

template <typename State>
std::optional<std::string> StepRecorder<State>::EndWithoutOptimum(
    const std::vector<std::string>& artificial) const {
  const Final& f = *final_;
  switch (f.end) {
    case IterationEnd::Unbounded:
      return "Funkcija cilja je neogranicena: promjenljiva " + VariableName(f.entering_column) +
             " popravlja funkciju cilja, a nijedno ogranicenje ne ogranicava njen rast.";
    case IterationEnd::InfeasibleOrUnbounded:
      return "Zadatak nema dopustivo rjesenje ili je funkcija cilja neogranicena: "
             "vjestacka promjenljiva je jos u bazi (" +
             Join(artificial) + "), a nijedno ogranicenje ne ogranicava rast promjenljive " +
             VariableName(f.entering_column) + ".";
    case IterationEnd::PassLimit:
      return "Racunanje je prekinuto nakon " + std::to_string(kPassLimit) +
             " iteracija (moguce kruzenje): optimum nije utvrdjen.";
    case IterationEnd::PivotFailed:
      return "Racunanje je prekinuto zbog dijeljenja sa 0: optimum nije utvrdjen.";
    case IterationEnd::Optimal: break;
  }
  if (!artificial.empty())
    return "Zadatak nema dopustivo rjesenje: vjestacka promjenljiva ostaje u bazi s "
           "vrijednoscu razlicitom od 0 (" +
           Join(artificial) + "), pa nijedna tacka ne zadovoljava sva ogranicenja.";
  return std::nullopt;
}

template <typename State>
std::vector<std::string> StepRecorder<State>::OptimumRemarks() const {
  const Final& f = *final_;
  std::vector<std::string> lines;
  std::vector<std::string> zero_basic;
  for (std::size_t i = 0; i < f.basis.size(); ++i)
    if (IsZero(f.rhs[i])) zero_basic.push_back(VariableName(f.basis[i]));
  if (!zero_basic.empty())
    lines.push_back("Optimum je degenerisan: bazna promjenljiva ima vrijednost 0 (" +
                    Join(zero_basic) + ").");
  std::vector<std::string> zero_reduced;
  for (const auto& [column, d] : f.reduced_costs)
    if (IsZero(d) && !IsArtificial(CostOf(f.costs, column)))
      zero_reduced.push_back(VariableName(column));
  if (!zero_reduced.empty())
    lines.push_back(
        "Postoje i druga optimalna rjesenja: nebazna promjenljiva ima redukovani "
        "trosak 0 (" +
        Join(zero_reduced) + "), pa njenim ulaskom u bazu vrijednost funkcije cilja ostaje ista.");
  return lines;
}

template <typename State>
std::string StepRecorder<State>::ObjectiveText() const {
  const Final& f = *final_;
  return std::string(sense_ == Sense::Max ? "maxF(X)=" : "minF(X)=") +
         BasisSumText(f.costs, f.basis, [&](std::size_t i) -> const Number& { return f.rhs[i]; });
}

template <typename State>
std::vector<std::string> StepRecorder<State>::Explanation(const std::vector<std::string>& messages,
                                                          const std::string& extreme_value,
                                                          bool faulted,
                                                          VerdictNumbers numbers) const {
  std::vector<std::string> lines = {"Tumacenje rezultata:"};
  if (!final_) {
    lines.push_back(StoppedSentence(messages));
    return lines;
  }
  if (std::optional<std::string> line = EndWithoutOptimum(ArtificialAboveZero(numbers))) {
    lines.push_back(*line);
    return lines;
  }
  if (faulted) {
    lines.push_back("Zadatak nije rijesen: racunanje je prekinuto greskom.");
    return lines;
  }
  const std::string value =
      numbers == VerdictNumbers::Fractions ? ObjectiveText() : WithoutPadding(extreme_value);
  lines.push_back("Pronadjeno je optimalno rjesenje, " + value + ": nijedna nebazna kolona nema " +
                  ImprovingCost(sense_) +
                  " redukovani trosak, pa se funkcija cilja ne moze popraviti.");
  for (std::string& remark : OptimumRemarks()) lines.push_back(std::move(remark));
  return lines;
}

template <typename State>
std::vector<std::string> StepRecorder<State>::ResultValues() const {
  if (!final_ || final_->end != IterationEnd::Optimal ||
      !ArtificialAboveZero(VerdictNumbers::Fractions).empty())
    return {};
  const Final& f = *final_;
  std::vector<std::string> lines = {"Bazne promjenljive su:"};
  std::vector<bool> basic;
  for (std::size_t i = 0; i < f.basis.size(); ++i) {
    lines.push_back(VariableName(f.basis[i]) + "=" + StepNumberText(f.rhs[i]));
    if (basic.size() <= f.basis[i]) basic.resize(f.basis[i] + 1u, false);
    basic[f.basis[i]] = true;
  }
  lines.push_back("dok su nebazne:");
  for (int j = 0; j < column_count_; ++j)
    if (j >= static_cast<int>(basic.size()) || !basic[j]) lines.push_back(VariableName(j) + "=0");
  lines.push_back(ObjectiveText());
  return lines;
}

template class StepRecorder<SolverState>;
template class StepRecorder<ExactState>;

}  // namespace simpleks
