// The relation of a constraint row and the columns the extension adds for it.
#pragma once

namespace simpleks {

enum class RelationKind { LessEqual, GreaterEqual, Equal };

// The columns the extension adds for a relation: a slack for "<=", a
// surplus and an artificial variable for ">=", an artificial one for "=".
inline int AddedColumns(RelationKind kind) { return kind == RelationKind::GreaterEqual ? 2 : 1; }

}  // namespace simpleks
