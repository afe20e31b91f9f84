// SPDX-License-Identifier: MIT
#pragma once
// The text of an X selection in the encodings that owners older than UTF-8
// offer, turned into UTF-8, so that a paste types exactly the characters it
// holds:
//
// - STRING is ISO 8859-1: each byte is the character of the same number.
// - COMPOUND_TEXT is ISO 2022 as X's Compound Text uses it. It starts with
//   ASCII in its left half (GL, bytes 0x21 to 0x7E) and the right half of
//   ISO 8859-1 in its right half (GR, 0xA0 to 0xFF); escape sequences put
//   other sets there (ESC ( F, ESC ) F and ESC - F for sets of one byte,
//   ESC $ ( F and ESC $ ) F for sets of two), and UTF-8 stands between
//   ESC % G and ESC % @. ASCII, ISO 8859-1 and UTF-8 are read; a character
//   of any other set is left out, as are extended segments (ESC % / F M L
//   and the bytes they count) and direction marks (CSI ... ]), so that
//   nothing of them is read as a character of another set.
//
// Either conversion yields at most twice the bytes it is given.

#include <string>
#include <string_view>

enum class SelectionEncoding { Utf8, Latin1, CompoundText };

// `bytes` as UTF-8; UTF-8 comes back as it is (its malformed sequences are
// left for the reading of the text to drop).
std::string utf8OfSelectionText(std::string_view bytes, SelectionEncoding encoding);

// The other way, for an owner of a selection asked for STRING: UTF-8 as
// ISO 8859-1, each character beyond it, and each malformed byte, as '?'.
std::string latin1OfUtf8(std::string_view utf8);

// Whether UTF-8 text is STRING as it is, byte for byte: printable ASCII
// (0x20 to 0x7E) alone, which Xlib's own conversion would give as STRING
// unchanged. Such text, a window's title, is written without that
// conversion, which first loads Xlib's whole description of the locale.
bool isStringAsItIs(std::string_view utf8);
