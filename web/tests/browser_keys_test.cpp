// SPDX-License-Identifier: MIT
#include "web/browser_keys.h"
#include "host/tests/modifier_sets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace modifier_sets;

// The one key a keydown types, if any.
std::optional<Key> typedOf(const KeyOutcome& key) {
  if (key.count == 0) return std::nullopt;
  EXPECT_EQ(key.count, 1U);
  return key.keys[0];
}

struct KeyCase {
  std::string_view key;
  std::string_view code;
  KeyModifiers modifiers;
  std::optional<Key> typed;
  bool taken;
};

TEST(BrowserKeys, TypeWhatTheWindowTypesAndLeaveTheBrowsersKeysAlone) {
  const KeyCase cases[] = {
      // Characters as code page 437 codes; one without a code is the page's but types nothing.
      {"7", "Digit7", None, oneCodeKey('7'), true},
      {"G", "KeyG", Shift, oneCodeKey('G'), true},
      {" ", "Space", None, oneCodeKey(' '), true},
      {"\xC3\xA9", "KeyE", None, oneCodeKey(130), true},       // é
      {"\xE2\x82\xAC", "KeyE", AltGraph, std::nullopt, true},  // €, AltGr
      {"@", "KeyQ", AltGraph, oneCodeKey('@'), true},
      {"@", "Digit2", CtrlAlt, oneCodeKey('@'), true},  // AltGr as some systems send it
      // Control codes and Ctrl+letters, also from the key's place on a non-Latin layout.
      {"Enter", "NumpadEnter", None, oneCodeKey(13), true},
      {"Backspace", "Backspace", None, oneCodeKey(8), true},
      {"Tab", "Tab", None, oneCodeKey(9), true},
      {"Escape", "Escape", None, oneCodeKey(27), true},
      {"a", "KeyA", Ctrl, oneCodeKey(1), true},
      {"z", "KeyZ", Ctrl, oneCodeKey(26), true},
      {"g", "KeyG", Ctrl, oneCodeKey(7), true},
      {"\xD1\x84", "KeyA", Ctrl, oneCodeKey(1), true},  // ф
      // Extended keys: no character.
      {"Tab", "Tab", Shift, extendedKey(), true},
      {"ArrowUp", "Numpad8", None, extendedKey(), true},
      {"Delete", "Delete", None, extendedKey(), true},
      {"F1", "F1", None, extendedKey(), true},
      {"F10", "F10", None, extendedKey(), true},
      {"x", "KeyX", Alt, extendedKey(), true},
      // The browser's own: copy, paste, tabs, windows, find, reload, zoom, history, developer tools.
      {"c", "KeyC", Ctrl, std::nullopt, false},
      {"v", "KeyV", Ctrl, std::nullopt, false},
      {"Insert", "Insert", Ctrl, std::nullopt, false},
      {"Insert", "Insert", Shift, std::nullopt, false},
      {"V", "KeyV", CtrlShift, std::nullopt, false},
      {"I", "KeyI", CtrlShift, std::nullopt, false},
      {"f", "KeyF", Ctrl, std::nullopt, false},
      {"r", "KeyR", Ctrl, std::nullopt, false},
      {"w", "KeyW", Ctrl, std::nullopt, false},
      {"Tab", "Tab", Ctrl, std::nullopt, false},
      {"PageDown", "PageDown", Ctrl, std::nullopt, false},
      {"1", "Digit1", Ctrl, std::nullopt, false},
      {"+", "Equal", Ctrl, std::nullopt, false},
      {"-", "Minus", Ctrl, std::nullopt, false},
      {"ArrowLeft", "ArrowLeft", Alt, std::nullopt, false},
      {"F4", "F4", Alt, std::nullopt, false},
      {"F5", "F5", None, std::nullopt, false},
      {"F11", "F11", None, std::nullopt, false},
      {"F12", "F12", None, std::nullopt, false},
      {"a", "KeyA", Meta, std::nullopt, false},
      {"[", "BracketLeft", Ctrl, std::nullopt, false},
      // Keys of no use to the calendar.
      {"Shift", "ShiftLeft", Shift, std::nullopt, false},
      {"Dead", "Quote", None, std::nullopt, false},
      {"Unidentified", "", None, std::nullopt, false},
      {"Pause", "Pause", None, std::nullopt, false},
      {"F13", "F13", None, std::nullopt, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::string(c.code));
    const KeyOutcome key = translateBrowserKey(c.key, c.code, c.modifiers);
    EXPECT_EQ(typedOf(key), c.typed);
    EXPECT_EQ(key.taken, c.taken);
    EXPECT_FALSE(key.stopRequested);
  }
}

TEST(BrowserKeys, CtrlBreakIsAStopRequest) {
  for (const std::string_view name : {"Pause", "Cancel"}) {
    const KeyOutcome key = translateBrowserKey(name, "Pause", Ctrl);
    EXPECT_TRUE(key.stopRequested) << name;
    EXPECT_TRUE(key.taken) << name;
    EXPECT_FALSE(typedOf(key)) << name;
  }
}

TEST(BrowserKeys, ReportBoxKeys) {
  const struct {
    std::string_view key;
    KeyModifiers modifiers;
    ReportKey expected;
  } cases[] = {
      {"Enter", None, ReportKey::Enter},      {" ", None, ReportKey::Space},
      {"Escape", None, ReportKey::Escape},    {"Tab", None, ReportKey::Tab},
      {"Tab", Shift, ReportKey::BackTab},     {"ArrowLeft", None, ReportKey::Left},
      {"ArrowRight", None, ReportKey::Right}, {"y", None, ReportKey::Yes},
      {"Y", Shift, ReportKey::Yes},           {"n", None, ReportKey::No},
      {"n", Ctrl, ReportKey::Other},          {"y", Alt, ReportKey::Other},
      {"7", None, ReportKey::Other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(translateBrowserKey(c.key, "", c.modifiers).reportKey, c.expected) << c.key;
  }
}

TEST(BrowserKeys, CommittedTextTypesWhatItsKeydownsWould) {
  const struct {
    std::string_view text;
    std::vector<std::optional<Key>> typed;
  } cases[] = {
      {"2024", {oneCodeKey('2'), oneCodeKey('0'), oneCodeKey('2'), oneCodeKey('4')}},
      // Line breaks of every kind are Enter, one for a CR LF; a Tab is Tab.
      {"g\r\n1\r\r\n\t",
       {oneCodeKey('g'), oneCodeKey(13), oneCodeKey('1'), oneCodeKey(13), oneCodeKey(13), oneCodeKey(9)}},
      // A character as its code, one without a code as a key that types nothing.
      {"\xC3\xA9\xE2\x82\xAC", {oneCodeKey(130), std::nullopt}},
      // The glyph of a control code types that code, as its keydown does.
      {"\xE2\x99\xAA", {oneCodeKey(13)}},
      // Malformed bytes are skipped, and a sequence cut short at the end.
      {"\xFF\x37\xC3", {oneCodeKey('7')}},  // \x37 is 7
      {"", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::optional<Key>> typed;
    for (const KeyOutcome& key : translateCommittedText(c.text)) {
      EXPECT_TRUE(key.taken);
      typed.push_back(typedOf(key));
    }
    EXPECT_EQ(typed, c.typed) << c.text;
  }
}

}  // namespace
