// SPDX-License-Identifier: MIT
#include "dialogue/answer_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr float LargestFloat = std::numeric_limits<float>::max();
constexpr float SmallestFloat = std::numeric_limits<float>::denorm_min();

// Values that no answer in these tests produces, so that a field left alone
// can be told from one that was set.
constexpr float UntouchedNumber = -12345.5f;
const std::string UntouchedText = "untouched";

AnswerValue untouchedValue() {
  AnswerValue value;
  value.number = UntouchedNumber;
  value.text.assign(UntouchedText);
  return value;
}

std::string repeated(std::size_t count, char c) { return std::string(count, c); }

// Bit-exact, so that a value off by one unit in the last place, or a zero of
// the wrong sign, shows.
::testing::AssertionResult sameFloat(float actual, float expected) {
  if (std::bit_cast<std::uint32_t>(actual) == std::bit_cast<std::uint32_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  char text[128];
  std::snprintf(text, sizeof text, "got %.9g (%a), expected %.9g (%a)", static_cast<double>(actual),
                static_cast<double>(actual), static_cast<double>(expected), static_cast<double>(expected));
  return ::testing::AssertionFailure() << text;
}

// Every beginning of an acceptable answer must be acceptable too, or the
// answer could not be typed one key at a time.
void expectEveryBeginningAccepted(const std::string& text, AnswerKind kind) {
  for (std::size_t length = 0; length < text.size(); ++length) {
    AnswerValue value;
    EXPECT_TRUE(validateAnswer(text.substr(0, length), kind, value))
        << "beginning \"" << text.substr(0, length) << "\" of \"" << text << "\" is refused";
  }
}

struct NumberCase {
  std::string answer;
  bool accepted;
  float value;  // when accepted
};

std::vector<NumberCase> numberCases() {
  const std::string nines38 = repeated(38, '9');
  const std::string tenTo38 = "1" + repeated(38, '0');
  return {
      // Plain decimal forms and their conversion.
      {"", true, 0.0f},
      {"2024", true, 2024.0f},
      {"2024.6", true, 2024.5999755859375f},
      {"-5", true, -5.0f},
      {"1e3", true, 1000.0f},
      {"1E3", true, 1000.0f},
      {"1e+3", true, 1000.0f},
      {"1e-3", true, 0.001f},
      {"1.", true, 1.0f},
      {"1e", true, 1.0f},
      {"1e-", true, 1.0f},
      {"1e+", true, 1.0f},
      {".", true, 0.0f},
      {"-", true, 0.0f},
      {"-.", true, 0.0f},
      {".5", true, 0.5f},
      {".5e1", true, 5.0f},
      {"-0.25", true, -0.25f},
      {"1.0e3", true, 1000.0f},
      // Zero in every spelling is a plain zero, never a negative one.
      {"0", true, 0.0f},
      {"-0", true, 0.0f},
      {"-0.0", true, 0.0f},
      {"-.000", true, 0.0f},
      // Characters the form does not allow where they stand.
      {"1d", false, 0},
      {"1D", false, 0},
      {"05", false, 0},
      {"-05", false, 0},
      {"00", false, 0},
      {"0e", false, 0},
      {"0.5", true, 0.5f},
      {"+", false, 0},
      {"+5", false, 0},
      {"--", false, 0},
      {"5-", false, 0},
      {"1.e", false, 0},
      {"1..", false, 0},
      {"1.2.", false, 0},
      {"1e3.", false, 0},
      {"1e3e", false, 0},
      {"1e+-", false, 0},
      {"1e-+", false, 0},
      {"1e--", false, 0},
      {"1e3-", false, 0},
      {"e", false, 0},
      {"-e", false, 0},
      {".e", false, 0},
      {"0.0e", false, 0},
      {"1 ", false, 0},
      {" 1", false, 0},
      {"1\t", false, 0},
      {"1x", false, 0},
      // The exponent has no leading zeros, except as the single digit 0.
      {"1e0", true, 1.0f},
      {"1e-0", true, 1.0f},
      {"1e00", false, 0},
      {"1e05", false, 0},
      {"1e-05", false, 0},
      // Prefixed whole numbers.
      {"&H7E8", true, 2024.0f},
      {"&h7e8", true, 2024.0f},
      {"&O3750", true, 2024.0f},
      {"&o3750", true, 2024.0f},
      {"&B11111101000", true, 2024.0f},
      {"&b11111101000", true, 2024.0f},
      {"&", true, 0.0f},
      {"&H", true, 0.0f},
      {"&O", true, 0.0f},
      {"&B", true, 0.0f},
      {"&G", false, 0},
      {"&&", false, 0},
      {"&1", false, 0},
      {"&H7G", false, 0},
      {"&O8", false, 0},
      {"&B2", false, 0},
      {"&H-1", false, 0},
      {"-&H1", false, 0},
      {"&H1 ", false, 0},
      // Digit limits of the prefixed forms, counted in digits, not in value.
      {"&H" + repeated(16, 'F'), true, 0x1p64f},
      {"&H" + repeated(17, '0'), false, 0},
      {"&O1" + repeated(21, '7'), true, 0x1p64f},
      {"&O0" + repeated(21, '7'), true, 0x1p63f},
      {"&O2" + repeated(21, '0'), false, 0},
      {"&O7" + repeated(20, '7'), true, 0x1p63f},
      {"&O" + repeated(23, '0'), false, 0},
      {"&B" + repeated(64, '1'), true, 0x1p64f},
      {"&B" + repeated(65, '0'), false, 0},
      // The 64-bit number goes to the nearest float, ties to even, in one
      // rounding (a detour through double would round twice).
      {"&H1000001", true, 16777216.0f},
      {"&H1000003", true, 16777220.0f},
      {"&H8000008000000000", true, 0x1p63f},
      {"&H8000018000000000", true, 0x1.000004p63f},
      {"&H8000008000000001", true, 0x1.000002p63f},
      // At most eight significant digits once there are fraction digits; a
      // lone 0 after the point is no fraction digit.
      {"123456789", true, 123456792.0f},
      {"12345678.", true, 12345678.0f},
      {"12345678.9", false, 0},
      {"1.2345678", true, 1.2345678f},
      {"1.23456789", false, 0},
      {"0.12345678", true, 0.12345678f},
      {"0.123456789", false, 0},
      {".000000012345678", true, 1.2345678e-8f},
      {".0000000123456789", false, 0},
      {"123456789.0", true, 123456792.0f},
      {"123456789.00", false, 0},
      {"12345678.01", false, 0},
      // The top of the range.
      {nines38, true, 1e38f},
      {nines38 + "9", false, 0},
      {tenTo38, true, 1e38f},
      {tenTo38 + "0", false, 0},
      {tenTo38 + "e0", true, 1e38f},
      {tenTo38 + "e-5", true, 1e33f},
      {"3402823" + repeated(32, '0'), true, 3.402823e38f},
      {"3402824" + repeated(32, '0'), false, 0},
      {"4" + repeated(38, '0'), false, 0},
      // Just below, and exactly at, the half-way point between the largest
      // float and the next power of two, which rounds to infinity.
      {"340282356779733661637539395458142568447", true, LargestFloat},
      {"340282356779733661637539395458142568448", false, 0},
      {"3.4028235E+38", true, LargestFloat},
      {"-3.4028235E+38", true, -LargestFloat},
      {"34028235E+31", true, LargestFloat},
      {".34028235E39", true, LargestFloat},
      {"3.4028236E+3", true, 3402.8236f},
      {"3.4028236E+38", false, 0},
      {"3.4028235E+39", false, 0},
      {"3.5E38", false, 0},
      {"3.4E38", true, 3.4e38f},
      {"1e38", true, 1e38f},
      {"1e39", false, 0},
      {"." + repeated(43, '0') + "1e82", true, 1e38f},
      {"." + repeated(43, '0') + "1e83", false, 0},
      // The bottom of the range, around the smallest float.
      {"1.401298E-45", true, SmallestFloat},
      {"1.4012984E-45", true, SmallestFloat},
      {"1.401297E-45", false, 0},
      {"14.01298E-46", true, SmallestFloat},
      {".1401298E-44", true, SmallestFloat},
      {"1.4E-45", true, SmallestFloat},
      {"1E-45", true, SmallestFloat},
      {"1.3E-45", false, 0},
      {"9E-46", false, 0},
      {"1E-46", false, 0},
      {"-1.401298E-45", true, -SmallestFloat},
      {"1E-44", true, 1e-44f},
      // Zeros after the point.
      {"." + repeated(43, '0'), true, 0.0f},
      {"0." + repeated(43, '0'), true, 0.0f},
      {"0." + repeated(44, '0'), false, 0},
      {"." + repeated(43, '0') + "1", true, 1e-44f},
      {"." + repeated(43, '0') + "1e-1", true, SmallestFloat},
      {"." + repeated(43, '0') + "1e-2", false, 0},
      // Quotes and commas.
      {"\"2024\"", true, 2024.0f},
      {"\"2024", true, 2024.0f},
      {"\"-5\"", true, -5.0f},
      {"\"&H7E8\"", true, 2024.0f},
      {"\"", true, 0.0f},
      {"\"\"", true, 0.0f},
      {"\"2024\"5", false, 0},
      {"\"2024\"\"", false, 0},
      {"\"2024\",", false, 0},
      {"\"20,24\"", false, 0},
      {"\" 5\"", false, 0},
      {"5\"", false, 0},
      {"2024,", false, 0},
      {",", false, 0},
  };
}

TEST(NumberAnswerTest, AcceptsAndConvertsByTheRulesOfNumbers) {
  for (const NumberCase& c : numberCases()) {
    SCOPED_TRACE("answer \"" + c.answer + "\"");
    AnswerValue value = untouchedValue();
    const bool accepted = validateAnswer(c.answer, AnswerKind::Number, value);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(value.text.view(), UntouchedText);
    if (accepted && c.accepted) {
      EXPECT_TRUE(sameFloat(value.number, c.value));
      expectEveryBeginningAccepted(c.answer, AnswerKind::Number);
    } else if (!accepted) {
      EXPECT_TRUE(sameFloat(value.number, UntouchedNumber));
    }
  }
}

struct TextCase {
  std::string answer;
  bool accepted;
  std::string value;  // when accepted
};

TEST(TextAnswerTest, KeepsTheAnswerAsTypedWithinTheQuoteAndCommaRules) {
  const std::vector<TextCase> cases = {
      {"", true, ""},
      {"G", true, "G"},
      {"g", true, "g"},
      {" G ", true, " G "},
      {"Gregorian", true, "Gregorian"},
      {"\t g", true, "\t g"},
      {"\x1b\x01\x7f\xff", true, "\x1b\x01\x7f\xff"},
      {"\"G\"", true, "G"},
      {"\"G", true, "G"},
      {"\" G \"", true, " G "},
      {"\"", true, ""},
      {"\"\"", true, ""},
      {"\"a,b\"", true, "a,b"},
      {"\"a,b", true, "a,b"},
      {"G\"", true, "G\""},
      {"a\"b\"c", true, "a\"b\"c"},
      {"\"G\"x", false, ""},
      {"\"G\" ", false, ""},
      {"\"G\"\"", false, ""},
      {"\"G\",", false, ""},
      {"a,b", false, ""},
      {",", false, ""},
      {"G,", false, ""},
      {"a\",\"", false, ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE("answer \"" + c.answer + "\"");
    AnswerValue value = untouchedValue();
    const bool accepted = validateAnswer(c.answer, AnswerKind::Text, value);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_TRUE(sameFloat(value.number, UntouchedNumber));
    if (accepted && c.accepted) {
      EXPECT_EQ(value.text.view(), c.value);
      expectEveryBeginningAccepted(c.answer, AnswerKind::Text);
    } else if (!accepted) {
      EXPECT_EQ(value.text.view(), UntouchedText);
    }
  }
}

// --- Generated decimal answers ---------------------------------------------

// Digit strings that lead to the comparisons at both ends of the range.
const std::vector<std::string> boundaryDigits = {
    "3402823", "3402824", "3402822", "34028235", "34028236", "340282356779733661637539395458142568448",
    "1401298", "1401297", "1401299", "14",       "13",       "1",
    "9",
};

std::string randomDigits(std::mt19937& random, int count) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + digit(random));
  return digits;
}

