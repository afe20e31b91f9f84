// SPDX-License-Identifier: MIT
// The one key rule, step by step of its precedence, for each kind of face:
// a window with its own commands, a terminal with job control and control
// characters as keys, a platform that keeps keys of its own, and a face that
// adds nothing. Each face's table from its native codes to key strokes is
// tested beside it (x11/tests/, terminal/tests/, web/tests/).

#include "host/key_rule.h"
#include "host/tests/modifier_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace modifier_sets;

constexpr Key Extended = extendedKey();

// A platform that keeps Ctrl+T (a browser's new tab) for itself.
bool keepsCtrlT(const KeyStroke& stroke) { return stroke.modifiers.ctrl && letterOf(stroke) == 't'; }

constexpr FaceKeys Plain{};
constexpr FaceKeys Window{.windowCommands = true};
constexpr FaceKeys Terminal{.jobControl = true, .controlTextTypes = true, .controlGlyphsType = false};
constexpr FaceKeys Keeping{.keptByPlatform = keepsCtrlT};

KeyStroke named(NamedKey key, KeyModifiers modifiers = None, bool keypad = false) {
  KeyStroke stroke;
  stroke.key = stroke.cap = {key, 0, keypad};
  stroke.modifiers = modifiers;
  return stroke;
}

KeyStroke withText(KeyStroke stroke, std::string_view text) {
  stroke.text = text;
  return stroke;
}

// A character key: its character as looked up, its cap's, and its text.
KeyStroke character(char32_t looked, char32_t cap, KeyModifiers modifiers, std::string_view text) {
  KeyStroke stroke;
  stroke.key.character = looked;
  stroke.cap.character = cap;
  stroke.modifiers = modifiers;
  stroke.text = text;
  return stroke;
}
KeyStroke character(char32_t c, KeyModifiers modifiers = None) {
  static std::string texts[128];
  std::string& text = texts[c & 127];
  text = std::string(1, static_cast<char>(c));
  return character(c, c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c, modifiers, text);
}

struct RuleCase {
  const char* name;
  FaceKeys face;
  KeyStroke stroke;
  std::vector<Key> keys;
  ReportKey reportKey = ReportKey::Other;
  bool stops = false;
  WindowCommand command = WindowCommand::None;
  bool suspends = false;
};

std::string describe(const std::vector<Key>& keys) {
  std::string text;
  for (const Key key : keys) text += (key.kind == KeyKind::Extended ? "ext" : std::to_string(key.code)) + " ";
  return text;
}

