/*
 * Explains in sentences how a run ended and lists the values of its optimum. FinalOf, or
 * FinalOfBasis for a basis solved separately, first copies the end state into a FinalBasis.
 * Explanation then looks for an end without an optimum, next for a fault, and only after both
 * announces the optimum with its remarks. ResultValues applies the same test on artificial
 * variables and returns nothing unless the run ended at a feasible optimum.
 */
#include "teaching/verdict.h"

#include <algorithm>
#include <type_traits>

#include "solver/report.h"
#include "teaching/optimal_face.h"
#include "teaching/step_texts.h"

namespace simpleks {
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
  // In "maxF(X)=   12.00000" the sign is at 7 and the first digit at 11, so 11 - 7 - 1 = 3 spaces
  // go. If only spaces follow, the search gives npos and the oversized count erases to the end of
  // the text.
  if (equals != std::string::npos)
    value.erase(equals + 1, value.find_first_not_of(' ', equals + 1) - equals - 1);
  return value;
}

template <typename State>
std::vector<std::string> ArtificialAboveZero(const FinalBasis<State>& f, VerdictNumbers numbers) {
  std::vector<std::string> artificial;
  for (std::size_t i = 0; i < f.basis.size(); ++i) {
    // The basis and the right-hand sides run in parallel: row i gives the value of column
    // basis[i]. An artificial variable that is basic at 0 violates no constraint, so it is passed
    // over.
    if (!IsArtificial(CostOf(f.costs, f.basis[i])) || IsZero(f.rhs[i])) continue;
    artificial.push_back(VariableName(f.basis[i]) + "=" +
                         (numbers == VerdictNumbers::Fractions ? StepNumberText(f.rhs[i])
                                                               : TrimmedNumberText(f.rhs[i])));
  }
  return artificial;
}

template <typename State>
std::optional<std::string> EndWithoutOptimum(const FinalBasis<State>& f,
                                             const std::vector<std::string>& artificial) {
  // The recorded end is judged before the artificial variables, so a run stopped at the pass limit
  // is not called infeasible just because one of them is still in the basis. The cases that break
  // go on to the test below, and an empty result means that nothing speaks against an optimum.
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
    // Only the methods beside big-M end so; their verdicts say it themselves.
    case IterationEnd::Infeasible:
    case IterationEnd::NotDualFeasible:
    case IterationEnd::Optimal: break;
  }
  if (!artificial.empty())
    return "Zadatak nema dopustivo rjesenje: vjestacka promjenljiva ostaje u bazi s "
           "vrijednoscu razlicitom od 0 (" +
           Join(artificial) + "), pa nijedna tacka ne zadovoljava sva ogranicenja.";
  return std::nullopt;
}

template <typename State>
std::vector<std::string> OptimumRemarks(const FinalBasis<State>& f) {
  std::vector<std::string> lines;
  std::vector<std::string> zero_basic;
  for (std::size_t i = 0; i < f.basis.size(); ++i)
    if (IsZero(f.rhs[i])) zero_basic.push_back(VariableName(f.basis[i]));
  if (!zero_basic.empty()) lines.push_back(DegenerateRemark(zero_basic));
  std::vector<std::string> zero_reduced;
  // Only columns of the task itself count here; an artificial column with reduced cost 0 does not
  // lead to another solution of the task.
  for (const auto& [column, d] : f.reduced_costs)
    if (IsZero(d) && !IsArtificial(CostOf(f.costs, column)))
      zero_reduced.push_back(VariableName(column));
  // The two defaults differ on purpose when second_point is unknown. With zero reduced costs
  // present, other optima are assumed and the remark says so; with none, no remark is made. A
  // known false beside zero reduced costs gives the sentence that the optimum is unique.
  if (!zero_reduced.empty() || f.second_point.value_or(false))
    lines.push_back(SeveralOptimaRemark(zero_reduced, f.second_point.value_or(true)));
  return lines;
}

template <typename State>
std::string ObjectiveText(const FinalBasis<State>& f, Sense sense) {
  // F is summed again from the basic costs and values, so a share of M would show as a symbol.
  return ExtremeValueLabel(sense) +
         BasisSumText(f.costs, f.basis,
                      [&](std::size_t i) -> const typename State::Number& { return f.rhs[i]; });
}

}  // namespace

template <typename State>
FinalBasis<State> FinalOf(const PassRecord<State>& last) {
  const State& state = last.Tableau();
  FinalBasis<State> f;
  f.end = last.end.value_or(IterationEnd::Optimal);
  f.basis = state.Basis;
  f.rhs = state.Rhs;
  f.costs = state.Costs;
  // Keyed by column, so a remark can name the variable of each reduced cost.
  for (const auto& [column, d] : last.reduced_costs) f.reduced_costs[column] = d;
  f.entering_column = last.entering;
  f.column_count = state.ColumnCount;
  // Only the exact state can settle this here. For the 32-bit state second_point stays unset until
  // the recorder is told the answer through NoteSecondOptimalPoint.
  if constexpr (std::is_same_v<State, ExactState>) {
    if (f.end == IterationEnd::Optimal && !ArtificialStaysPositive(state))
      f.second_point = HasSecondOptimalPoint(state);
  }
  return f;
}