// A candidate answer: mostly of the form of a decimal number, with mantissas
// and exponents steered towards the ends of the range, and now and then a
// character that does not belong.
std::string randomDecimalAnswer(std::mt19937& random) {
  auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(1, 100)(random) <= percent; };
  auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto someDigits = [&](int longest) {
    if (chance(30)) {
      const std::string& start = boundaryDigits[static_cast<std::size_t>(between(0, int(boundaryDigits.size()) - 1))];
      return start + randomDigits(random, between(0, 3));
    }
    return randomDigits(random, between(1, longest));
  };

  std::string answer;
  if (chance(30)) answer += '-';

  int wholeDigits = 0;
  const int wholeKind = between(0, 9);
  if (wholeKind <= 1) {
    answer += '0';
  } else if (wholeKind <= 6) {
    std::string whole = someDigits(42);
    if (whole[0] == '0' && chance(80)) whole[0] = '1';
    wholeDigits = int(whole.size());
    answer += whole;
  }

  int fractionZeros = 0;
  if (chance(60)) {
    answer += '.';
    if (chance(40)) {
      fractionZeros = between(0, 47);
      answer += repeated(static_cast<std::size_t>(fractionZeros), '0');
    }
    if (chance(80)) answer += someDigits(10);
  }

  if (chance(60)) {
    answer += chance(50) ? 'e' : 'E';
    const int sign = between(0, 2);
    if (sign == 1) answer += '-';
    if (sign == 2) answer += '+';
    int exponent = between(0, 99);
    if (chance(50)) {
      // Aim at the magnitudes just inside and outside both limits.
      const int targets[] = {38, 39, 40, -43, -44, -45};
      const int target = targets[between(0, 5)];
      exponent = std::abs(wholeDigits > 0 ? target - wholeDigits : target + fractionZeros);
    }
    if (chance(90)) answer += std::to_string(exponent);
  }

  if (chance(15)) {
    const std::string strangers = "0123456789.-+eEdD ,&x";
    const std::size_t at = static_cast<std::size_t>(between(0, int(answer.size())));
    answer.insert(at, 1, strangers[static_cast<std::size_t>(between(0, int(strangers.size()) - 1))]);
  }
  return answer;
}

