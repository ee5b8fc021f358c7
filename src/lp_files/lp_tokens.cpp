/*
 * Cuts one line of LP text into tokens for the reader, which then never looks at single
 * characters. Token texts are views into the line or, for relations, fixed literals, so the line
 * must outlive them.
 */
#include "lp_files/lp_tokens.h"

#include <string>

#include "solver/text_chars.h"

namespace simpleks {
namespace {

// The characters of a name; it does not begin with a digit or a ".".
bool IsNameChar(char c) {
  // "+", "-" and ":" are missing here, so they end a name: "x-y" gives three tokens.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) ||
         std::string_view("!\"#$%&()/,.;?@_`'{}|~").find(c) != std::string_view::npos;
}

}  // namespace

bool TokenizeLpLine(const ModelLine& line, std::vector<Token>& tokens, ReadFailure& failure) {
  std::string_view text = line.text;
  bool first = true;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    if (c == '\\') break;
    Token token;
    token.line = line.number;
    // Blanks do not count, so an indented keyword still starts its line.
    token.starts_line = first;
    std::size_t start = i;
    if (IsDigit(c) || (c == '.' && i + 1 < text.size() && IsDigit(text[i + 1]))) {
      while (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) ++i;
      // An "e" belongs to the number only if digits follow: "2e3" is one number, but "2 e" and
      // "2e" both give 2 and the name "e".
      if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
          while (j < text.size() && IsDigit(text[j])) ++j;
          i = j;
        }
      }
      // The loop above takes any number of dots, so "1.2.3" is one token, which Decimal::Parse
      // later refuses.
      token.kind = TokenKind::Number;
    } else if (IsNameChar(c) && c != '.') {
      while (i < text.size() && IsNameChar(text[i])) ++i;
      token.kind = TokenKind::Name;
      if (i - start > kMaxModelName)
        return failure.At(line.number, "ime duze od " + std::to_string(kMaxModelName) + " znakova");
    } else if (c == '<' || c == '>' || c == '=') {
      ++i;
      if (i < text.size() && (text[i] == '<' || text[i] == '>' || text[i] == '=')) ++i;
      std::string_view op = text.substr(start, i - start);
      token.kind = TokenKind::Relation;
      // Each relation gets a single spelling, so the reader can compare texts directly. A pair
      // such as "<>" is taken whole and refused.
      if (op == "<" || op == "<=" || op == "=<") {
        token.text = "<=";
      } else if (op == ">" || op == ">=" || op == "=>") {
        token.text = ">=";
      } else if (op == "=" || op == "==") {
        token.text = "=";
      } else {
        return failure.At(line.number, "nepoznata relacija '" + std::string(op) + "'");
      }
    } else if (c == '+' || c == '-' || c == ':') {
      ++i;
      token.kind = c == '+' ? TokenKind::Plus : c == '-' ? TokenKind::Minus : TokenKind::Colon;
    } else if (c == '[') {
      return failure.Refuse(line.number, kQuadratic);
    } else {
      return failure.At(line.number, "nedozvoljen znak '" + std::string(1, c) + "'");
    }
    // A relation already has its text; the rest keep what the file wrote.
    if (token.text.empty()) token.text = text.substr(start, i - start);
    tokens.push_back(token);
    first = false;
  }
  return true;
}

}  // namespace simpleks
