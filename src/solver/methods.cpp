/*
 * Solves a task by the two-phase or the dual simplex method and packs what is left into a
 * MethodResult of one shape for both. RunMethod picks the runner, which iterates on an exact
 * tableau, classifies the end and fills in the basis, values, costs and message. WriteMethodReport
 * later reads those copied fields and not the tableau, so they must all describe the same model.
 */
#include "solver/methods.h"

#include "solver/dual_simplex.h"
#include "solver/iteration.h"
#include "solver/messages.h"
#include "solver/report.h"
#include "solver/two_phase.h"

namespace simpleks {
namespace {

struct MethodNames {
  Method method;
  const char* title;
  const char* option;
};
constexpr MethodNames kMethodNames[] = {
    {Method::BigM, "M-metoda", "big-m"},
    {Method::TwoPhase, "Dvofazna metoda", "two-phase"},
    {Method::DualSimplex, "Dualna simpleks metoda", "dual-simplex"},
};

const MethodNames& NamesOf(Method method) {
  for (const MethodNames& names : kMethodNames)
    if (names.method == method) return names;
  // Reached only by a Method value that has no row in the table, which then goes by the first
  // row's names; keep big-M first.
  return kMethodNames[0];
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) text += (k == 0 ? "" : ", ") + names[k];
  return text;
}

MethodResult TwoPhase(const ExactState& start, const std::vector<std::string>& model_lines,
                      Sense sense, const ExactPassFunction& on_pass) {
  TwoPhaseRun run = RunTwoPhaseMethod(start, sense, on_pass);
  MethodResult result;
  result.end = run.end;
  result.outcome = OutcomeOf(run.state, run.end);
  result.model_lines = model_lines;
  // The report is written over the task's own model, so the run's model_ fields are paired with
  // the start tableau's costs and column count, not with those of run.state.
  result.basis = run.model_basis;
  result.values = run.model_values;
  result.costs = start.Costs;
  result.column_count = start.ColumnCount;
  if (run.end == IterationEnd::Infeasible) {
    std::vector<std::string> values;
    for (int i : ArtificialRowsAboveZero(run.state))
      values.push_back(ColumnName(run.state, run.state.Basis[i]) + "=" +
                       FractionText(run.state.Rhs[i]));
    result.message = PhaseOneInfeasibleSentence(values);
  } else if (const char* message = EndMessage(run.end)) {
    // An end for which EndMessage returns null leaves the message empty.
    result.message = message;
  }
  // Moved last, because the outcome and the artificial values above are still read from run.state.
  result.state = std::move(run.state);
  return result;
}

MethodResult DualSimplex(const ExactState& task_start, int decisions, Sense sense,
                         const ExactPassFunction& on_pass) {
  MethodResult result;
  result.state = DualSimplexStart(task_start, decisions);
  result.model_lines = MethodModelLines(Method::DualSimplex, task_start, decisions, {});
  // Looked up before the run, which works on this same tableau in place; the column is used only
  // if the run ends NotDualFeasible.
  const int not_dual_feasible = FirstDualInfeasibleColumn(result.state, sense);
  result.end = RunDualSimplex(result.state, sense, on_pass);
  result.outcome = OutcomeOf(result.state, result.end);
  const ExactState& last = result.state;
  if (result.end == IterationEnd::NotDualFeasible) {
    result.message = NotDualFeasibleSentence(VariableName(not_dual_feasible), sense);
  } else if (result.end == IterationEnd::Infeasible) {
    // Rows count from 0 in the tableau and from 1 in the sentence, so LeavingRow 0 is told as row
    // 1.
    result.message = RowCannotBeSatisfiedSentence(last.LeavingRow + 1,
                                                  VariableName(last.Basis[last.LeavingRow]));
  } else if (const char* message = EndMessage(result.end)) {
    result.message = message;
  }
  result.basis = last.Basis;
  result.values = last.Rhs;
  result.costs = last.Costs;
  result.column_count = last.ColumnCount;
  return result;
}

}  // namespace

const char* MethodTitle(Method method) { return NamesOf(method).title; }
const char* MethodOption(Method method) { return NamesOf(method).option; }

// The match is exact, case included: "two-phase" is found, "Two-Phase" gives nothing.
std::optional<Method> MethodOfOption(std::string_view option) {
  for (const MethodNames& names : kMethodNames)
    if (option == names.option) return names.method;
  return std::nullopt;
}

// `model_lines` reaches only the two-phase runner; the dual simplex one builds its text from its
// own rows.
MethodResult RunMethod(Method method, const ExactState& task_start, int decisions,
                       const std::vector<std::string>& model_lines, Sense sense,
                       const ExactPassFunction& on_pass) {
  if (method == Method::DualSimplex) return DualSimplex(task_start, decisions, sense, on_pass);
  return TwoPhase(task_start, model_lines, sense, on_pass);
}

std::vector<std::string> MethodModelLines(Method method, const ExactState& task_start,
                                          int decisions,
                                          const std::vector<std::string>& model_lines) {
  if (method != Method::DualSimplex) return model_lines;
  return DualSimplexModelLines(DualSimplexRows(task_start, decisions), decisions);
}

void WriteMethodReport(const MethodResult& result, Sense sense, SolverWindow& window) {
  WriteReportTexts(ResultReportTexts(result.basis, result.values, result.costs, sense),
                   result.basis, result.column_count, window);
}

// The wrong sign depends on the sense: a maximum can start only with no reduced cost above 0, a
// minimum only with none below 0.
std::string NotDualFeasibleSentence(const std::string& column, Sense sense) {
  return "Pocetna baza nije dualno dopustiva: redukovani trosak kolone " + column + " je " +
         (sense == Sense::Max ? "pozitivan kod trazenja maksimuma"
                              : "negativan kod trazenja minimuma") +
         ", pa dualna simpleks metoda ne moze poceti; zadatak rijesite M-metodom ili dvofaznom "
         "metodom.";
}

// Variables are nonnegative, so a row such as x1 + 2 x2 = -3 has a left side of at least 0 and can
// never hold.
std::string RowCannotBeSatisfiedSentence(int row, const std::string& variable) {
  return "Zadatak nema dopustivo rjesenje: red " + std::to_string(row) + " (" + variable +
         ") ima negativnu desnu stranu, a nijedan negativan element, pa ne moze biti "
         "zadovoljen.";
}

// Only a list of exactly one value takes the singular wording.
std::string PhaseOneInfeasibleSentence(const std::vector<std::string>& artificial_values) {
  return "Zadatak nema dopustivo rjesenje: na kraju prve faze je W > 0, jer " +
         std::string(artificial_values.size() == 1 ? "vjestacka promjenljiva ostaje"
                                                   : "vjestacke promjenljive ostaju") +
         " u bazi s vrijednoscu vecom od 0 (" + JoinNames(artificial_values) + ").";
}

}  // namespace simpleks