// The digits before the exponent letter, and whether a fraction other than a
// lone 0 follows the point.
struct Mantissa {
  std::string digits;
  bool hasFraction = false;
};

Mantissa mantissaOf(const std::string& answer) {
  Mantissa mantissa;
  const std::size_t end = answer.find_first_of("eE");
  const std::string part = answer.substr(0, end);
  for (const char c : part) {
    if (c >= '0' && c <= '9') mantissa.digits += c;
  }
  const std::size_t point = part.find('.');
  if (point != std::string::npos) {
    const std::string fraction = part.substr(point + 1);
    mantissa.hasFraction = !fraction.empty() && fraction != "0";
  }
  return mantissa;
}

// What the limits really promise of an accepted decimal answer: its value is
// the C library's nearest float to the number typed; it is finite; it is zero
// only when every digit typed is zero (nothing underflows to zero) and is then
// never below 1e-45; and with a fraction it has at most eight significant
// digits.
TEST(NumberAnswerTest, GeneratedDecimalAnswersKeepTheLimitsAndConvertLikeTheCLibrary) {
  std::mt19937 random(20240601u);
  int accepted = 0;
  int refused = 0;
  int acceptedNearTop = 0;
  int acceptedNearBottom = 0;
  for (int round = 0; round < 200000; ++round) {
    const std::string answer = randomDecimalAnswer(random);
    AnswerValue value;
    if (!validateAnswer(answer, AnswerKind::Number, value)) {
      ++refused;
      continue;
    }
    ++accepted;
    SCOPED_TRACE("answer \"" + answer + "\"");

    const float expected = std::strtof(answer.c_str(), nullptr);
    ASSERT_EQ(value.number, expected);
    ASSERT_TRUE(std::isfinite(value.number));

    const Mantissa mantissa = mantissaOf(answer);
    const bool anyNonzeroDigit = mantissa.digits.find_first_not_of('0') != std::string::npos;
    ASSERT_EQ(value.number != 0.0f, anyNonzeroDigit);
    if (anyNonzeroDigit) {
      ASSERT_GE(std::fabs(std::strtod(answer.c_str(), nullptr)), 1e-45);
    }
    if (mantissa.hasFraction && anyNonzeroDigit) {
      const std::size_t significant = mantissa.digits.size() - mantissa.digits.find_first_not_of('0');
      ASSERT_LE(significant, 8u);
    }
    if (std::fabs(value.number) >= 1e38f) ++acceptedNearTop;
    if (value.number != 0.0f && std::fabs(value.number) < 1e-44f) ++acceptedNearBottom;

    for (std::size_t length = 0; length < answer.size(); ++length) {
      AnswerValue shorter;
      ASSERT_TRUE(validateAnswer(answer.substr(0, length), AnswerKind::Number, shorter))
          << "its beginning \"" << answer.substr(0, length) << "\" is refused";
    }
  }
  // The generator must reach both ends of the range and both outcomes, or
  // the checks above prove little.
  EXPECT_GT(accepted, 10000);
  EXPECT_GT(refused, 10000);
  EXPECT_GT(acceptedNearTop, 100);
  EXPECT_GT(acceptedNearBottom, 100);
}

