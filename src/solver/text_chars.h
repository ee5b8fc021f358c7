// Character tests on the solver's single-byte texts, with 1-based positions
// as the reading rules count them.
#pragma once

#include <string_view>

namespace simpleks {

// The character at 1-based position `pos`, or '\0' outside the text.
inline char CharAt(std::string_view text, int pos) {
  if (pos < 1 || pos > static_cast<int>(text.size())) return '\0';
  return text[pos - 1];
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsNonZeroDigit(char c) { return c >= '1' && c <= '9'; }
inline bool IsLetterX(char c) { return c == 'x' || c == 'X'; }

}  // namespace simpleks
