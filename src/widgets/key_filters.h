// The keystroke filters of the task number and of the two constraint boxes.
// Each decides on one typed character, given as its code, and on the box's
// whole text (CR LF between lines) at that moment; the event filter that
// watches the widget carries the verdict out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/message_sink.h"

namespace simpleks {

inline constexpr int kBackspaceCode = 8;
inline constexpr int kEnterCode = 13;

namespace msg {
inline constexpr const char* kOnlyDigits =
    "Unijeli ste nedozvoljen karakter! Dozvoljene\r su samo cifre: 0..9;!";
inline constexpr const char* kMainMemoCharacters =
    "Unijeli ste nedozvoljen karakter! Dozvoljeni\r su samo sljedeci: 0..9; +; -; <; >; =; .; x; X "
    "!";
inline constexpr const char* kTableCellCharacters =
    "Unijeli ste nedozvoljen karakter! Dozvoljeni\r su samo sljedeci: 0..9; +; -; .; e; E; M !";
inline constexpr const char* kRepeatedSign = "Nema smisla unijeti dva ista znaka zaredom!";
inline constexpr const char* kSenselessInput = "Unos nema smisla!";
inline constexpr const char* kMissingRelationSign = "U nejednacini fali relacijski znak!";
}  // namespace msg

struct KeyVerdict {
  bool pass = true;
  MessageKind kind = MessageKind::Information;
  std::string message;  // shown once when the key is refused
  // The box's new text, when it has to change before the key is handled.
  // It stays whether or not the key then passes.
  std::optional<std::string> replacement;
};

using KeyFilter = KeyVerdict (*)(int code, std::string_view text);

// A code outside 0..255 is refused like any character outside a filter's set.
KeyVerdict FilterTaskNumberKey(int code, std::string_view text);
// The main window's constraint box. Enter trims the box and passes only when
// the last line (not the caret's) holds a relation sign.
KeyVerdict FilterMainMemoKey(int code, std::string_view text);
// The change dialog's constraint box: the same characters as the main
// window's (the solver reads a decimal point, never a comma), Error messages,
// only a repeated sign refused, and Enter unchecked.
KeyVerdict FilterChangeMemoKey(int code, std::string_view text);

// A cell of the transportation window's table: a number as the task's
// numbers are written (digits, a sign, a point, an exponent) or M, a
// forbidden route; a sign or point typed twice in a row is refused.
KeyVerdict FilterTableCellKey(int code, std::string_view text);

}  // namespace simpleks
