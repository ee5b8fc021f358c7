// Numbers as the files written here hold them: the shortest decimal text
// that reads back as the same value, and never "-0".
#pragma once

#include <charconv>
#include <string>

namespace simpleks {

// Plain decimal notation, no exponent: a task's coefficient reader takes
// digits and one "." only.
inline std::string PlainNumber(double value) {
  if (value == 0.0) value = 0.0;
  char text[512];
  auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

// " + 2.5" or " - 2.5": a value added to what stands before it.
inline std::string SignedPart(double value) {
  return value < 0.0 ? " - " + PlainNumber(-value) : " + " + PlainNumber(value);
}

// The shortest text of a float, exponent allowed (LP files read it).
inline std::string ShortNumber(float value) {
  if (value == 0.0f) value = 0.0f;
  char text[64];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace simpleks
