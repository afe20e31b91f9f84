// SPDX-License-Identifier: MIT
#include "dialogue/answer_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

constexpr char Quote = '"';

// The one value that the answer holds. A quote as the first character opens a
// quoted value that runs to the next quote, commas included, and nothing may
// follow the closing quote. Outside quotes a comma would start a second value,
// which no question takes.
std::optional<std::string_view> splitAnswer(std::string_view answerText) {
  if (!answerText.empty() && answerText.front() == Quote) {
    const std::string_view inside = answerText.substr(1);
    const std::size_t closing = inside.find(Quote);
    if (closing == std::string_view::npos) return inside;
    if (closing + 1 != inside.size()) return std::nullopt;
    return inside.substr(0, closing);
  }
  if (answerText.find(',') != std::string_view::npos) return std::nullopt;
  return answerText;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit, or -1 for any other character.
int hexDigitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// &H, &O and &B numbers: unsigned 64-bit whole numbers in base 16, 8 or 2. The
// digit limits keep every one of them inside 64 bits, so reading never wraps.
std::optional<float> prefixedValue(std::string_view text) {
  if (text.size() == 1) return 0.0f;
  int bitsPerDigit = 0;
  std::size_t maximumDigits = 0;
  // One row a prefix.
  // clang-format off
  switch (text[1]) {
    case 'H': case 'h': bitsPerDigit = 4; maximumDigits = 16; break;
    case 'O': case 'o': bitsPerDigit = 3; maximumDigits = 22; break;
    case 'B': case 'b': bitsPerDigit = 1; maximumDigits = 64; break;
    default: return std::nullopt;
  }
  // clang-format on
  const std::string_view digits = text.substr(2);
  if (digits.size() > maximumDigits) return std::nullopt;
  // 22 octal digits hold 66 bits; only a leading 0 or 1 leaves room in 64.
  if (bitsPerDigit == 3 && digits.size() == maximumDigits && digits.front() > '1') return std::nullopt;

  std::uint64_t number = 0;
  for (const char c : digits) {
    const int digit = hexDigitValue(c);
    if (digit < 0 || digit >= (1 << bitsPerDigit)) return std::nullopt;
    number = (number << bitsPerDigit) | static_cast<std::uint64_t>(digit);
  }
  return static_cast<float>(number);
}

// What has been read of a decimal number so far.
struct DecimalReading {
  std::size_t length = 0;        // characters read
  char previous = '\0';          // the last of them
  bool wholeIsLoneZero = false;  // the whole part is the single digit 0
  int wholeDigits = 0;           // a lone 0 not counted
  bool sawPoint = false;
  int fractionDigits = 0;
  int fractionZeros = 0;  // zeros right after the point, before any other digit
  bool sawNonzeroDigit = false;
  std::array<char, 7> leadingSignificant{};  // the first significant digits
  int leadingSignificantCount = 0;
  bool sawExponentLetter = false;
  bool exponentNegative = false;
  int exponentDigits = 0;
  bool exponentStartsWithZero = false;
  int exponent = 0;  // saturated, so that long exponents cannot overflow
};

constexpr int ExponentSaturation = 1'000'000;

bool isExponentLetter(char c) { return c == 'E' || c == 'e'; }

void takeMantissaDigit(DecimalReading& reading, char c) {
  if (c != '0') reading.sawNonzeroDigit = true;
  if (reading.sawNonzeroDigit && reading.leadingSignificantCount < 7) {
    reading.leadingSignificant[static_cast<std::size_t>(reading.leadingSignificantCount++)] = c;
  }
}

// Takes one more character by the form of a decimal number; false when the
// form does not allow it there.
bool readDecimalCharacter(DecimalReading& reading, char c) {
  const char previous = reading.previous;
  const bool first = reading.length == 0;
  if (c == '-') {
    if (!first && !isExponentLetter(previous)) return false;
    if (isExponentLetter(previous)) reading.exponentNegative = true;
  } else if (c == '+') {
    if (!isExponentLetter(previous)) return false;
  } else if (isExponentLetter(c)) {
    if (reading.sawExponentLetter || !reading.sawNonzeroDigit || previous == '.') return false;
    reading.sawExponentLetter = true;
  } else if (c == '.') {
    if (reading.sawPoint || reading.sawExponentLetter) return false;
    reading.sawPoint = true;
  } else if (isDigit(c)) {
    if (reading.sawExponentLetter) {
      if (reading.exponentStartsWithZero) return false;
      if (reading.exponentDigits == 0 && c == '0') reading.exponentStartsWithZero = true;
      ++reading.exponentDigits;
      reading.exponent = std::min(reading.exponent * 10 + (c - '0'), ExponentSaturation);
    } else if (reading.sawPoint) {
      if (c == '0' && reading.fractionZeros == reading.fractionDigits) ++reading.fractionZeros;
      ++reading.fractionDigits;
      takeMantissaDigit(reading, c);
    } else {
      if (reading.wholeIsLoneZero) return false;
      if (reading.wholeDigits == 0 && c == '0') {
        reading.wholeIsLoneZero = true;
      } else {
        ++reading.wholeDigits;
      }
      takeMantissaDigit(reading, c);
    }
  } else {
    return false;
  }
  ++reading.length;
  reading.previous = c;
  return true;
}

// -1, 0 or 1 as the first significant digits read compare with `limitDigits`,
// digit by digit up to the first difference; 0 when none differs.
int compareLeadingDigits(const DecimalReading& reading, const char* limitDigits) {
  for (int i = 0; i < reading.leadingSignificantCount; ++i) {
    const char digit = reading.leadingSignificant[static_cast<std::size_t>(i)];
    if (digit != limitDigits[i]) return digit < limitDigits[i] ? -1 : 1;
  }
  return 0;
}

// The nearest float to the longest beginning of `text` that forms a number,
// which leaves out an exponent letter or sign still waiting for its digits.
// `text` has the form of a decimal number. A text without digits gives 0, and
// so does every spelling of zero, the minus sign included.
float nearestFloat(std::string_view text) {
  // Within the limits a decimal number stays under a hundred characters, so
  // the buffer always holds it; a longer text is out of range anyway.
  std::array<char, 256> buffer{};
  if (text.size() >= buffer.size()) return std::numeric_limits<float>::infinity();
  text.copy(buffer.data(), text.size());
  // strtof reads the point by the "C" locale, which the program never changes.
  const float value = std::strtof(buffer.data(), nullptr);
  return value == 0.0f ? 0.0f : value;
}

// The limits that keep a decimal number inside the range and precision of a
// float, applied to `text`, of which `reading` has read everything.
bool withinDecimalLimits(const DecimalReading& reading, std::string_view text) {
  const bool fractionIsLoneZero = reading.fractionDigits == 1 && reading.fractionZeros == 1;
  const int fraction = fractionIsLoneZero ? 0 : reading.fractionDigits;
  const int fractionZeros = fractionIsLoneZero ? 0 : reading.fractionZeros;
  if (fractionZeros > 43) return false;
  if (!reading.sawNonzeroDigit) return true;

  const int whole = reading.wholeDigits;
  const int exponent = reading.exponentNegative ? -reading.exponent : reading.exponent;
  // The value lies from 10^(magnitude-1) up to 10^magnitude.
  const int magnitude = whole > 0 ? whole + exponent : exponent - fractionZeros;

  if (magnitude > 39) return false;
  if (magnitude == 39) {
    const int order = compareLeadingDigits(reading, "3402823");
    if (order > 0) return false;
    if (order == 0 && std::isinf(nearestFloat(text))) return false;
  }
  if (fraction > 0) {
    const int significantDigits = whole > 0 ? whole + fraction : fraction - fractionZeros;
    if (significantDigits > 8) return false;
  }
  if (magnitude < -44) return false;
  if (magnitude == -44 && compareLeadingDigits(reading, "1401298") < 0) return false;
  return true;
}

// A decimal number is checked as it was typed: every beginning of it must meet
// the limits too, so a digit refused once cannot be made acceptable by what
// follows it (a 40-digit whole number stays refused whatever exponent comes
// after it).
std::optional<float> decimalValue(std::string_view text) {
  DecimalReading reading;
  for (const char c : text) {
    if (!readDecimalCharacter(reading, c)) return std::nullopt;
    if (!withinDecimalLimits(reading, text.substr(0, reading.length))) return std::nullopt;
  }
  return nearestFloat(text);
}

std::optional<float> numberValue(std::string_view text) {
  if (!text.empty() && text.front() == '&') return prefixedValue(text);
  return decimalValue(text);
}

}  // namespace

bool validateAnswer(std::string_view answerText, AnswerKind kind, AnswerValue& value) {
  const std::optional<std::string_view> field = splitAnswer(answerText);
  if (!field) return false;
  if (kind == AnswerKind::Text) {
    value.text.assign(*field);
    return true;
  }
  const std::optional<float> number = numberValue(*field);
  if (!number) return false;
  value.number = *number;
  return true;
}
