// The coefficient phase: right-hand sides and coefficients read back from
// the extended model in Memo3, costs from the objective text in Edit2.
// Every text is read right to left, a variable reference first and then the
// coefficient written in front of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/exact_state.h"
#include "solver/number_conversion.h"
#include "solver/scaled_task.h"
#include "solver/solver_state.h"
#include "solver/solver_window.h"

namespace simpleks {

// Each returns false after showing its message.
bool ReadCoefficients(SolverState& state, SolverWindow& window);
bool ReadRhs(SolverState& state, SolverWindow& window);
bool ReadMatrix(SolverState& state, SolverWindow& window);
bool ReadObjective(SolverState& state, SolverWindow& window);
void AppendExtraCosts(SolverState& state);

// The exact starting tableau of the extended model in Memo3 and the
// objective in Edit2, for a state whose RowCount, ColumnCount and Basis the
// extension phase set; `extra_costs` are the 32-bit run's ExtraCosts, whose
// +/-BigM become +/-M. Returns false for a text the exact reading refuses,
// which after a successful 32-bit reading only a number too long to work
// with exactly can be (its text goes to `uncomputable`, when given); it
// shows the message of the 32-bit reading otherwise.
bool ReadExactCoefficients(ExactState& state, const std::vector<float>& extra_costs,
                           SolverWindow& window, std::string* uncomputable = nullptr);
// Its last part: Costs and ExtraCosts from the objective in Edit2.
bool ReadExactObjective(ExactState& state, const std::vector<float>& extra_costs,
                        SolverWindow& window, std::string* uncomputable = nullptr);
// Its Costs, read without a rational for a text after the 32-bit reading
// took the objective, with ExtraCosts left empty: false, with nothing
// shown, when a number does not fit an ExactDecimal.
bool ReadShortObjective(ExactState& state, const std::vector<float>& extra_costs,
                        SolverWindow& window);

// The right-hand sides and coefficients of the extended model's text (that
// of Memo3) as written, read as ReadExactCoefficients reads them, for a
// model whose RowCount and ColumnCount are set. Shows nothing; false when a
// number does not fit an ExactDecimal (or, what a model the 32-bit reading
// took cannot have, a text is refused).
bool ReadDecimalModel(DecimalModel& model, std::string_view text);

}  // namespace simpleks
