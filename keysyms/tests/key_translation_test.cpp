// SPDX-License-Identifier: MIT
#include "keysyms/key_translation.h"
#include "host/tests/modifier_sets.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace modifier_sets;

// Feeds key presses to translateKeyPress and single keysyms to keyNameOfSymbol, and compares what
// comes back with tables written out by hand. The first table checks a press's typed keys, its
// stop flag and its window command together. The next tests check the name of a keysym on its own,
// then the report key that the same kind of outcome carries. The last two send text with keysym 0,
// so that the text alone decides. No state passes between rows or tests, so a row can be added or
// moved freely.
constexpr Key Extended = extendedKey();

// Copies the keys out, so a caller may pass a temporary KeyOutcome: the vector outlives it.
// typed() is called twice, and the pair of iterators is a range only because both calls view the
// same outcome.
std::vector<Key> keysOf(const KeyOutcome& input) { return {input.typed().begin(), input.typed().end()}; }

// One press as the X server and the input method deliver it: the symbol it
// looked up, the key's own first-level symbol, the modifiers held and the
// text it typed.
struct PressCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  std::uint32_t symbol;
  // Differs from `symbol` where a modifier changes the level: Shift+Tab looks up XK_ISO_Left_Tab
  // over XK_Tab.
  std::uint32_t baseSymbol;
  KeyModifiers modifiers;
  // UTF-8, filled from a literal and so ending at its first null byte.
  std::string text;
  // Empty means that the press must enter no key, which is checked like any other list.
  std::vector<Key> expected;
  // A row that leaves this and `command` out still asserts that nothing stops and no command is
  // given. Rows are filled by position, so one with a command must write `false` here first.
  bool stops = false;
  WindowCommand command = WindowCommand::None;
};

class OnePress : public testing::TestWithParam<PressCase> {};

// The keysyms as the rule names them: what the rule decides is tested by
// host/tests/key_rule_test.cpp; these cases are the window's presses through
// both, as the X server delivers them.

TEST_P(OnePress, EntersTheseKeysInOrder) {
  const PressCase& c = GetParam();
  const KeyOutcome input = translateKeyPress(PressedKey{c.symbol, c.baseSymbol, c.modifiers, c.text});
  // EXPECT, not ASSERT: after wrong keys the stop flag and the command are still compared and
  // reported.
  EXPECT_EQ(keysOf(input), c.expected);
  EXPECT_EQ(input.stopRequested, c.stops);
  EXPECT_EQ(input.command, c.command);
}

