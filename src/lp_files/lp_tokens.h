// The words of an LP file: numbers, names, relations, signs and colons, each
// with its line; a "\" starts a comment to the end of the line.
#pragma once

#include <string_view>
#include <vector>

#include "lp_files/model_text.h"

namespace simpleks {

enum class TokenKind { Number, Name, Relation, Plus, Minus, Colon, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string_view text;  // a relation as "<=", ">=" or "="
  int line = 0;
  bool starts_line = false;
};

// Appends the tokens of one line; false with the failure set on a character
// no LP file holds, an unknown relation, a name too long or a quadratic term.
bool TokenizeLpLine(const ModelLine& line, std::vector<Token>& tokens, ReadFailure& failure);

}  // namespace simpleks
