/*
 * Looks up relation signs in constraint text through one ordered table, and maps a relation to its
 * written sign or its mirror image.
 */
#include "solver/relation.h"

#include "solver/text_chars.h"

namespace simpleks {

std::string_view RelationText(RelationKind kind) {
  switch (kind) {
    case RelationKind::LessEqual: return "<=";
    case RelationKind::GreaterEqual: return ">=";
    case RelationKind::Equal: return "=";
  }
  return "=";
}

std::size_t FindRelationSign(std::string_view line) {
  for (const RelationSign& sign : kRelationSigns) {
    // Table order beats position in the line: "a=b<=c" gives 3, where "<=" starts, not 1.
    std::size_t at = line.find(sign.text);
    if (at != std::string_view::npos) return at;
  }
  return std::string_view::npos;
}

std::optional<RelationSign> RelationSignAt(std::string_view line, int q) {
  const char a = CharAt(line, q);
  const char b = CharAt(line, q + 1);
  for (const RelationSign& sign : kRelationSigns) {
    // The size test keeps the one-character "=" out, so text[1] is read only where it exists.
    if (sign.text.size() == 2 && sign.text[0] == a && sign.text[1] == b) return sign;
  }
  if (a == '=' && IsDigit(b)) return RelationSign{"=", RelationKind::Equal};
  return std::nullopt;
}

RelationKind Mirrored(RelationKind kind) {
  switch (kind) {
    case RelationKind::LessEqual: return RelationKind::GreaterEqual;
    case RelationKind::GreaterEqual: return RelationKind::LessEqual;
    case RelationKind::Equal: return RelationKind::Equal;
  }
  return kind;
}

}  // namespace simpleks
