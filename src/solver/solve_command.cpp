#include "solver/solve_command.h"

#include "solver/coefficients.h"
#include "solver/extension.h"
#include "solver/iteration.h"
#include "solver/messages.h"
#include "solver/report.h"
#include "solver/solver_state.h"
#include "solver/text_box.h"

namespace simpleks {
namespace {

bool AnyRhsNegative(const SolverState& state) {
  for (float rhs : state.Rhs)
    if (rhs < 0.0f) return true;  // a negative zero is not below 0
  return false;
}

}  // namespace

void IzracunajClick(SolverWindow& window, IterationObserver* observer) {
  if (window.Text(Field::Edit1).empty() || window.Text(Field::Memo1).empty() ||
      window.Text(Field::Edit2).empty()) {
    window.ShowMessage(MessageKind::Information, msg::kEnterTask);
    return;
  }
  window.Clear(Field::Memo3);
  window.Clear(Field::Memo4);
  window.Clear(Field::Edit4);
  window.SetText(Field::Memo1, Trim(window.Text(Field::Memo1)));

  // Released on every way out, a fault included.
  SolverState state;
  state.RowCount = window.LineCount(Field::Memo1);
  state.Basis.assign(state.RowCount, 0);

  if (!ScanConstraints(state, window)) return;
  if (!ReadCoefficients(state, window)) return;
  // A negative right-hand side makes the starting basis infeasible, and
  // nothing in the iteration would repair it.
  if (AnyRhsNegative(state)) {
    window.ShowMessage(MessageKind::Information, msg::kNegativeRhs);
    return;
  }
  if (!Iterate(state, window, observer)) return;
  if (!state.PivotFailed) WriteResultReport(state, window);
}

}  // namespace simpleks
