// SPDX-License-Identifier: MIT
// A selection's text in the older encodings, as owners that offer no
// UTF8_STRING send it, turned into UTF-8, and what that types.

#include "x11/selection_text.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/clipboard_text.h"

namespace {

using enum SelectionEncoding;

// ISO 8859-1 byte for byte. Of compound text only ASCII, ISO 8859-1 and
// UTF-8 are read; every other set's characters are left out, never read as
// characters of another set.
TEST(Utf8OfSelectionText, ConvertsEachEncodingExactly) {
  struct Case {
    const char* what;
    SelectionEncoding encoding;
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"letters that code page 437 has", Latin1, "xyz\xE9\xF1", "xyz\u00E9\u00F1"},
      {"the first and last of the right half", Latin1, "\xA0\xFF", "\u00A0\u00FF"},
      {"C1 controls are characters of their own, which type nothing", Latin1,
       "a\x9B"
       "b",
       "a\u009Bb"},
      {"line ends", Latin1, "2024\n11\n", "2024\n11\n"},
      {"ASCII and ISO 8859-1 from the start", CompoundText, "xyz\xE9\xF1\n", "xyz\u00E9\u00F1\n"},
      {"both designated anew", CompoundText, "\x1B(B\x1B-Aa\xE9", "a\u00E9"},
      {"Greek in the right half is left out, Latin-1 back", CompoundText,
       "a\x1B-F\xE1\xE2"
       "b\x1B-A\xE1",
       "ab\u00E1"},
      {"a set of two bytes in the left half, then ASCII", CompoundText, "a\x1B$(B\x30\x21\x1B(Bb", "ab"},
      {"a set of two bytes in the right half, then Latin-1", CompoundText, "\x1B$)A\xB0\xA1\x1B-A\xE9", "\u00E9"},
      {"JIS-Roman in the left half is no ASCII", CompoundText, "\x1B(J\\~\x1B(Bx", "x"},
      {"a UTF-8 segment", CompoundText, "a\x1B%G\xCE\xB1\xE2\x94\x80\x1B%@\xE9", "a\u03B1\u2500\u00E9"},
      {"an extended segment of 5 bytes", CompoundText,
       "a\x1B%/1\x80\x85xyz\x02"
       "Wb",
       "ab"},
      {"direction marks", CompoundText,
       "\x9B"
       "1]a\x9B]b",
       "ab"},
      {"an escape sequence cut short", CompoundText, "a\x1B(", "a"},
      {"space and Tab in any set", CompoundText, "\x1B$(B \t\x1B(B", " \t"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8OfSelectionText(c.bytes, c.encoding), c.utf8) << c.what;
  }
  EXPECT_EQ(keysOfClipboardText(utf8OfSelectionText("xyz\xE9\xF1", Latin1)), keysOfClipboardText("xyz\u00E9\u00F1"));
}

TEST(Utf8OfSelectionText, LeavesUtf8AsItIs) {
  const std::string text = "x\u00E9\xC0\xAF";
  EXPECT_EQ(utf8OfSelectionText(text, Utf8), text);
}

// A window's title is written as STRING without Xlib's conversion only
// where the bytes are the same in both: printable ASCII. Anything else, a
// control or a character beyond ASCII (which STRING would hold in other
// bytes), goes through the conversion.
TEST(IsStringAsItIs, TakesPrintableAsciiAlone) {
  struct Case {
    std::string text;
    bool asItIs;
  };
  const Case cases[] = {
      {"Untitled", true},
      {"Unhandled Error #9", true},
      {" ~", true},
      {"", true},
      {"tab\there", false},
      {"line\n", false},
      {"delete\x7F", false},
      {"escape\x1B", false},
      {"caf\u00E9", false},
      {"\u20AC", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isStringAsItIs(c.text), c.asItIs) << c.text;
    if (c.asItIs) {
      EXPECT_EQ(latin1OfUtf8(c.text), c.text) << c.text;
    }
  }
}

}  // namespace
