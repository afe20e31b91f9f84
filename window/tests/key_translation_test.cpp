// SPDX-License-Identifier: MIT
#include "window/key_translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds made-up SDL key presses and typed text to a KeyTranslator and compares the keys, stop
// requests and window commands that come out. Two tables drive most of it: in the first the
// translator has only the modifiers inside the SDL event, in the second it is first told what was
// held. Where a press, its report and its text belong together, they go in as report, press, text,
// to one translator, because it carries state from one call to the next. The single tests after
// the tables follow that state over several events.
SDL_Keysym press(SDL_Keycode symbol, Uint16 modifiers = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Keysym key{};
  key.sym = symbol;
  key.mod = modifiers;
  key.scancode = scancode;
  return key;
}

// Arrows, function keys, Shift+Tab and Alt letters are all expected as this one value, so the
// tables check that a key is extended but not which key it was.
constexpr Key Extended = extendedKey();

// Copies the keys into a vector, to compare them with an expected list; the input is often a
// temporary that ends with the statement.
std::vector<Key> keysOf(const KeyboardInput& input) { return {input.typed().begin(), input.typed().end()}; }

// One key press as the window system delivers it: the press, then the text
// it typed, if any.
struct PressCase {
  // Becomes the last part of the test's name, where gtest wants it unique in the table and made of
  // letters, digits and underscores only.
  const char* name;
  SDL_Keysym key;
  // UTF-8 bytes. An empty string means that no text is sent at all, not that an empty text is
  // sent.
  std::string text;
  // The keys of the press followed by those of its text, in one list: a row does not say which of
  // the two calls gave a key.
  std::vector<Key> expected;
  // Checked on the press alone; its text must not ask for a stop in any row.
  bool stops = false;
  WindowCommand command = WindowCommand::None;
};

class KeyPress : public testing::TestWithParam<PressCase> {};

TEST_P(KeyPress, EntersTheseKeysInOrder) {
  const PressCase& c = GetParam();
  KeyTranslator translator;
  KeyboardInput fromPress = translator.keyPressed(c.key);
  std::vector<Key> keys = keysOf(fromPress);
  if (!c.text.empty()) {
    // The text must go to the translator that saw the press, since the press decides what becomes
    // of it. CtrlA gives code 1 and its "a" must add nothing, while Letter must give one g for
    // press and text together.
    const KeyboardInput fromText = translator.textTyped(c.text);
    keys.insert(keys.end(), fromText.typed().begin(), fromText.typed().end());
    EXPECT_FALSE(fromText.stopRequested);
  }
  EXPECT_EQ(keys, c.expected);
  EXPECT_EQ(fromPress.stopRequested, c.stops);
  EXPECT_EQ(fromPress.command, c.command);
}

