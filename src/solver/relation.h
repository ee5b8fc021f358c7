// The relation of a constraint row: its kinds, the signs a user may type for
// each, the text the program writes for it, and the columns the extension
// adds for it. Every reader and writer of relations goes through here, so a
// new sign or a new rule for the added columns changes one place.
#pragma once

#include <optional>
#include <string_view>

namespace simpleks {

// The order is the one the benchmark's generator cycles through.
enum class RelationKind { LessEqual, GreaterEqual, Equal };

struct RelationSign {
  std::string_view text;
  RelationKind kind;
};

// Every sign a constraint line may carry. A line's relation is the first of
// these found in it, in this order, so "=" comes after the signs it begins
// or ends.
inline constexpr RelationSign kRelationSigns[] = {
    {"<=", RelationKind::LessEqual},    {"=<", RelationKind::LessEqual},
    {">=", RelationKind::GreaterEqual}, {"=>", RelationKind::GreaterEqual},
    {"=", RelationKind::Equal},
};

// The sign the program writes for a relation: "<=", ">=" or "=".
std::string_view RelationText(RelationKind kind);

// The position of the line's relation sign, by the order of kRelationSigns,
// or npos when it has none.
std::size_t FindRelationSign(std::string_view line);

// The relation sign that starts at 1-based position q of a constraint line,
// as the extension reads it: a lone "=" counts only before a digit, so that
// the "=" of "=<" or "=>" is not taken for one.
std::optional<RelationSign> RelationSignAt(std::string_view line, int q);

// The same relation with both sides exchanged: "<=" becomes ">=".
RelationKind Mirrored(RelationKind kind);

// The columns the extension adds for a relation: a slack for "<=", a
// surplus and an artificial variable for ">=", an artificial one for "=".
inline int AddedColumns(RelationKind kind) { return kind == RelationKind::GreaterEqual ? 2 : 1; }

}  // namespace simpleks
