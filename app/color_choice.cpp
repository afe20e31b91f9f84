// SPDX-License-Identifier: MIT
#include "app/color_choice.h"

#include <string_view>

// Settles an explicit choice at once, whatever the output is, then refuses Auto at the first unmet
// condition, testing each pointer for null before reading it.
bool marksToday(ColorChoice choice, bool outputIsTerminal, const char* noColor, const char* term) {
  if (choice != ColorChoice::Auto) return choice == ColorChoice::Always;
  if (!outputIsTerminal) return false;
  if (noColor != nullptr && *noColor != '\0') return false;
  return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}