// Turns the C library's "e+05" into the "e5" that an answer may have.
std::string withPlainExponent(std::string text, bool upperCase) {
  const std::size_t letter = text.find('e');
  std::string exponent = text.substr(letter + 2);
  exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
  const std::string sign = text[letter + 1] == '-' ? "-" : "";
  return text.substr(0, letter) + (upperCase ? "E" : "e") + sign + exponent;
}

// The other direction: ordinary numbers inside the range of a float must not
// be refused. Every finite float from 1e-44 up, written with one to eight
// significant digits in scientific form, or whole in positional form.
TEST(NumberAnswerTest, AcceptsNumbersWellInsideTheRange) {
  std::mt19937 random(17u);
  std::uniform_int_distribution<std::uint32_t> bits(0, 0x7F7FFFFFu);
  std::uniform_int_distribution<int> precision(0, 7);
  for (int round = 0; round < 50000; ++round) {
    float number = std::bit_cast<float>(bits(random));
    if (number < 1e-44f) continue;
    if (round % 2 == 1) number = -number;

    char printed[64];
    std::snprintf(printed, sizeof printed, "%.*e", precision(random), static_cast<double>(number));
    const std::string scientific = withPlainExponent(printed, round % 3 == 0);
    AnswerValue value;
    ASSERT_TRUE(validateAnswer(scientific, AnswerKind::Number, value)) << scientific;
    ASSERT_EQ(value.number, std::strtof(scientific.c_str(), nullptr)) << scientific;

    // A float of 2^23 and more is a whole number, which positional form
    // writes exactly, so it must come back unchanged.
    if (std::fabs(number) >= 0x1p23f) {
      std::snprintf(printed, sizeof printed, "%.0f", static_cast<double>(number));
      ASSERT_TRUE(validateAnswer(printed, AnswerKind::Number, value)) << printed;
      ASSERT_TRUE(sameFloat(value.number, number)) << printed;
    }
  }
}