TEST(KeyRule, EachStepOfThePrecedence) {
  using enum ReportKey;
  KeyStroke keypadZero = character('0', 0, Ctrl, "");
  keypadZero.key.keypad = true;
  keypadZero.cap = {NamedKey::Insert, 0, true};
  KeyStroke cyrillicEf = character(U'ф', U'ф', Ctrl, "");
  cyrillicEf.placeLetter = 'a';
  const RuleCase cases[] = {
      // 1. Ctrl+Break stops in every face, whatever else is held.
      {"Ctrl+Pause", Plain, named(NamedKey::Pause, Ctrl), {}, Other, true},
      {"Ctrl+Shift+Break, kept keys or not", Keeping, named(NamedKey::Pause, CtrlShift), {}, Other, true},
      {"Pause alone is no key", Window, named(NamedKey::Pause), {}},
      // 2. A key the platform keeps is none of the calendar's.
      {"kept Ctrl+T", Keeping, character('t', Ctrl), {}},
      {"Ctrl+T elsewhere", Plain, character('t', Ctrl), {oneCodeKey(20)}},
      // 3. Job control: Ctrl+C and Ctrl+Z.
      {"Ctrl+C in a terminal", Terminal, character('c', Ctrl), {}, Other, true},
      {"Ctrl+Z in a terminal", Terminal, character('z', Ctrl), {}, Other, false, WindowCommand::None, true},
      {"Ctrl+C in a window stays a control code", Window, character('c', Ctrl), {oneCodeKey(3)}},
      // 4. Alt+F4, by the key or its cap.
      {"Alt+F4", Window, named(NamedKey::F4, Alt), {}, Other, true},
      {"F4 alone", Window, named(NamedKey::F4), {Extended}},
      // 5. The window's commands, only where the face has them.
      {"Ctrl+Insert copies", Window, named(NamedKey::Insert, Ctrl), {}, Other, false, WindowCommand::Copy},
      {"Shift+Insert pastes", Window, named(NamedKey::Insert, Shift), {}, Other, false, WindowCommand::Paste},
      {"Ctrl+Shift+Insert is an extended key", Window, named(NamedKey::Insert, CtrlShift), {Extended}},
      {"Shift+keypad Insert is no paste", Window, named(NamedKey::Insert, Shift, true), {Extended}},
      {"Ctrl+Shift+C copies", Window, character('C', 'c', CtrlShift, "\x03"), {}, Other, false, WindowCommand::Copy},
      {"Ctrl+Shift+V pastes", Window, character('V', 'v', CtrlShift, "\x16"), {}, Other, false, WindowCommand::Paste},
      {"Ctrl+Plus on the equal key",
       Window,
       character('+', '=', CtrlShift, "+"),
       {},
       Other,
       false,
       WindowCommand::ScaleUp},
      {"Ctrl+Minus", Window, character('-', Ctrl), {}, Other, false, WindowCommand::ScaleDown},
      {"Ctrl+0", Window, character('0', Ctrl), {}, Other, false, WindowCommand::StartingScale},
      {"Ctrl+keypad 0", Window, keypadZero, {}, Other, false, WindowCommand::StartingScale},
      {"Alt+Enter", Window, named(NamedKey::Enter, Alt), {}, Enter, false, WindowCommand::ToggleFullscreen},
      {"Alt+Enter without commands", Plain, named(NamedKey::Enter, Alt), {oneCodeKey(13)}, Enter},
      {"Ctrl+Insert without commands", Plain, named(NamedKey::Insert, Ctrl), {Extended}},
      // 6. Alt+letter, not AltGr.
      {"Alt+x", Window, character('x', Alt), {Extended}},
      {"Alt+Y is no Yes", Plain, character('Y', Alt), {Extended}},
      {"AltGr+q types its text", Window, character('@', 'q', AltGraph, "@"), {oneCodeKey('@')}},
      {"Alt+1 types 1", Plain, character('1', Alt), {oneCodeKey('1')}},
      // 7. The keys of control codes.
      {"Enter", Plain, named(NamedKey::Enter), {oneCodeKey(13)}, Enter},
      {"keypad Enter", Plain, named(NamedKey::Enter, None, true), {oneCodeKey(13)}, Enter},
      {"Backspace", Plain, named(NamedKey::Backspace), {oneCodeKey(8)}},
      {"Tab", Plain, named(NamedKey::Tab), {oneCodeKey(9)}, Tab},
      {"Shift+Tab", Plain, named(NamedKey::Tab, Shift), {Extended}, BackTab},
      {"BackTab", Plain, named(NamedKey::BackTab), {Extended}, BackTab},
      {"Escape", Plain, named(NamedKey::Escape), {oneCodeKey(27)}, Escape},
      // 8. Ctrl+letter, also by the letter at the key's place.
      {"Ctrl+A", Plain, character('a', Ctrl), {oneCodeKey(1)}},
      {"Ctrl+Shift+Z", Plain, character('Z', CtrlShift), {oneCodeKey(26)}},
      {"Ctrl+ф at the A key", Plain, cyrillicEf, {oneCodeKey(1)}},
      {"Ctrl+AltGr+a types its text", Plain, character('a', 'a', CtrlAltGraph, "a"), {oneCodeKey('a')}},
      // 9. Keys that yield no character.
      {"Left", Plain, named(NamedKey::Left), {Extended}, Left},
      {"keypad Right", Plain, named(NamedKey::Right, None, true), {Extended}, Right},
      {"Alt+Left", Plain, named(NamedKey::Left, Alt), {Extended}, Left},
      {"Home", Plain, named(NamedKey::Home), {Extended}},
      {"Delete with its text", Plain, withText(named(NamedKey::Delete), "\x7f"), {Extended}},
      {"a lone control character", Plain, character(0, 0, None, "\x7f"), {}},
      {"keypad Begin", Plain, named(NamedKey::Begin, None, true), {Extended}},
      {"F12 with Ctrl", Plain, named(NamedKey::F12, Ctrl), {Extended}},
      {"a terminal's other key", Terminal, named(NamedKey::NoCharacter), {Extended}},
      {"a key of no use", Plain, KeyStroke{}, {}},
      // 10. Text.
      {"a letter", Plain, character('g'), {oneCodeKey('g')}},
      {"Space", Plain, character(' '), {oneCodeKey(' ')}, Space},
      {"y", Plain, character('y'), {oneCodeKey('y')}, Yes},
      {"N", Plain, character('N', Shift), {oneCodeKey('N')}, No},
      {"AltGr+n is still No", Plain, character(U'”', 'n', AltGraph, "\xE2\x80\x9D"), {}, No},
      {"Ctrl+1 types its text", Window, character('1', Ctrl), {oneCodeKey('1')}},
      {"é", Plain, character(U'é', U'é', None, "\xC3\xA9"), {oneCodeKey(130)}},
      {"€ has no code", Plain, character(U'€', U'€', None, "\xE2\x82\xAC"), {}},
      {"a control character of the text", Window, character('[', '[', Ctrl, "\x1b"), {}},
      {"a control character of a terminal", Terminal, character(0x1c, 0x1c, None, "\x1c"), {oneCodeKey(28)}},
      {"a control code's glyph", Window, character(U'♪', U'♪', None, "\xE2\x99\xAA"), {oneCodeKey(13)}},
      {"a control code's glyph in a terminal", Terminal, character(U'♪', U'♪', None, "\xE2\x99\xAA"), {}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyOutcome outcome = outcomeOfKey(c.stroke, c.face);
    const std::vector<Key> keys(outcome.typed().begin(), outcome.typed().end());
    EXPECT_EQ(keys, c.keys) << describe(keys);
    EXPECT_EQ(outcome.reportKey, c.reportKey);
    EXPECT_EQ(outcome.stopRequested, c.stops);
    EXPECT_EQ(outcome.suspendRequested, c.suspends);
    EXPECT_EQ(outcome.command, c.command);
  }
}

// What a platform that would act on a key too (a browser) is told: every
// key the face acts on is taken, also a character it cannot show; a kept key
// and a key of no use are left to the platform.
TEST(KeyRule, TakenAreTheKeysTheFaceActsOn) {
  const struct {
    const char* name;
    KeyStroke stroke;
    bool taken;
  } cases[] = {
      {"a character", character('7'), true},
      {"a character without a code", character(U'€', U'€', None, "\xE2\x82\xAC"), true},
      {"Ctrl+Break", named(NamedKey::Pause, Ctrl), true},
      {"an extended key", named(NamedKey::Up), true},
      {"Ctrl+Space, a box's key", character(' ', ' ', Ctrl, ""), true},
      {"a kept key", character('t', Ctrl), false},
      {"Ctrl+[ without text", character('[', '[', Ctrl, ""), false},
      {"Pause alone", named(NamedKey::Pause), false},
      {"a key of no use", KeyStroke{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(outcomeOfKey(c.stroke, Keeping).taken, c.taken) << c.name;
}

TEST(KeyRule, AnInputMethodsLongCommitIsCutAtTheMostKeysOfOnePress) {
  const std::string text(MaximumKeysOfOnePress + 8, '7');
  const KeyOutcome outcome = outcomeOfKey(character(0, 0, None, text), Plain);
  EXPECT_EQ(std::vector<Key>(outcome.typed().begin(), outcome.typed().end()),
            std::vector<Key>(MaximumKeysOfOnePress, oneCodeKey('7')));
}

}  // namespace
