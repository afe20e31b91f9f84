// SPDX-License-Identifier: MIT
#include "dialogue/number_text.h"

#include <cstdio>
#include <cstdlib>

std::string numberText(float value) {
  if (value == 0.0f) return " 0";  // minus zero too

  // "% .6E" rounds the exact value to seven significant digits, ties to even,
  // which is the rounding the printed form needs: " d.ddddddE+xx".
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "% .6E", static_cast<double>(value));
  const char sign = scientific[0] == '-' ? '-' : ' ';
  const std::string digits = std::string(1, scientific[1]) + std::string(scientific + 3, 6);
  const int exponent = std::atoi(scientific + 10);

  int significant = 7;  // digits up to the last nonzero one
  while (significant > 1 && digits[significant - 1] == '0') --significant;

  std::string text(1, sign);
  if (exponent <= 6 && exponent - significant >= -8) {
    // Positional, without a zero before the point: " .5", "-.25", " 2024.5".
    if (exponent >= 0) {
      for (int i = 0; i <= exponent; ++i) text += i < 7 ? digits[i] : '0';
      if (significant > exponent + 1) text += '.' + digits.substr(exponent + 1, significant - exponent - 1);
    } else {
      text += '.' + std::string(-exponent - 1, '0') + digits.substr(0, significant);
    }
    return text;
  }
  text += digits[0];
  if (significant > 1) text += '.' + digits.substr(1, significant - 1);
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                exponent < 0 ? -exponent : exponent);
  return text + exponentText;
}