// Neighbouring rows pin down which input wins. Escape and Ctrl+[ both bring the text 0x1B, but
// only Escape enters 27. Ctrl+C enters 3, while Ctrl+Shift+C brings the same text and copies
// instead. A plus with Shift is typed; with Ctrl held too it scales and types nothing. Text beyond
// ASCII is entered by code page: é as 130, ü as 129, € not at all. Extended keys share one
// expected value, so F1 and Left look alike here.
INSTANTIATE_TEST_SUITE_P(
    Keys, OnePress,
    testing::Values(
        PressCase{"Letter", XK_g, XK_g, None, "g", {oneCodeKey('g')}},
        PressCase{"ShiftedLetter", XK_G, XK_g, Shift, "G", {oneCodeKey('G')}},
        PressCase{"Enter", XK_Return, XK_Return, None, "\r", {oneCodeKey(13)}},
        PressCase{"KeypadEnter", XK_KP_Enter, XK_KP_Enter, NumLock, "\r", {oneCodeKey(13)}},
        PressCase{"Backspace", XK_BackSpace, XK_BackSpace, None, "\b", {oneCodeKey(8)}},
        PressCase{"Tab", XK_Tab, XK_Tab, None, "\t", {oneCodeKey(9)}},
        PressCase{"ShiftTab", XK_ISO_Left_Tab, XK_Tab, Shift, "", {Extended}},
        PressCase{"ShiftTabOfALayoutWithoutLeftTab", XK_Tab, XK_Tab, Shift, "\t", {Extended}},
        PressCase{"Escape", XK_Escape, XK_Escape, None, "\x1b", {oneCodeKey(27)}},
        PressCase{"CtrlA", XK_a, XK_a, Ctrl, "\x01", {oneCodeKey(1)}},
        PressCase{"CtrlShiftZ", XK_Z, XK_z, CtrlShift, "\x1a", {oneCodeKey(26)}},
        PressCase{"CtrlMIsEnter", XK_m, XK_m, Ctrl, "\r", {oneCodeKey(13)}},
        PressCase{"CtrlCStaysAControlCode", XK_c, XK_c, Ctrl, "\x03", {oneCodeKey(3)}},
        PressCase{"AltLetterIsOneExtendedKey", XK_x, XK_x, Alt, "x", {Extended}},
        PressCase{"AltGrIsNoAlt", XK_at, XK_q, None, "@", {oneCodeKey('@')}},
        PressCase{"CtrlDigitTypesTheDigit", XK_1, XK_1, Ctrl, "1", {oneCodeKey('1')}},
        PressCase{"ControlTextOfNoControlKeyTypesNothing", XK_bracketleft, XK_bracketleft, Ctrl, "\x1b", {}},
        PressCase{"Arrow", XK_Left, XK_Left, None, "", {Extended}},
        PressCase{"Home", XK_Home, XK_Home, None, "", {Extended}},
        PressCase{"Delete", XK_Delete, XK_Delete, None, "\x7f", {Extended}},
        PressCase{"PageDown", XK_Page_Down, XK_Page_Down, None, "", {Extended}},
        PressCase{"F1", XK_F1, XK_F1, None, "", {Extended}},
        PressCase{"F4WithoutAlt", XK_F4, XK_F4, None, "", {Extended}},
        PressCase{"F12WithCtrl", XK_F12, XK_F12, Ctrl, "", {Extended}},
        PressCase{"F13IsNoKeyOfTheCalendar", XK_F13, XK_F13, None, "", {}},
        PressCase{"KeypadCursorKey", XK_KP_Home, XK_KP_Home, None, "", {Extended}},
        PressCase{"KeypadDigitWithNumLock", XK_KP_7, XK_KP_Home, NumLock, "7", {oneCodeKey('7')}},
        PressCase{"ModifierAlone", XK_Shift_L, XK_Shift_L, None, "", {}},
        PressCase{"PauseAlone", XK_Pause, XK_Pause, None, "", {}}, PressCase{"AltF4", XK_F4, XK_F4, Alt, "", {}, true},
        PressCase{"CtrlBreak", XK_Break, XK_Pause, Ctrl, "", {}, true},
        PressCase{"CtrlPause", XK_Pause, XK_Pause, Ctrl, "", {}, true},
        PressCase{"CtrlInsertCopies", XK_Insert, XK_Insert, Ctrl, "", {}, false, WindowCommand::Copy},
        PressCase{"CtrlShiftCCopies", XK_C, XK_c, CtrlShift, "\x03", {}, false, WindowCommand::Copy},
        PressCase{"ShiftInsertPastes", XK_Insert, XK_Insert, Shift, "", {}, false, WindowCommand::Paste},
        PressCase{"CtrlShiftVPastes", XK_V, XK_v, CtrlShift, "\x16", {}, false, WindowCommand::Paste},
        PressCase{"CtrlShiftInsertIsAnExtendedKey", XK_Insert, XK_Insert, CtrlShift, "", {Extended}},
        PressCase{"CtrlPlusTypesNoPlus", XK_plus, XK_equal, CtrlShift, "+", {}, false, WindowCommand::ScaleUp},
        PressCase{"CtrlEquals", XK_equal, XK_equal, Ctrl, "=", {}, false, WindowCommand::ScaleUp},
        PressCase{"CtrlKeypadPlus", XK_KP_Add, XK_KP_Add, Ctrl, "+", {}, false, WindowCommand::ScaleUp},
        PressCase{"CtrlKeypadMinus", XK_KP_Subtract, XK_KP_Subtract, Ctrl, "-", {}, false, WindowCommand::ScaleDown},
        PressCase{"CtrlZero", XK_0, XK_0, Ctrl, "0", {}, false, WindowCommand::StartingScale},
        PressCase{"CtrlKeypadZero", XK_KP_Insert, XK_KP_Insert, Ctrl, "", {}, false, WindowCommand::StartingScale},
        PressCase{"PlusAlone", XK_plus, XK_equal, Shift, "+", {oneCodeKey('+')}},
        PressCase{"AltEnter", XK_Return, XK_Return, Alt, "\r", {}, false, WindowCommand::ToggleFullscreen},
        PressCase{"AccentedLetter", XK_eacute, XK_eacute, None, "\xC3\xA9", {oneCodeKey(130)}},
        PressCase{"ComposedByTheInputMethod", 0, 0, None, "\xC3\xBC", {oneCodeKey(129)}},
        PressCase{"CharacterOutsideTheCodePage", XK_EuroSign, XK_e, None, "\xE2\x82\xAC", {}}),
    [](const testing::TestParamInfo<PressCase>& testCase) { return std::string(testCase.param.name); });

TEST(WindowKeyNames, EachKeysymTheRuleKnows) {
  struct Case {
    std::uint32_t symbol;
    // Members left out keep their defaults, so `{}` expects a keysym without any name.
    KeyName expected;
  };
  // The character is not yet a code page code: é is 0xE9 here, though typing it enters 130. A
  // keypad key that types has NamedKey::None, its character and the keypad mark.
  const Case cases[] = {
      {XK_Return, {NamedKey::Enter}},
      {XK_KP_Enter, {NamedKey::Enter, 0, true}},
      {XK_ISO_Left_Tab, {NamedKey::BackTab}},
      {XK_KP_Left, {NamedKey::Left, 0, true}},
      {XK_KP_Insert, {NamedKey::Insert, 0, true}},
      {XK_KP_Begin, {NamedKey::Begin, 0, true}},
      {XK_Break, {NamedKey::Pause}},
      {XK_F1, {NamedKey::F1}},
      {XK_F12, {NamedKey::F12}},
      {XK_F13, {}},
      {XK_KP_Add, {NamedKey::None, '+', true}},
      {XK_KP_0, {NamedKey::None, '0', true}},
      {XK_C, {NamedKey::None, 'C'}},
      {XK_space, {NamedKey::None, ' '}},
      {XK_eacute, {NamedKey::None, 0xE9}},
      {XK_EuroSign, {}},
      {XK_Shift_L, {}},
  };
  for (const Case& c : cases) {
    const KeyName name = keyNameOfSymbol(c.symbol);
    // In hexadecimal, as X11's headers list keysyms. Each member has its own check, so a failure
    // shows which one differs.
    EXPECT_EQ(name.named, c.expected.named) << std::hex << c.symbol;
    EXPECT_EQ(name.character, c.expected.character) << std::hex << c.symbol;
    EXPECT_EQ(name.keypad, c.expected.keypad) << std::hex << c.symbol;
  }
}

