// SPDX-License-Identifier: MIT
#include "dialogue/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace {

// Checks the text a float is printed as: a sign column, up to seven significant digits, and either
// plain or exponent form. A table pins chosen values, and a random test then derives the expected
// digits and form from what snprintf prints for the same value.
struct NumberCase {
  float value;
  const char* text;
};

TEST(NumberText, PrintsTheDocumentedForms) {
  // A value that is not negative has a blank where the minus sign would be, and no zero stands
  // before the point. The plain form reaches at most seven decimal places: .0000001 just fits,
  // while 0.00000015 would need eight and becomes 1.5E-07.
  const NumberCase cases[] = {
      {2024, " 2024"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {-44, "-44"},
      {2024.5f, " 2024.5"},
      {2024.1f, " 2024.1"},
      {1999.9999f, " 2000"},
      {1234.5678f, " 1234.568"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {9999999, " 9999999"},
      {1234567.5f, " 1234568"},
      {10000000, " 1E+07"},
      {15000000, " 1.5E+07"},
      {12345678, " 1.234568E+07"},
      {16777217.0f, " 1.677722E+07"},
      {16777205, " 1.67772E+07"},
      {-12345678, "-1.234568E+07"},
      {0.000015f, " .000015"},
      {0.0000001f, " .0000001"},
      {0.00000015f, " 1.5E-07"},
      {0.00000001f, " 1E-08"},
      {0.1234567f, " .1234567"},
      {0.01234567f, " 1.234567E-02"},
      {std::numeric_limits<float>::max(), " 3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
      {1e6f, " 1000000"},
      {-1, "-1"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

// Over floats from the whole range, the text stands for the value rounded to
// seven significant digits, without superfluous zeros, in the form its
// exponent calls for.
TEST(NumberText, AgreesWithSevenDigitRoundingAcrossTheRange) {
  std::mt19937 random(20241101);
  for (int i = 0; i < 300000; ++i) {
    float value;
    const auto bits = static_cast<std::uint32_t>(random());
    std::memcpy(&value, &bits, sizeof value);
    // Zero has no significant digits for the checks below to work on; the table covers it.
    if (!std::isfinite(value) || value == 0.0f) continue;

    char rounded[32];
    // The layout is fixed: sign or blank at 0, first digit at 1, point at 2, six digits from 3, E
    // at 9 and the exponent from 10. The indexes below rely on it.
    std::snprintf(rounded, sizeof rounded, "% .6E", static_cast<double>(value));
    const std::string text = numberText(value);
    SCOPED_TRACE(rounded);
    // Both texts must name the same decimal number, so parsing them gives equal doubles and no
    // tolerance is needed.
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(rounded, nullptr)) << text;
    ASSERT_EQ(text[0], value < 0 ? '-' : ' ');

    const int exponent = std::atoi(rounded + 10);
    const std::size_t e = text.find('E');
    // Starting at 1 skips the sign column, and e - 1 characters stop just before the E.
    const std::string mantissa = text.substr(1, e == std::string::npos ? std::string::npos : e - 1);
    ASSERT_NE(mantissa.find_first_not_of(".0"), std::string::npos);
    if (mantissa.find('.') != std::string::npos) {
      ASSERT_NE(mantissa.back(), '0') << text;
    }
    ASSERT_NE(mantissa.substr(0, 2), "0.");
    // Significant digits of the rounded value, trailing zeros left out.
    std::string significant = std::string(1, rounded[1]) + std::string(rounded + 3, 6);
    while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
    const int n = static_cast<int>(significant.size());
    // The last significant digit stands at place exponent - n + 1, which may not go below -7. For
    // .1234567 that is -1 - 7 = -8, still plain; for 1.234567E-02 it is -2 - 7 = -9, so the
    // exponent form is used.
    const bool positional = exponent <= 6 && exponent - n >= -8;
    ASSERT_EQ(e == std::string::npos, positional) << text;
    if (!positional) {
      ASSERT_EQ(std::atoi(text.c_str() + e + 1), exponent) << text;
      ASSERT_EQ(text.size() - e, 4u) << text;  // E, sign, two digits
    }
    // The longest text has a sign, seven digits, a point and four characters of exponent, as in "
    // 1.234568E+07".
    ASSERT_LE(text.size(), 13u);
  }
}

}  // namespace
