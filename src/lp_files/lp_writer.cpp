#include "lp_files/lp_writer.h"

#include <span>

#include "lp_files/decimal.h"
#include "solver/messages.h"
#include "solver/relation.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"

namespace simpleks {
namespace {

// The task's numbers as its texts write them: every coefficient the reader
// takes is a decimal, so its exact value has a finite decimal text.
std::string NumberText(const Rational& value) {
  std::optional<Decimal> decimal = Decimal::FromRational(value);
  return decimal ? decimal->Text() : value.get_str();
}

std::string LpTerms(std::span<const Rational> coefficients) {
  std::string text;
  for (std::size_t j = 0; j < coefficients.size(); ++j) {
    const Rational& coefficient = coefficients[j];
    if (sgn(coefficient) == 0) continue;
    if (!text.empty())
      text += sgn(coefficient) < 0 ? " - " : " + ";
    else if (sgn(coefficient) < 0)
      text += "-";
    if (abs(coefficient) != 1) text += NumberText(abs(coefficient)) + " ";
    text += "x" + std::to_string(j + 1);
  }
  return text.empty() ? "0 x1" : text;
}

}  // namespace

std::optional<std::string> LpFileOf(SolverWindow& window) {
  window.Clear(Field::Memo3);
  SolverState state;
  if (!ReadTask(window, state)) return std::nullopt;
  // The file states every number exactly, so one too long to work out
  // exactly cannot be written.
  std::string uncomputable;
  const std::optional<ExactState> start = ExactStart(state, state.Basis, window, &uncomputable);
  if (!start) {
    window.ShowMessage(MessageKind::Information, msg::ExactlyUncomputable(uncomputable));
    return std::nullopt;
  }
  const ExactState& exact = *start;

  const int decision_count = state.DecisionCount();
  std::vector<Rational> costs;
  for (int j = 0; j < decision_count; ++j) costs.push_back(exact.Costs[j].real);
  std::string lp = "\\ Simpleks, zadatak " + window.Text(Field::Edit1) + "\n";
  lp += window.SelectedSense() == Sense::Max ? "Maximize\n" : "Minimize\n";
  lp += " F: " + LpTerms(costs) + "\n";
  lp += "Subject To\n";
  for (int r = 0; r < state.RowCount; ++r) {
    lp += " R" + std::to_string(r + 1) + ": " + LpTerms(exact.Matrix.Row(r).first(decision_count)) +
          " " + std::string(RelationText(state.Relations[r])) + " " + NumberText(exact.Rhs[r]) +
          "\n";
  }
  lp += "Bounds\n";
  for (int j = 1; j <= decision_count; ++j) lp += " x" + std::to_string(j) + " >= 0\n";
  lp += "End\n";
  return lp;
}

}  // namespace simpleks
