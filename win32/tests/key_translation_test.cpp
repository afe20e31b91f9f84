// SPDX-License-Identifier: MIT
#include "win32/key_translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/virtual_keys.h"

namespace {

constexpr Key Extended = extendedKey();

std::vector<Key> keysOf(const KeyOutcome& outcome) { return {outcome.typed().begin(), outcome.typed().end()}; }

// One press as Windows delivers it: the virtual key and its extended flag,
// the key's unshifted character as the layout maps it, the modifiers held,
// and the characters TranslateMessage made of it.
struct PressCase {
  const char* name;
  std::uint32_t virtualKey;
  bool extended;
  std::uint32_t cap;
  VirtualKeyPress held;  // the modifiers; its key, cap and text are this case's
  std::string text;
  std::vector<Key> expected;
  bool stops = false;
  WindowCommand command = WindowCommand::None;
};

constexpr VirtualKeyPress None{};
constexpr VirtualKeyPress Shift{.shift = true};
constexpr VirtualKeyPress Ctrl{.ctrl = true, .leftCtrl = true};
constexpr VirtualKeyPress CtrlShift{.shift = true, .ctrl = true, .leftCtrl = true};
constexpr VirtualKeyPress Alt{.alt = true};
constexpr VirtualKeyPress AltGr{.ctrl = true, .leftCtrl = true, .alt = true, .rightAlt = true};
constexpr VirtualKeyPress NumLock{.numLock = true};

class OnePress : public testing::TestWithParam<PressCase> {};

// The virtual keys as the rule names them; what the rule decides is tested
// by host/tests/key_rule_test.cpp. These are the window's presses through
// both, as Windows delivers them.
TEST_P(OnePress, DoesWhatTheRuleSays) {
  const PressCase& c = GetParam();
  VirtualKeyPress press = c.held;
  press.virtualKey = c.virtualKey;
  press.extended = c.extended;
  press.capCharacter = c.cap;
  press.text = c.text;
  const KeyOutcome outcome = translateKeyPress(press);
  EXPECT_EQ(keysOf(outcome), c.expected);
  EXPECT_EQ(outcome.stopRequested, c.stops);
  EXPECT_EQ(outcome.command, c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OnePress,
    testing::Values(PressCase{"Letter", 'G', false, 'G', None, "g", {oneCodeKey('g')}},
                    PressCase{"ShiftedLetter", 'G', false, 'G', Shift, "G", {oneCodeKey('G')}},
                    PressCase{"Digit", '7', false, '7', None, "7", {oneCodeKey('7')}},
                    PressCase{"Enter", vk::Return, false, '\r', None, "\r", {oneCodeKey(13)}},
                    PressCase{"KeypadEnter", vk::Return, true, '\r', None, "\r", {oneCodeKey(13)}},
                    PressCase{"Backspace", vk::Back, false, '\b', None, "\b", {oneCodeKey(8)}},
                    PressCase{"Tab", vk::Tab, false, '\t', None, "\t", {oneCodeKey(9)}},
                    PressCase{"ShiftTab", vk::Tab, false, '\t', Shift, "\t", {Extended}},
                    PressCase{"Escape", vk::Escape, false, 0x1B, None, "\x1b", {oneCodeKey(27)}},
                    PressCase{"Space", vk::Space, false, ' ', None, " ", {oneCodeKey(' ')}},
                    PressCase{"CtrlA", 'A', false, 'A', Ctrl, "\x01", {oneCodeKey(1)}},
                    PressCase{"CtrlMIsEnter", 'M', false, 'M', Ctrl, "\r", {oneCodeKey(13)}},
                    PressCase{"AltLetterIsOneExtendedKey", 'X', false, 'X', Alt, "x", {Extended}},
                    // AltGr+Q types @ on a German layout: Windows holds the left Ctrl
                    // and the right Alt for it.
                    PressCase{"AltGrTypesItsCharacter", 'Q', false, 'Q', AltGr, "@", {oneCodeKey('@')}},
                    PressCase{"CtrlAltLetterTypingNothingIsAltLetter", 'Q', false, 'Q', AltGr, "", {Extended}},
                    PressCase{"CursorBlockArrow", vk::Left, true, 0, None, "", {Extended}},
                    PressCase{"KeypadArrowWithoutNumLock", vk::Right, false, 0, None, "", {Extended}},
                    PressCase{"Delete", vk::Delete, true, 0, None, "", {Extended}},
                    PressCase{"KeypadFiveWithoutNumLock", vk::Clear, false, 0, None, "", {Extended}},
                    PressCase{"KeypadDigitWithNumLock", vk::Numpad0 + 7, false, 0, NumLock, "7", {oneCodeKey('7')}},
                    PressCase{"F1", vk::F1, false, 0, None, "", {Extended}},
                    PressCase{"F12WithCtrl", vk::F12, false, 0, Ctrl, "", {Extended}},
                    PressCase{"F4WithoutAlt", vk::F1 + 3, false, 0, None, "", {Extended}},
                    PressCase{"AltF4Stops", vk::F1 + 3, false, 0, Alt, "", {}, true},
                    PressCase{"CtrlBreakStops", vk::Cancel, true, 0, Ctrl, "", {}, true},
                    PressCase{"PauseAloneDoesNothing", vk::Pause, false, 0, None, "", {}},
                    PressCase{"ShiftKeyAloneDoesNothing", vk::Shift, false, 0, Shift, "", {}},
                    PressCase{"EuroTypesNothingTheScreenCannotShow", 'E', false, 'E', AltGr, "\xe2\x82\xac", {}},
                    PressCase{"LatinOneLetterTypesItsCode", 0xDE, false, 0xE4, None, "\xc3\xa4", {oneCodeKey(0x84)}},
                    // An input method's character comes without a key of its own.
                    PressCase{"CharacterWithoutAKey", 0, false, 0, None, "\xc3\xa9", {oneCodeKey(0x82)}},
                    PressCase{"CtrlY", 'Y', false, 'Y', Ctrl, "\x19", {oneCodeKey(25)}}),
    [](const testing::TestParamInfo<PressCase>& pressed) { return std::string(pressed.param.name); });

// The window's own commands, by the key's cap whatever Shift makes of it.
INSTANTIATE_TEST_SUITE_P(
    Commands, OnePress,
    testing::Values(
        PressCase{"CtrlInsertCopies", vk::Insert, true, 0, Ctrl, "", {}, false, WindowCommand::Copy},
        PressCase{"CtrlShiftCCopies", 'C', false, 'C', CtrlShift, "\x03", {}, false, WindowCommand::Copy},
        PressCase{"ShiftInsertPastes", vk::Insert, true, 0, Shift, "", {}, false, WindowCommand::Paste},
        PressCase{"CtrlShiftVPastes", 'V', false, 'V', CtrlShift, "\x16", {}, false, WindowCommand::Paste},
        PressCase{"KeypadInsertIsNoPaste", vk::Insert, false, 0, Shift, "", {Extended}},
        // VK_OEM_PLUS, the key with = and + on a US layout.
        PressCase{"CtrlPlusOfAUsLayout", 0xBB, false, '=', Ctrl, "", {}, false, WindowCommand::ScaleUp},
        PressCase{"CtrlKeypadPlus", vk::Add, false, '+', Ctrl, "", {}, false, WindowCommand::ScaleUp},
        PressCase{"CtrlMinus", 0xBD, false, '-', Ctrl, "\x1f", {}, false, WindowCommand::ScaleDown},
        PressCase{"CtrlKeypadMinus", vk::Subtract, false, '-', Ctrl, "", {}, false, WindowCommand::ScaleDown},
        PressCase{"CtrlZero", '0', false, '0', Ctrl, "", {}, false, WindowCommand::StartingScale},
        PressCase{"CtrlKeypadZeroWithNumLock",
                  vk::Numpad0,
                  false,
                  0,
                  VirtualKeyPress{.ctrl = true, .numLock = true},
                  "",
                  {},
                  false,
                  WindowCommand::StartingScale},
        PressCase{
            "CtrlKeypadZeroWithoutNumLock", vk::Insert, false, 0, Ctrl, "", {}, false, WindowCommand::StartingScale},
        PressCase{"AltEnterTogglesFullscreen",
                  vk::Return,
                  false,
                  '\r',
                  Alt,
                  "\r",
                  {},
                  false,
                  WindowCommand::ToggleFullscreen}),
    [](const testing::TestParamInfo<PressCase>& pressed) { return std::string(pressed.param.name); });

// The keys a report box answers to, as Windows delivers them: Y and N by
// their caps whatever Shift makes of them, never with Ctrl or Alt.
TEST(ReportKeys, ThePressesThatAnswerABox) {
  struct Case {
    const char* name;
    std::uint32_t virtualKey;
    bool extended;
    std::uint32_t cap;
    VirtualKeyPress held;
    std::string text;
    ReportKey expected;
  };
  const std::vector<Case> cases{
      {"Enter", vk::Return, false, '\r', None, "\r", ReportKey::Enter},
      {"KeypadEnter", vk::Return, true, '\r', None, "\r", ReportKey::Enter},
      {"Space", vk::Space, false, ' ', None, " ", ReportKey::Space},
      {"Escape", vk::Escape, false, 0x1B, None, "\x1b", ReportKey::Escape},
      {"Tab", vk::Tab, false, '\t', None, "\t", ReportKey::Tab},
      {"ShiftTab", vk::Tab, false, '\t', Shift, "\t", ReportKey::BackTab},
      {"Left", vk::Left, true, 0, None, "", ReportKey::Left},
      {"KeypadRightWithoutNumLock", vk::Right, false, 0, None, "", ReportKey::Right},
      {"ShiftY", 'Y', false, 'Y', Shift, "Y", ReportKey::Yes},
      {"N", 'N', false, 'N', None, "n", ReportKey::No},
      {"CtrlY", 'Y', false, 'Y', Ctrl, "\x19", ReportKey::Other},
      {"AltN", 'N', false, 'N', Alt, "n", ReportKey::Other},
      {"X", 'X', false, 'X', None, "x", ReportKey::Other},
  };
  for (const Case& c : cases) {
    VirtualKeyPress press = c.held;
    press.virtualKey = c.virtualKey;
    press.extended = c.extended;
    press.capCharacter = c.cap;
    press.text = c.text;
    EXPECT_EQ(translateKeyPress(press).reportKey, c.expected) << c.name;
  }
}

// A key of another script's layout (Cyrillic ф at the place of A): Ctrl
// and Alt take the Latin letter of its place, as Windows names the key.
TEST(KeyStroke, KeyOfAnotherScriptHasTheLetterOfItsPlace) {
  const VirtualKeyPress press{.virtualKey = 'A', .capCharacter = 0x444, .ctrl = true, .leftCtrl = true, .text = "\x01"};
  const KeyStroke stroke = keyStrokeOf(press);
  EXPECT_EQ(stroke.cap.character, U'\x444');
  EXPECT_EQ(stroke.placeLetter, 'a');
  EXPECT_EQ(keysOf(translateKeyPress(press)), std::vector<Key>{oneCodeKey(1)});
}

// A dead key's cap comes with the top bit set: the key is its character.
TEST(KeyStroke, DeadKeyIsItsOwnCharacter) {
  const KeyStroke stroke = keyStrokeOf(VirtualKeyPress{.virtualKey = 0xDE, .capCharacter = 0x80000000u | '^'});
  EXPECT_EQ(stroke.cap.character, U'^');
  EXPECT_EQ(stroke.key.named, NamedKey::None);
}

}  // namespace
