/*
 * Judges a typed character by table look-ups: a filter first refuses a code outside its box's set,
 * and all but the task number's then compare the code with the last character of the text. They
 * keep no state between keys, and a default KeyVerdict means that the key passes. The comparison
 * uses the end of the text, wherever the caret is.
 */
#include "widgets/key_filters.h"

#include <array>

#include "base/text_box.h"
#include "solver/relation.h"

namespace simpleks {
namespace {

// A set of character codes as a fixed table indexed by code.
class CharSet {
 public:
  // The cast keeps codes above 127 from becoming negative indices where char is signed.
  constexpr CharSet(std::string_view chars) {
    for (char c : chars) allowed_[static_cast<unsigned char>(c)] = true;
  }
  // The range is tested before the table is read, so any int may be asked about.
  constexpr bool Has(int code) const {
    return code >= 0 && code < static_cast<int>(allowed_.size()) && allowed_[code];
  }

 private:
  std::array<bool, 256> allowed_{};
};

// Backspace and Enter arrive as characters too, so each set must list them or those keys would be
// refused.
constexpr CharSet kTaskNumberChars("\b\r0123456789");
constexpr CharSet kMainMemoChars("\b\r+-.0123456789<=>Xx");
constexpr CharSet kTableCellChars("\b\r+-.0123456789eEM");
constexpr CharSet kTableCellRepeatSigns("+-.");
constexpr CharSet kChangeMemoChars("\b\r+-.0123456789<=>Xx");

// Signs are compared by exact code, so "xx" is refused but "xX" is not.
constexpr CharSet kMainRepeatSigns("+-.<=>Xx");
// "<" and ">" are left out so that "<=" and "=>" can be typed.
constexpr CharSet kMainArithmeticSigns("+-.=");
// The letters are left out: "xx" is harmless in this box.
constexpr CharSet kChangeRepeatSigns("+-.<=>");

// Leaves replacement empty, so a refusal made here does not alter the box.
KeyVerdict Refuse(MessageKind kind, const char* message) {
  KeyVerdict verdict;
  verdict.pass = false;
  verdict.kind = kind;
  verdict.message = message;
  return verdict;
}

// The text must not be empty; callers test that first. The cast gives the same 0..255 range as the
// typed codes.
int LastCode(std::string_view text) { return static_cast<unsigned char>(text.back()); }

bool HasRelation(std::string_view line) { return FindRelationSign(line) != std::string_view::npos; }

}  // namespace

// The text is not needed, but the parameter keeps the signature that KeyFilter requires.
KeyVerdict FilterTaskNumberKey(int code, std::string_view) {
  if (!kTaskNumberChars.Has(code)) return Refuse(MessageKind::Information, msg::kOnlyDigits);
  return {};
}

KeyVerdict FilterMainMemoKey(int code, std::string_view text) {
  constexpr MessageKind kKind = MessageKind::Information;
  if (!kMainMemoChars.Has(code)) return Refuse(kKind, msg::kMainMemoCharacters);
  if (kMainRepeatSigns.Has(code)) {
    if (text.empty()) return {};
    int last = LastCode(text);
    // Tested before the pair of signs below, so "++" is reported as a repetition and "+-" as
    // senseless.
    if (last == code) return Refuse(kKind, msg::kRepeatedSign);
    if (kMainArithmeticSigns.Has(last) && kMainArithmeticSigns.Has(code))
      return Refuse(kKind, msg::kSenselessInput);
    return {};
  }
  // The verdict is built by hand because the trimmed text has to be kept even when the key is
  // refused.
  if (code == kEnterCode) {
    KeyVerdict verdict;
    std::string trimmed = Trim(text);
    if (trimmed != text) verdict.replacement = trimmed;
    // The last line is taken from the trimmed text, so what Trim removed has no say in the check.
    if (!HasRelation(LineOf(trimmed, LineCountOf(trimmed) - 1))) {
      verdict.pass = false;
      verdict.message = msg::kMissingRelationSign;
    }
    return verdict;
  }
  return {};
}

KeyVerdict FilterChangeMemoKey(int code, std::string_view text) {
  constexpr MessageKind kKind = MessageKind::Error;
  if (!kChangeMemoChars.Has(code)) return Refuse(kKind, msg::kMainMemoCharacters);
  // The test for empty text guards LastCode. Differing signs such as "+-" pass here, unlike in the
  // main box.
  if (kChangeRepeatSigns.Has(code) && !text.empty() && LastCode(text) == code)
    return Refuse(kKind, msg::kRepeatedSign);
  return {};
}

KeyVerdict FilterTableCellKey(int code, std::string_view text) {
  constexpr MessageKind kKind = MessageKind::Information;
  if (!kTableCellChars.Has(code)) return Refuse(kKind, msg::kTableCellCharacters);
  // Only neighbours are compared: a point is refused right after "1." but passes after "1.2".
  if (kTableCellRepeatSigns.Has(code) && !text.empty() && LastCode(text) == code)
    return Refuse(kKind, msg::kRepeatedSign);
  return {};
}

}  // namespace simpleks