// Ctrl with a letter gives the letter's place in the alphabet: A 1, C 3, Z 26. Some modifiers
// change what a key means altogether: Insert copies with Ctrl, pastes with Shift and is an
// extended key with both. Right Alt lets a character through, yet still stops with F4. A press
// that is a command leaves the key list empty even when text follows, as "=" does in CtrlEquals.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPress,
    testing::Values(
        PressCase{"Letter", press(SDLK_g), "g", {oneCodeKey('g')}},
        PressCase{"ShiftedLetter", press(SDLK_g, KMOD_LSHIFT), "G", {oneCodeKey('G')}},
        PressCase{"Enter", press(SDLK_RETURN), "\r", {oneCodeKey(13)}},
        PressCase{"KeypadEnter", press(SDLK_KP_ENTER), "", {oneCodeKey(13)}},
        PressCase{"Backspace", press(SDLK_BACKSPACE), "\b", {oneCodeKey(8)}},
        PressCase{"Tab", press(SDLK_TAB), "\t", {oneCodeKey(9)}},
        PressCase{"ShiftTab", press(SDLK_TAB, KMOD_LSHIFT), "", {Extended}},
        PressCase{"Escape", press(SDLK_ESCAPE), "", {oneCodeKey(27)}},
        PressCase{"CtrlA", press(SDLK_a, KMOD_LCTRL), "a", {oneCodeKey(1)}},
        PressCase{"CtrlShiftZ", press(SDLK_z, KMOD_RCTRL | KMOD_LSHIFT), "", {oneCodeKey(26)}},
        PressCase{"AltLetterIsOneExtendedKey", press(SDLK_x, KMOD_LALT), "x", {Extended}},
        PressCase{"AltGrTypesItsCharacter", press(SDLK_q, KMOD_RALT), "@", {oneCodeKey('@')}},
        PressCase{"Arrow", press(SDLK_LEFT), "", {Extended}}, PressCase{"Home", press(SDLK_HOME), "", {Extended}},
        PressCase{"Delete", press(SDLK_DELETE), "", {Extended}},
        PressCase{"PageDown", press(SDLK_PAGEDOWN), "", {Extended}}, PressCase{"F1", press(SDLK_F1), "", {Extended}},
        PressCase{"F4WithoutAlt", press(SDLK_F4), "", {Extended}},
        PressCase{"F12", press(SDLK_F12, KMOD_LCTRL), "", {Extended}},
        PressCase{"KeypadCursorKey", press(SDLK_KP_7), "", {Extended}},
        PressCase{"KeypadDigitWithNumLock", press(SDLK_KP_7, KMOD_NUM), "7", {oneCodeKey('7')}},
        PressCase{"ModifierAlone", press(SDLK_LSHIFT, KMOD_LSHIFT), "", {}},
        PressCase{"PauseAlone", press(SDLK_PAUSE, KMOD_NONE, SDL_SCANCODE_PAUSE), "", {}},
        PressCase{"AltF4", press(SDLK_F4, KMOD_LALT), "", {}, true},
        PressCase{"RightAltF4", press(SDLK_F4, KMOD_RALT), "", {}, true},
        PressCase{"CtrlBreak", press(SDLK_PAUSE, KMOD_LCTRL, SDL_SCANCODE_PAUSE), "", {}, true},
        PressCase{"CtrlInsertCopies", press(SDLK_INSERT, KMOD_LCTRL), "", {}, false, WindowCommand::Copy},
        PressCase{"CtrlShiftCCopies", press(SDLK_c, KMOD_RCTRL | KMOD_LSHIFT), "", {}, false, WindowCommand::Copy},
        PressCase{"ShiftInsertPastes", press(SDLK_INSERT, KMOD_LSHIFT), "", {}, false, WindowCommand::Paste},
        PressCase{"CtrlShiftVPastes", press(SDLK_v, KMOD_LCTRL | KMOD_LSHIFT), "", {}, false, WindowCommand::Paste},
        PressCase{"CtrlShiftInsertIsAnExtendedKey", press(SDLK_INSERT, KMOD_LCTRL | KMOD_LSHIFT), "", {Extended}},
        PressCase{"CtrlCStaysAControlCode", press(SDLK_c, KMOD_LCTRL), "", {oneCodeKey(3)}},
        PressCase{
            "CtrlPlusTypesNoPlus", press(SDLK_PLUS, KMOD_LCTRL | KMOD_LSHIFT), "+", {}, false, WindowCommand::ScaleUp},
        PressCase{"CtrlEquals", press(SDLK_EQUALS, KMOD_LCTRL), "=", {}, false, WindowCommand::ScaleUp},
        PressCase{"CtrlKeypadMinus", press(SDLK_KP_MINUS, KMOD_LCTRL), "-", {}, false, WindowCommand::ScaleDown},
        PressCase{"CtrlZero", press(SDLK_0, KMOD_RCTRL), "0", {}, false, WindowCommand::StartingScale},
        PressCase{"PlusAlone", press(SDLK_PLUS, KMOD_LSHIFT), "+", {oneCodeKey('+')}},
        PressCase{"AltEnter", press(SDLK_RETURN, KMOD_LALT), "\r", {}, false, WindowCommand::ToggleFullscreen},
        PressCase{"AccentedLetter", press(SDLK_e), "\xC3\xA9", {oneCodeKey(130)}},
        PressCase{"CharacterOutsideTheCodePage", press(SDLK_e, KMOD_RALT), "\xE2\x82\xAC", {}}),
    [](const testing::TestParamInfo<PressCase>& testCase) { return std::string(testCase.param.name); });

// Where the window system reports the modifiers held at each press (X11),
// they decide, whatever SDL's own bookkeeping says: key storms make SDL lose
// releases and keep modifiers that nobody holds.
constexpr PressModifiers none{};
constexpr PressModifiers ctrl{.ctrl = true};
// A report has one flag for Alt and names no side. So AltLetterOfEitherAltKey expects an extended
// key for KMOD_RALT with this flag, where the first table, without a report, lets right Alt type
// its character.
constexpr PressModifiers alt{.alt = true};
constexpr PressModifiers shift{.shift = true};
constexpr PressModifiers numLock{.numLock = true};

struct ReportedCase {
  const char* name;
  SDL_Keysym key;           // with the modifiers SDL claims
  PressModifiers reported;  // what the window system says of the press
  std::string text;
  std::vector<Key> expected;
  bool stops = false;
  WindowCommand command = WindowCommand::None;
};

