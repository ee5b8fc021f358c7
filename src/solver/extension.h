// The extension phase: constraint lines of Memo1 become the extended model
// in Memo3, with a slack, surplus or artificial variable added at each
// relation sign.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solver/solver_state.h"
#include "solver/solver_window.h"

namespace simpleks {

enum class RelationKind { LessEqual, GreaterEqual, Equal };

// The columns the extension adds for a relation: a slack for "<=", a
// surplus and an artificial variable for ">=", an artificial one for "=".
inline int AddedColumns(RelationKind kind) { return kind == RelationKind::GreaterEqual ? 2 : 1; }

// Returns false after showing its message.
bool ScanConstraints(SolverState& state, SolverWindow& window);
// The number of decision variables, or nothing after showing its message.
std::optional<int> CountDecisionVariables(SolverWindow& window);

}  // namespace simpleks