// --- Generated prefixed answers --------------------------------------------

std::string inBase(std::uint64_t number, int bitsPerDigit, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  const std::uint64_t mask = (std::uint64_t{1} << bitsPerDigit) - 1;
  std::string text;
  do {
    text.insert(text.begin(), digits[number & mask]);
    number >>= bitsPerDigit;
  } while (number != 0);
  return text;
}

// An &H, &O or &B answer is worth the nearest float to its whole number; the
// C library's conversion of the same number written in decimal is an
// independent judge of that rounding.
TEST(NumberAnswerTest, PrefixedAnswersGiveTheNearestFloatToTheirWholeNumber) {
  struct Base {
    const char* prefix;
    int bitsPerDigit;
    std::size_t maximumDigits;
  };
  const Base bases[] = {{"&H", 4, 16}, {"&h", 4, 16}, {"&O", 3, 22}, {"&o", 3, 22}, {"&B", 1, 64}, {"&b", 1, 64}};
  std::mt19937_64 random(99u);
  std::uniform_int_distribution<int> bitLength(0, 64);
  for (int round = 0; round < 20000; ++round) {
    const int length = bitLength(random);
    const std::uint64_t number = length == 0 ? 0 : random() >> (64 - length);
    const float expected = std::strtof(std::to_string(number).c_str(), nullptr);
    for (const Base& base : bases) {
      std::string digits = inBase(number, base.bitsPerDigit, round % 2 == 0);
      // Leading zeros, as many as still fit.
      const std::size_t room = base.maximumDigits - digits.size();
      digits.insert(0, random() % (room + 1), '0');
      const std::string answer = base.prefix + digits;
      SCOPED_TRACE("answer " + answer);
      AnswerValue value;
      ASSERT_TRUE(validateAnswer(answer, AnswerKind::Number, value));
      ASSERT_TRUE(sameFloat(value.number, expected));
    }
  }
}

}  // namespace