class ReportedPress : public testing::TestWithParam<ReportedCase> {};

TEST_P(ReportedPress, TheReportedModifiersDecide) {
  const ReportedCase& c = GetParam();
  KeyTranslator translator;
  // The report comes before the press it belongs to, and that press uses it up.
  translator.keyPressReported(c.reported);
  const KeyboardInput fromPress = translator.keyPressed(c.key);
  std::vector<Key> keys = keysOf(fromPress);
  if (!c.text.empty()) {
    const KeyboardInput fromText = translator.textTyped(c.text);
    keys.insert(keys.end(), fromText.typed().begin(), fromText.typed().end());
  }
  EXPECT_EQ(keys, c.expected);
  EXPECT_EQ(fromPress.stopRequested, c.stops);
}

// Most rows set SDL's modifiers against the report. The M key with KMOD_RCTRL is the letter m when
// nothing is reported held, and code 13 when Ctrl is, with the text "m" then dropped. It works the
// other way too: a Pause without any SDL modifier stops when the report holds Ctrl.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReportedPress,
    testing::Values(
        ReportedCase{"StaleCtrlBreakIsAPause", press(SDLK_PAUSE, KMOD_LCTRL, SDL_SCANCODE_PAUSE), none, "", {}},
        ReportedCase{"CtrlBreak", press(SDLK_PAUSE, KMOD_LCTRL, SDL_SCANCODE_PAUSE), ctrl, "", {}, true},
        ReportedCase{"CtrlBreakThatSdlMissed", press(SDLK_PAUSE, KMOD_NONE, SDL_SCANCODE_PAUSE), ctrl, "", {}, true},
        ReportedCase{"StaleCtrlMIsTheLetter", press(SDLK_m, KMOD_RCTRL), none, "m", {oneCodeKey('m')}},
        ReportedCase{"CtrlMIsEnter", press(SDLK_m, KMOD_RCTRL), ctrl, "m", {oneCodeKey(13)}},
        ReportedCase{"StaleAltF4IsF4", press(SDLK_F4, KMOD_LALT), none, "", {Extended}},
        ReportedCase{"AltF4", press(SDLK_F4, KMOD_LALT), alt, "", {}, true},
        ReportedCase{"StaleAltLetterTypesTheLetter", press(SDLK_x, KMOD_LALT), none, "x", {oneCodeKey('x')}},
        ReportedCase{"AltLetterOfEitherAltKey", press(SDLK_x, KMOD_RALT), alt, "x", {Extended}},
        ReportedCase{"AltGrIsNoAlt", press(SDLK_q, KMOD_RALT | KMOD_MODE), none, "@", {oneCodeKey('@')}},
        ReportedCase{"StaleShiftTabIsTab", press(SDLK_TAB, KMOD_LSHIFT), none, "", {oneCodeKey(9)}},
        ReportedCase{"ShiftTab", press(SDLK_TAB), shift, "", {Extended}},
        ReportedCase{"NumLockThatSdlMissedTypesTheDigit", press(SDLK_KP_7), numLock, "7", {oneCodeKey('7')}},
        ReportedCase{"StaleNumLockLeavesTheCursorKey", press(SDLK_KP_7, KMOD_NUM), none, "", {Extended}}),
    [](const testing::TestParamInfo<ReportedCase>& testCase) { return std::string(testCase.param.name); });

// A press that an input method took (a dead key, or the letter it accents)
// reaches SDL's events without a report of its own: it must not borrow the
// modifiers of an earlier press.
TEST(KeyTranslation, APressWithoutAReportOfItsOwnHasNothingHeld) {
  KeyTranslator translator;
  translator.keyPressReported(ctrl);
  EXPECT_TRUE(translator.keyPressed(press(SDLK_PAUSE, KMOD_LCTRL, SDL_SCANCODE_PAUSE)).stopRequested);
  // The same press again, without a report. Falling back on SDL's KMOD_LCTRL, or on the report
  // already used, would request a stop; with nothing held, Pause gives neither a stop nor a key.
  const KeyboardInput unreported = translator.keyPressed(press(SDLK_PAUSE, KMOD_LCTRL, SDL_SCANCODE_PAUSE));
  EXPECT_FALSE(unreported.stopRequested);
  EXPECT_TRUE(unreported.typed().empty());

  // Here text follows the report with no press between them. It is kept although Ctrl was
  // reported, and the press after it must not pick that Ctrl up.
  translator.keyPressReported(ctrl);
  EXPECT_EQ(keysOf(translator.textTyped("\xC3\xA9")), std::vector<Key>{oneCodeKey(130)});
  // As Ctrl+E this press would give code 5, counting from A as 1. No key here, and the text kept
  // on the next line, show that it was taken as a plain letter.
  EXPECT_TRUE(translator.keyPressed(press(SDLK_e, KMOD_LCTRL)).typed().empty());
  EXPECT_EQ(keysOf(translator.textTyped("\xC3\xA9")), std::vector<Key>{oneCodeKey(130)});
}

