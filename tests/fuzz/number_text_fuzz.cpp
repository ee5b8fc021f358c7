// The coefficient conversion and the number text, checked against each
// other and against independent oracles:
// - a text is accepted exactly when it has the accepted form (a regular
//   expression here, a scanner in the solver);
// - an accepted text's value is the decimal value rounded to a 64-bit
//   significand and then to float once (strtold here), or a SolverFault
//   when that overflows;
// - the number text of any finite float is its exact decimal value rounded
//   to 5 decimals, halves away from zero (18 significant digits from 1e18 on,
//   an exponent form from 1e36 on), worked out here in integers;
// - the text converts back without a message to a float with the same text,
//   and to the float itself whenever the text is exact;
// - a plain decimal with at most 5 decimals whose value is exactly a float
//   comes back as the same decimal written with 5 decimals.
// The input is the text; its first four bytes are also read as a float.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "solver/coefficients.h"
#include "solver/memory_window.h"
#include "solver/report.h"
#include "solver/solver_state.h"

namespace {

using namespace simpleks;
using U128 = unsigned __int128;

std::string Decimal(U128 n) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return digits;
}

U128 PowerOfTen(int exponent) {
  U128 n = 1;
  for (int i = 0; i < exponent; ++i) n *= 10;
  return n;
}

// The number text without its field, from integer arithmetic alone.
std::string ExpectedTrimmed(float value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  const long double magnitude = std::fabs(static_cast<long double>(value));
  // Every float of 2^24 or more is an integer, and every float fits 128 bits.
  const U128 whole = magnitude >= 1.0L ? static_cast<U128>(magnitude) : 0;
  if (whole >= PowerOfTen(18)) {
    std::string digits = Decimal(whole);
    const std::size_t length = digits.size();
    if (length > 18) {
      U128 kept = whole / PowerOfTen(static_cast<int>(length - 18));
      if (digits[18] >= '5') ++kept;
      digits = Decimal(kept);
      digits.append(length - 18, '0');  // a carry may have added a digit in front
    }
    if (whole >= PowerOfTen(36))
      return sign + digits.substr(0, 1) + "." + digits.substr(1, 17) + "E+" +
             std::to_string(digits.size() - 1);
    return sign + digits + ".00000";
  }
  // Exact: a float has 24 significant bits, 100000 has 12.
  const long double scaled = magnitude * 100000.0L;
  const long double floor = std::floor(scaled);
  const U128 rounded = static_cast<U128>(floor) + (scaled - floor >= 0.5L ? 1 : 0);
  std::string digits = Decimal(rounded);
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return sign + digits.substr(0, digits.size() - 5) + "." + digits.substr(digits.size() - 5);
}

void CheckNumberText(float value) {
  const std::string trimmed = TrimmedNumberText(value);
  FUZZ_CHECK(trimmed == ExpectedTrimmed(value));
  const std::string padded = NumberText(value);
  FUZZ_CHECK(padded.size() == std::max<std::size_t>(10, trimmed.size()));
  FUZZ_CHECK(padded.substr(padded.size() - trimmed.size()) == trimmed);
  FUZZ_CHECK(padded.find_first_not_of(' ') == padded.size() - trimmed.size());

  // The text reads back without a message, and what it reads back to has
  // the same text.
  MemoryWindow window;
  const std::optional<float> back = ConvertCoefficient(trimmed, window);
  FUZZ_CHECK(back.has_value() && window.Messages().empty());
  FUZZ_CHECK(TrimmedNumberText(*back) == trimmed);
  // Exact texts give the float itself: multiples of 1/32, and everything
  // from 128 on, where half a float step exceeds the rounding to 5 decimals.
  const long double magnitude = std::fabs(static_cast<long double>(value));
  const long double in_32nds = magnitude * 32.0L;
  if (magnitude >= 128.0L || in_32nds == std::floor(in_32nds))
    FUZZ_CHECK(std::bit_cast<std::uint32_t>(*back) == std::bit_cast<std::uint32_t>(value));
}

// Blanks, an optional sign, at least one more character, digits, an
// optional point with digits, an optional exponent with at least one digit.
bool InAcceptedForm(const std::string& text) {
  static const std::regex kForm(" *[+-]?(?=.)[0-9]*(\\.[0-9]*)?([eE][+-]?[0-9]+)?");
  return std::regex_match(text, kForm);
}

struct Parts {
  bool negative = false;
  std::string integer, fraction, exponent;  // exponent with its sign, or empty
};

Parts Split(std::string_view text) {
  Parts parts;
  while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    parts.negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t e = text.find_first_of("eE");
  if (e != std::string_view::npos) {
    parts.exponent = std::string(text.substr(e + 1));
    text = text.substr(0, e);
  }
  const std::size_t point = text.find('.');
  parts.integer = std::string(text.substr(0, point));
  if (point != std::string_view::npos) parts.fraction = std::string(text.substr(point + 1));
  return parts;
}

// What the conversion must give: strtold's correctly rounded 64-bit
// significand, then one rounding to float. Nothing when that overflows.
std::optional<float> ExpectedValue(const Parts& parts) {
  const float zero = parts.negative ? -0.0f : 0.0f;
  if ((parts.integer + parts.fraction).find_first_not_of('0') == std::string::npos) return zero;
  std::string text = std::string(parts.negative ? "-" : "") +
                     (parts.integer.empty() ? "0" : parts.integer) + "." + parts.fraction;
  if (!parts.exponent.empty()) text += "e" + parts.exponent;
  const long double wide = std::strtold(text.c_str(), nullptr);
  const float value = static_cast<float>(wide);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

void CheckConversion(const std::string& text) {
  MemoryWindow window;
  std::optional<float> value;
  bool faulted = false;
  try {
    value = ConvertCoefficient(text, window);
  } catch (const SolverFault& fault) {
    faulted = true;
    FUZZ_CHECK(std::string(fault.what()) == kOverflowFault);
  }
  FUZZ_CHECK(window.Messages().size() == (!faulted && !value ? 1u : 0u));
  // The regular expression's matcher recurses per character.
  if (text.size() <= 256) FUZZ_CHECK(InAcceptedForm(text) == (faulted || value.has_value()));
  if (!faulted && !value) return;

  const Parts parts = Split(text);
  const std::optional<float> expected = ExpectedValue(parts);
  FUZZ_CHECK(faulted == !expected.has_value());
  if (faulted) return;
  FUZZ_CHECK(std::bit_cast<std::uint32_t>(*value) == std::bit_cast<std::uint32_t>(*expected));
  CheckNumberText(*value);

  // A plain decimal of at most 5 decimals whose value is exactly this float
  // is written back as itself, padded to 5 decimals.
  if (!parts.exponent.empty() || parts.fraction.size() > 5) return;
  std::string integer =
      parts.integer.substr(std::min(parts.integer.find_first_not_of('0'), parts.integer.size()));
  if (integer.size() > 13) return;
  std::string fraction = parts.fraction + std::string(5 - parts.fraction.size(), '0');
  const U128 scaled = std::strtoull((integer + fraction).c_str(), nullptr, 10);
  if (std::fabs(static_cast<long double>(*value)) * 100000.0L != static_cast<long double>(scaled))
    return;
  if (integer.empty()) integer = "0";
  FUZZ_CHECK(TrimmedNumberText(*value) == (parts.negative ? "-" : "") + integer + "." + fraction);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 4) {
    float value;
    std::memcpy(&value, data, sizeof value);
    if (std::isfinite(value)) CheckNumberText(value);
  }
  CheckConversion(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
