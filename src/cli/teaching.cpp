/*
 * Turns the events of a simplex run into worked steps and a closing verdict in words. PassStarted
 * notes the pivot rule and empties the reduced costs; the callbacks after it describe the entering
 * column, the ratios and the pivot from the state they are handed, so they must come before the
 * pivot changes that state. Ended copies what the last pass left, and Explanation later works from
 * that copy. Step lines go through Add, which drops them when steps are not recorded, while the
 * data for the explanation is kept either way.
 */
#include "cli/teaching.h"

#include <algorithm>
#include <cmath>

#include "solver/report.h"

namespace simpleks {
namespace {

// The state numbers columns from 0 and the text from 1: column 0 is X1.
std::string Name(int column) { return "X" + std::to_string(column + 1); }

// +1 for an artificial column whose cost is +M, -1 for -M, 0 otherwise.
int MSign(float cost) {
  // The comparison is strict, so a cost equal to kMLimit still counts as an ordinary number.
  if (static_cast<long double>(cost) > kMLimit) return 1;
  if (static_cast<long double>(cost) < -kMLimit) return -1;
  return 0;
}

bool IsArtificial(float cost) { return MSign(cost) != 0; }

// A column past the end of the cost list costs 0, so the list may be shorter than the tableau is
// wide.
float CostOf(const std::vector<float>& costs, int column) {
  return column < static_cast<int>(costs.size()) ? costs[column] : 0.0f;
}

// A cost as a student writes it: the number, or "+M" / "-M".
std::string CostText(float cost) {
  int m = MSign(cost);
  if (m > 0) return "+M";
  if (m < 0) return "-M";
  return TrimmedNumberText(cost);
}

// The text of a value with a big-M share: "a+M*b", "a-M*b", or "a".
std::string SymbolicText(long double ordinary, long double m_share) {
  // The sign goes into the joining text and the magnitude is printed without it: 3 with a share of
  // -2 reads "3-M*2".
  std::string text = TrimmedNumberText(static_cast<float>(ordinary));
  if (m_share == 0) return text;
  float magnitude = static_cast<float>(std::fabs(m_share));
  return text + (m_share > 0 ? "+M*" : "-M*") + TrimmedNumberText(magnitude);
}

// Lays out rows of cells as right-aligned columns separated by " | ".
std::vector<std::string> AlignedTable(const std::vector<std::vector<std::string>>& rows) {
  // All rows are measured before the first is laid out, since a later row may hold the widest
  // cell. Widths count bytes, which match what the screen shows only while the cells are plain
  // ASCII.
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += " | ";
      line += std::string(widths[c] - row[c].size(), ' ') + row[c];
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void TeachingObserver::Add(std::string line) {
  if (record_steps_) steps_.push_back(std::move(line));
}

void TeachingObserver::AddTableau(const SolverState& state) {
  std::vector<std::vector<std::string>> rows;
  // Each row opens with three cells before the matrix, so that cell 3 + j belongs to column j in
  // all of them; the cost row fills the spare two with blanks.
  std::vector<std::string> header = {"Baza", "c_B", "B"};
  std::vector<std::string> costs = {"c_j", "", ""};
  for (int j = 0; j < state.ColumnCount; ++j) {
    header.push_back(Name(j));
    costs.push_back(CostText(CostOf(state.Costs, j)));
  }
  rows.push_back(costs);
  rows.push_back(header);
  for (int i = 0; i < state.RowCount; ++i) {
    std::vector<std::string> row = {Name(state.Basis[i]),
                                    CostText(CostOf(state.Costs, state.Basis[i])),
                                    TrimmedNumberText(state.Rhs[i])};
    for (int j = 0; j < state.ColumnCount; ++j)
      row.push_back(TrimmedNumberText(state.Matrix(i, j)));
    rows.push_back(row);
  }
  for (std::string& line : AlignedTable(rows)) Add("  " + line);
}

// Works out c_j minus the sum of basic cost times column entry, keeping two sums: ordinary costs,
// and the signed count of M. For a column of cost 3 and a single basic variable of cost -M with
// entry 2, the M share is (-1) * (-2) = 2 and the text is "3+M*2".
std::string TeachingObserver::ReducedCostText(const SolverState& state, int column,
                                              float reduced_cost) const {
  // The same reduced cost split into its ordinary part and its share of M,
  // which the stored float cannot show once M swamps the rest.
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
  // With no M left the stored float is printed itself, so the text equals the stored one and
  // ReducedCost adds no second number.
  if (m_share == 0) return TrimmedNumberText(reduced_cost);
  return SymbolicText(ordinary, m_share);
}

void TeachingObserver::PassStarted(const SolverState& state, int pass, PassRule rule) {
  rule_ = rule;
  // Without this, a column that has since entered the basis would keep its old value, and
  // Explanation could report it as nonbasic with reduced cost 0.
  pass_reduced_costs_.clear();
  Add("");
  Add("Korak " + std::to_string(pass) + ":");
  Add(pass == 1 ? "Pocetna simpleks tabela:" : "Simpleks tabela na pocetku koraka:");
  AddTableau(state);
  Add("Redukovani troskovi nebaznih kolona (c_j - z_j):");
}

void TeachingObserver::ReducedCost(const SolverState& state, int column, const float& reduced_cost) {
  pass_reduced_costs_[column] = reduced_cost;
  std::string text = ReducedCostText(state, column, reduced_cost);
  const std::string stored = TrimmedNumberText(reduced_cost);
  // Both forms are shown when they differ, so the reader can match the symbolic M form to the
  // number held in the run.
  if (text != stored) text += "  (kao broj: " + stored + ")";
  Add("  " + Name(column) + ": " + text);
}

void TeachingObserver::EnteringChosen(const SolverState& state) {
  const std::string name = Name(state.EnteringColumn);
  const std::string delta = ReducedCostText(state, state.EnteringColumn, state.BestDelta);
  if (rule_ == PassRule::Bland) {
    Add("U bazu ulazi " + name +
        " po Blandovom pravilu (poslije 50 degenerisanih koraka zaredom): prva kolona s " +
        (sense_ == Sense::Max ? "pozitivnim" : "negativnim") + " redukovanim troskom (" + delta +
        ").");
  } else {
    Add("U bazu ulazi " + name + ": " +
        (sense_ == Sense::Max ? "najveci pozitivan redukovani trosak (" +
                                    delta + ") kod trazenja maksimuma."
                              : "najnegativniji redukovani trosak (" + delta +
                                    ") kod trazenja minimuma."));
  }
  // Only the heading; RowSkipped and RatioComputed add the lines beneath it, one for each row
  // reported.
  Add("Kolicnici B / " + name + " (samo redovi s pozitivnim elementom kolone):");
}

void TeachingObserver::RowSkipped(const SolverState& state, int row, RowSkip why) {
  // Whatever is not EntryNotPositive is described as a negative right side, so a further RowSkip
  // value would need its own text here.
  Add("  red " + std::to_string(row + 1) + " (" + Name(state.Basis[row]) + "): preskocen, " +
      (why == RowSkip::EntryNotPositive
           ? "element kolone " + TrimmedNumberText(state.Matrix(row, state.EnteringColumn)) +
                 " nije pozitivan"
           : "desna strana " + TrimmedNumberText(state.Rhs[row]) + " je negativna"));
}

void TeachingObserver::RatioComputed(const SolverState& state, int row, const float& ratio) {
  Add("  red " + std::to_string(row + 1) + " (" + Name(state.Basis[row]) +
      "): " + TrimmedNumberText(state.Rhs[row]) + " / " +
      TrimmedNumberText(state.Matrix(row, state.EnteringColumn)) + " = " +
      TrimmedNumberText(ratio));
}

void TeachingObserver::LeavingChosen(const SolverState& state) {
  const int row = state.LeavingRow;
  // Basis[row] must still name the leaving variable here; once the basis is updated it would name
  // the entering one.
  Add("Iz baze izlazi " + Name(state.Basis[row]) + " (red " + std::to_string(row + 1) +
      "): najmanji kolicnik" +
      (rule_ == PassRule::Bland
           ? std::string(", a medju jednakima red s najmanjim brojem bazne promjenljive.")
           : std::string(", a medju jednakima prvi red.")));
}

void TeachingObserver::PivotStarting(const SolverState& state, const float& pivot_element) {
  Add("Pivot element: " + TrimmedNumberText(pivot_element) + " (red " +
      std::to_string(state.LeavingRow + 1) + ", kolona " + Name(state.EnteringColumn) + ").");
}

void TeachingObserver::Ended(const SolverState& state, IterationEnd end) {
  switch (end) {
    case IterationEnd::Optimal:
      Add(std::string("Nijedna nebazna kolona nema ") +
          (sense_ == Sense::Max ? "pozitivan" : "negativan") +
          " redukovani trosak: rjesenje je optimalno.");
      break;
    case IterationEnd::Unbounded:
    case IterationEnd::InfeasibleOrUnbounded:
      Add("Nijedan red ne ogranicava ulazak kolone " + Name(state.EnteringColumn) +
          ": racunanje se zaustavlja porukom.");
      break;
    case IterationEnd::PassLimit:
      Add("Dostignuta je granica broja iteracija: racunanje se zaustavlja porukom.");
      break;
    case IterationEnd::PivotFailed:
      Add("Pivot element je 0: racunanje se zaustavlja porukom.");
      break;
  }
  // Copied by value because Explanation is given no state. This happens for each way of ending,
  // and a later Ended replaces the earlier copy.
  Final f;
  f.end = end;
  f.basis = state.Basis;
  f.rhs = state.Rhs;
  f.costs = state.Costs;
  f.reduced_costs = pass_reduced_costs_;
  f.entering_column = state.EnteringColumn;
  final_ = std::move(f);
}

// The checks run from the least finished outcome to the best: no end reported, a stop without an
// optimum, an artificial variable with a value, a message shown, and only then an optimum. Moving
// the optimum text up would announce a solution for a task that has none.
std::vector<std::string> TeachingObserver::Explanation(const std::vector<std::string>& messages,
                                                       const std::string& extreme_value) const {
  std::vector<std::string> lines = {"Tumacenje rezultata:"};
  // Ended was never called, so the first message is all there is to quote. Its carriage returns
  // become spaces, as one would send a terminal back to the start of the line.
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
  // Rhs runs parallel to the basis: entry i is the value of the variable in Basis[i]. An
  // artificial variable at exactly 0 is not listed, because it does not break any constraint.
  for (std::size_t i = 0; i < f.basis.size(); ++i) {
    if (IsArtificial(CostOf(f.costs, f.basis[i])) && f.rhs[i] != 0.0f)
      artificial.push_back(Name(f.basis[i]) + "=" + TrimmedNumberText(f.rhs[i]));
  }
  auto join = [](const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text;
  };

  switch (f.end) {
    case IterationEnd::Unbounded:
      lines.push_back("Funkcija cilja je neogranicena: promjenljiva " + Name(f.entering_column) +
                      " popravlja funkciju cilja, a nijedno ogranicenje ne ogranicava njen rast.");
      return lines;
    case IterationEnd::InfeasibleOrUnbounded:
      lines.push_back("Zadatak nema dopustivo rjesenje ili je funkcija cilja neogranicena: "
                      "vjestacka promjenljiva je jos u bazi (" + join(artificial) +
                      "), a nijedno ogranicenje ne ogranicava rast promjenljive " +
                      Name(f.entering_column) + ".");
      return lines;
    case IterationEnd::PassLimit:
      lines.push_back("Racunanje je prekinuto nakon 10000 iteracija (moguce kruzenje): "
                      "optimum nije utvrdjen.");
      return lines;
    case IterationEnd::PivotFailed:
      lines.push_back("Racunanje je prekinuto zbog dijeljenja sa 0: optimum nije utvrdjen.");
      return lines;
    case IterationEnd::Optimal:
      break;
  }
  // An optimal end speaks only of the problem with artificial variables added. If one is still
  // nonzero, the task's own constraints are not met, whatever the extreme value says.
  if (!artificial.empty()) {
    lines.push_back("Zadatak nema dopustivo rjesenje: vjestacka promjenljiva ostaje u bazi s "
                    "vrijednoscu razlicitom od 0 (" + join(artificial) +
                    "), pa nijedna tacka ne zadovoljava sva ogranicenja.");
    return lines;
  }
  // The iterations ended well but a message was shown all the same, so the result is not presented
  // as solved.
  if (!messages.empty()) {
    lines.push_back("Zadatak nije rijesen: racunanje je prekinuto greskom.");
    return lines;
  }
  // Closes the gap after the equals sign: "F=   12" becomes "F=12". If only spaces follow, the
  // search gives npos, the count becomes huge, and erase stops at the end of the string.
  std::string value = extreme_value;
  std::size_t equals = value.find('=');
  if (equals != std::string::npos)
    value.erase(equals + 1, value.find_first_not_of(' ', equals + 1) - equals - 1);
  lines.push_back("Pronadjeno je optimalno rjesenje, " + value + ": nijedna nebazna kolona nema " +
                  (sense_ == Sense::Max ? "pozitivan" : "negativan") +
                  " redukovani trosak, pa se funkcija cilja ne moze popraviti.");
  // An artificial variable resting at 0 passes the check above and is named here too.
  std::vector<std::string> zero_basic;
  for (std::size_t i = 0; i < f.basis.size(); ++i)
    if (f.rhs[i] == 0.0f) zero_basic.push_back(Name(f.basis[i]));
  if (!zero_basic.empty())
    lines.push_back("Optimum je degenerisan: bazna promjenljiva ima vrijednost 0 (" +
                    join(zero_basic) + ").");
  // Holds the last pass's columns in ascending order. Artificial columns are left out, since
  // bringing one into the basis would not give another solution of the task itself.
  std::vector<std::string> zero_reduced;
  for (const auto& [column, d] : f.reduced_costs)
    if (d == 0.0f && !IsArtificial(CostOf(f.costs, column))) zero_reduced.push_back(Name(column));
  if (!zero_reduced.empty())
    lines.push_back("Postoje i druga optimalna rjesenja: nebazna promjenljiva ima redukovani "
                    "trosak 0 (" + join(zero_reduced) +
                    "), pa njenim ulaskom u bazu vrijednost funkcije cilja ostaje ista.");
  return lines;
}

}  // namespace simpleks