FinalBasis<ExactState> FinalOfBasis(const ExactState& start, const BasisSolution& solution) {
  FinalBasis<ExactState> f;
  f.basis = solution.basis.Basis();
  f.rhs = solution.values;
  f.costs = start.Costs;
  std::vector<bool> basic(start.ColumnCount, false);
  for (std::uint8_t column : f.basis) basic[column] = true;
  // Basic columns are left out because their reduced cost is 0 by definition; OptimumRemarks would
  // otherwise list them as nonbasic variables that point to other optima.
  for (int j = 0; j < start.ColumnCount; ++j)
    if (!basic[j]) f.reduced_costs[j] = solution.reduced_costs[j];
  f.column_count = start.ColumnCount;
  // The tests for artificial variables and a second optimum read a whole tableau, so one is built
  // for this basis from the starting state.
  const ExactState tableau = TableauOfBasis(start, solution);
  if (!ArtificialStaysPositive(tableau)) f.second_point = HasSecondOptimalPoint(tableau);
  return f;
}

std::string DegenerateRemark(const std::vector<std::string>& zero_basic) {
  // The noun and verb agree with the number of variables listed.
  return std::string("Optimum je degenerisan: ") +
         (zero_basic.size() == 1 ? "bazna promjenljiva ima" : "bazne promjenljive imaju") +
         " vrijednost 0 (" + Join(zero_basic) + ").";
}

std::string SeveralOptimaRemark(const std::vector<std::string>& zero_reduced, bool second_point) {
  // A 32-bit tableau may show no reduced cost of exactly 0 where the exact
  // one has it.
  if (zero_reduced.empty())
    return "Postoje i druga optimalna rjesenja: funkcija cilja ima istu vrijednost i u drugim "
           "dopustivim tackama.";
  const bool one = zero_reduced.size() == 1;
  const std::string which =
      std::string(one ? "nebazna promjenljiva ima" : "nebazne promjenljive imaju") +
      " redukovani trosak 0 (" + Join(zero_reduced) + ")";
  // At a degenerate optimum a column with reduced cost 0 may enter with ratio 0: the basis changes
  // but the point does not, so such a column alone does not prove a second optimum.
  if (!second_point)
    return "Optimalno rjesenje je jedinstveno, iako " + which + ": " +
           (one ? "njenim" : "njihovim") +
           " ulaskom u bazu dobija se samo druga baza iste tacke (optimum je degenerisan).";
  if (one)
    return "Postoje i druga optimalna rjesenja: " + which +
           ", pa njenim ulaskom u bazu vrijednost funkcije cilja ostaje ista.";
  // With several columns it is not known here which of them can grow, alone or together, so the
  // sentence says only that the value may stay the same.
  return "Postoje i druga optimalna rjesenja: " + which +
         ", pa njihovim porastom od 0 (zajedno ili pojedinacno) vrijednost funkcije cilja moze "
         "ostati ista.";
}

template <typename State>
std::vector<std::string> Explanation(const std::optional<FinalBasis<State>>& final, Sense sense,
                                     const std::vector<std::string>& messages,
                                     const std::string& extreme_value, bool faulted,
                                     VerdictNumbers numbers) {
  std::vector<std::string> lines = {"Tumacenje rezultata:"};
  // No final basis means that no pass recorded an end, so the first message is the only reason
  // that can be given.
  if (!final) {
    lines.push_back(StoppedSentence(messages));
    return lines;
  }
  if (std::optional<std::string> line =
          EndWithoutOptimum(*final, ArtificialAboveZero(*final, numbers))) {
    lines.push_back(*line);
    return lines;
  }
  // Tested after the ends without an optimum, so a fault does not hide a verdict already reached,
  // but before the optimum, so that a faulted run is never reported as solved.
  if (faulted) {
    lines.push_back("Zadatak nije rijesen: racunanje je prekinuto greskom.");
    return lines;
  }
  // With fractions the objective is computed from the final basis and extreme_value is not used;
  // with decimals the caller's text is shown without its padding.
  const std::string value = numbers == VerdictNumbers::Fractions ? ObjectiveText(*final, sense)
                                                                 : WithoutPadding(extreme_value);
  lines.push_back("Pronadjeno je optimalno rjesenje, " + value + ": nijedna nebazna kolona nema " +
                  ImprovingCost(sense) +
                  " redukovani trosak, pa se funkcija cilja ne moze popraviti.");
  for (std::string& remark : OptimumRemarks(*final)) lines.push_back(std::move(remark));
  return lines;
}

template <typename State>
std::vector<std::string> ResultValues(const std::optional<FinalBasis<State>>& final, Sense sense) {
  // Only whether the list is empty matters here, so the number format passed along has no effect.
  if (!final || final->end != IterationEnd::Optimal ||
      !ArtificialAboveZero(*final, VerdictNumbers::Fractions).empty())
    return {};
  std::vector<std::string> values;
  // The values stay in row order, as ReportLines receives them beside the basis of the same order.
  for (const auto& value : final->rhs) values.push_back(StepNumberText(value));
  std::vector<std::string> lines = ReportLines(final->basis, values, final->column_count);
  lines.push_back(ObjectiveText(*final, sense));
  return lines;
}

// The templates are defined in this source file, so both arithmetics must be instantiated here for
// other files to link against them.
template FinalBasis<SolverState> FinalOf(const FloatPassRecord&);
template FinalBasis<ExactState> FinalOf(const ExactPassRecord&);
template std::vector<std::string> Explanation(const std::optional<FinalBasis<SolverState>>&, Sense,
                                              const std::vector<std::string>&, const std::string&,
                                              bool, VerdictNumbers);
template std::vector<std::string> Explanation(const std::optional<FinalBasis<ExactState>>&, Sense,
                                              const std::vector<std::string>&, const std::string&,
                                              bool, VerdictNumbers);
template std::vector<std::string> ResultValues(const std::optional<FinalBasis<SolverState>>&,
                                               Sense);
template std::vector<std::string> ResultValues(const std::optional<FinalBasis<ExactState>>&, Sense);

}  // namespace simpleks