// The keys a report box answers to, as the box's window takes them: looked
// up without the input method, so without text.
TEST(WindowKeyNames, ReportBoxKeys) {
  // The text stays empty, so the letters y and n have to be recognised by keysym rather than by
  // what they typed.
  const auto key = [](std::uint32_t symbol, std::uint32_t baseSymbol, KeyModifiers modifiers = {}) {
    return translateKeyPress(PressedKey{symbol, baseSymbol, modifiers, {}});
  };
  struct Case {
    const char* name;
    // Worked out while the table is built; the loop below only compares.
    KeyOutcome outcome;
    ReportKey expected;
  };
  // Alt+Enter is ToggleFullscreen in the table of presses and still Enter here: one outcome
  // carries both answers. Ctrl+N and Alt+Y show that a letter held with Ctrl or Alt does not
  // answer the box.
  const Case cases[] = {
      {"Enter", key(XK_Return, XK_Return), ReportKey::Enter},
      {"keypad Enter", key(XK_KP_Enter, XK_KP_Enter), ReportKey::Enter},
      {"Alt+Enter, the window's command", key(XK_Return, XK_Return, Alt), ReportKey::Enter},
      {"Space", key(XK_space, XK_space), ReportKey::Space},
      {"Escape", key(XK_Escape, XK_Escape), ReportKey::Escape},
      {"Tab", key(XK_Tab, XK_Tab), ReportKey::Tab},
      {"Shift+Tab", key(XK_ISO_Left_Tab, XK_Tab, Shift), ReportKey::BackTab},
      {"Shift with the Tab keysym", key(XK_Tab, XK_Tab, Shift), ReportKey::BackTab},
      {"Left", key(XK_Left, XK_Left), ReportKey::Left},
      {"keypad Right", key(XK_KP_Right, XK_KP_Right), ReportKey::Right},
      {"y", key(XK_y, XK_y), ReportKey::Yes},
      {"Y", key(XK_Y, XK_y, Shift), ReportKey::Yes},
      {"n", key(XK_n, XK_n), ReportKey::No},
      {"N with CapsLock", key(XK_N, XK_n), ReportKey::No},
      {"Ctrl+N", key(XK_n, XK_n, Ctrl), ReportKey::Other},
      {"Alt+Y", key(XK_y, XK_y, Alt), ReportKey::Other},
      {"a", key(XK_a, XK_a), ReportKey::Other},
      {"F1", key(XK_F1, XK_F1), ReportKey::Other},
  };
  // The rows share this one line, so the name tells which of them failed.
  for (const Case& c : cases) EXPECT_EQ(c.outcome.reportKey, c.expected) << c.name;
  EXPECT_TRUE(key(XK_F4, XK_F4, Alt).stopRequested) << "Alt+F4 in the box stops";
}

TEST(TypedText, EachCharacterBecomesItsCodePageCodeInOrder) {
  // é ½ € ☺ Ç ░ ⌂, a stray continuation byte, and a NBSP: the glyphs of codes
  // 1 and 127 are characters of text when typed.
  const std::vector<Key> keys = keysOf(translateKeyPress(
      PressedKey{0, 0, None, "\xC3\xA9\xC2\xBD\xE2\x82\xAC\xE2\x98\xBA\xC3\x87\xE2\x96\x91\xE2\x8C\x82\x80\xC2\xA0"}));
  // Seven codes from nine pieces of input: € and the stray byte 0x80 give no key, and the
  // characters after each of them still arrive.
  const std::vector<Key> expected = {oneCodeKey(130), oneCodeKey(171), oneCodeKey(1),  oneCodeKey(128),
                                     oneCodeKey(176), oneCodeKey(127), oneCodeKey(255)};
  EXPECT_EQ(keys, expected);
}

TEST(TypedText, AnInputMethodsLongCommitIsCutAtTheMostKeysOfOnePress) {
  // Eight characters over the limit, each one byte and one key, so the expected count is exactly
  // MaximumKeysOfOnePress: the start is kept and the rest dropped, not the whole commit refused.
  const std::string text(MaximumKeysOfOnePress + 8, '7');
  EXPECT_EQ(keysOf(translateKeyPress(PressedKey{0, 0, None, text})),
            std::vector<Key>(MaximumKeysOfOnePress, oneCodeKey('7')));
}

}  // namespace