// With reports there are no release events: the report of the next press
// ends the press before it, so text of a key that SDL has no code for, which
// comes with a report and no press event, is kept.
TEST(KeyTranslation, AReportEndsThePressBeforeIt) {
  KeyTranslator translator;
  translator.keyPressReported(ctrl);
  EXPECT_EQ(keysOf(translator.keyPressed(press(SDLK_a, KMOD_LCTRL))), std::vector<Key>{oneCodeKey(1)});
  // Ctrl+A gave its key at the press, so text of its own would be dropped. This report ends that
  // without a call to keyReleased, and the é comes through as 130.
  translator.keyPressReported(none);
  EXPECT_EQ(keysOf(translator.textTyped("\xC3\xA9")), std::vector<Key>{oneCodeKey(130)});
}

// No event brings more keys than its text has bytes, and a full text is
// taken whole.
TEST(TypedText, TheLongestTextOfOneEventIsTakenWhole) {
  KeyTranslator translator;
  // Plain ASCII is the densest text, one key for each byte, so this gives MaximumKeysOfOneEvent -
  // 1 keys, the most that one text can bring.
  const std::string text(MaximumKeysOfOneEvent - 1, '7');  // the text ends with a zero byte
  EXPECT_EQ(keysOf(translator.textTyped(text)), std::vector<Key>(text.size(), oneCodeKey('7')));
}

// Alt+X gives its key at the press, so the "x" that follows as text would enter it twice. The y
// gives nothing at its press and its letter with the text: plain letters come from the text alone.
TEST(KeyTranslation, TextOfAnAltLetterIsDroppedButTheNextPressTypesAgain) {
  KeyTranslator translator;
  EXPECT_EQ(keysOf(translator.keyPressed(press(SDLK_x, KMOD_LALT))), std::vector<Key>{Extended});
  EXPECT_TRUE(translator.textTyped("x").typed().empty());
  EXPECT_TRUE(translator.keyPressed(press(SDLK_y)).typed().empty());
  EXPECT_EQ(keysOf(translator.textTyped("y")), std::vector<Key>{oneCodeKey('y')});
}

// A key that SDL has no code for, such as one a keyboard map adds for é,
// delivers its text with no press event at all.
TEST(KeyTranslation, TextWithoutAPressOfItsOwnIsKept) {
  KeyTranslator translator;
  // One translator takes all four presses in turn with no release between them, so each é arrives
  // while the last key still counts as held.
  for (const SDL_Keysym key : {press(SDLK_HOME), press(SDLK_RETURN), press(SDLK_F1), press(SDLK_ESCAPE)}) {
    translator.keyPressed(key);
    EXPECT_EQ(keysOf(translator.textTyped("\xC3\xA9")), std::vector<Key>{oneCodeKey(130)});
  }
  translator.keyPressed(press(SDLK_x, KMOD_LALT));
  // The release clears what Alt+X left behind, so that the next text counts as belonging to no
  // press.
  translator.keyReleased();
  EXPECT_EQ(keysOf(translator.textTyped("\xC3\xA9")), std::vector<Key>{oneCodeKey(130)});
}

TEST(TypedText, EachCharacterBecomesItsCodePageCodeInOrder) {
  KeyTranslator translator;
  // é ½ € ☺ Ç ░ ⌂, a stray continuation byte, and a NBSP
  const std::vector<Key> keys = keysOf(
      translator.textTyped("\xC3\xA9\xC2\xBD\xE2\x82\xAC\xE2\x98\xBA\xC3\x87\xE2\x96\x91\xE2\x8C\x82\x80\xC2\xA0"));
  // Seven keys from nine inputs: the euro sign has no code and the lone \x80 is malformed, and
  // both vanish without disturbing their neighbours. The smiley becomes 1 and the no-break space
  // 255, so codes outside the printable ASCII range count as typed characters too.
  const std::vector<Key> expected = {oneCodeKey(130), oneCodeKey(171), oneCodeKey(1),  oneCodeKey(128),
                                     oneCodeKey(176), oneCodeKey(127), oneCodeKey(255)};
  EXPECT_EQ(keys, expected);
}

}  // namespace
