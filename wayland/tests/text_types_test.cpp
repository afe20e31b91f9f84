// SPDX-License-Identifier: MIT
#include "wayland/text_types.h"

#include <gtest/gtest.h>

namespace {

TEST(PastedTextType, TheBestNameOfUtf8TextOfferedWhateverTheOrder) {
  const struct {
    std::vector<std::string> offered;
    std::string_view asked;
  } cases[] = {
      {{"image/png", "STRING", "text/plain;charset=utf-8", "TEXT"}, "text/plain;charset=utf-8"},
      {{"TEXT", "UTF8_STRING"}, "UTF8_STRING"},
      {{"text/html", "text/plain"}, "text/plain"},
      {{"STRING"}, "STRING"},
      // Text in another charset, or no text at all: nothing is asked for.
      {{"text/plain;charset=iso-8859-1", "image/png", "text/uri-list"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pastedTextType(c.offered), c.asked) << c.offered.size();
  }
}

}  // namespace
