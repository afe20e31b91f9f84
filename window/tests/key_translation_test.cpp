#include "window/key_translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SDL_Keysym press(SDL_Keycode symbol, Uint16 modifiers = KMOD_NONE,
                 SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Keysym key{};
  key.sym = symbol;
  key.mod = modifiers;
  key.scancode = scancode;
  return key;
}

constexpr Key extended = extendedKey();

// One key press as the window system delivers it: the press, then the text
// it typed, if any.
struct PressCase {
  const char* name;
  SDL_Keysym key;
  std::string text;
  std::vector<Key> expected;
  bool stops = false;
};

class KeyPress : public testing::TestWithParam<PressCase> {};

TEST_P(KeyPress, EntersTheseKeysInOrder) {
  const PressCase& c = GetParam();
  KeyTranslator translator;
  KeyboardInput fromPress = translator.keyPressed(c.key);
  std::vector<Key> keys = fromPress.keys;
  if (!c.text.empty()) {
    const KeyboardInput fromText = translator.textTyped(c.text);
    keys.insert(keys.end(), fromText.keys.begin(), fromText.keys.end());
    EXPECT_FALSE(fromText.stopRequested);
  }
  EXPECT_EQ(keys, c.expected);
  EXPECT_EQ(fromPress.stopRequested, c.stops);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPress,
    testing::Values(
        PressCase{"Letter", press(SDLK_g), "g", {oneCodeKey('g')}},
        PressCase{"ShiftedLetter", press(SDLK_g, KMOD_LSHIFT), "G", {oneCodeKey('G')}},
        PressCase{"Enter", press(SDLK_RETURN), "\r", {oneCodeKey(13)}},
        PressCase{"KeypadEnter", press(SDLK_KP_ENTER), "", {oneCodeKey(13)}},
        PressCase{"Backspace", press(SDLK_BACKSPACE), "\b", {oneCodeKey(8)}},
        PressCase{"Tab", press(SDLK_TAB), "\t", {oneCodeKey(9)}},
        PressCase{"ShiftTab", press(SDLK_TAB, KMOD_LSHIFT), "", {extended}},
        PressCase{"Escape", press(SDLK_ESCAPE), "", {oneCodeKey(27)}},
        PressCase{"CtrlA", press(SDLK_a, KMOD_LCTRL), "a", {oneCodeKey(1)}},
        PressCase{"CtrlShiftZ", press(SDLK_z, KMOD_RCTRL | KMOD_LSHIFT), "", {oneCodeKey(26)}},
        PressCase{"AltLetterIsOneExtendedKey", press(SDLK_x, KMOD_LALT), "x", {extended}},
        PressCase{"AltGrTypesItsCharacter", press(SDLK_q, KMOD_RALT), "@", {oneCodeKey('@')}},
        PressCase{"Arrow", press(SDLK_LEFT), "", {extended}},
        PressCase{"Home", press(SDLK_HOME), "", {extended}},
        PressCase{"Delete", press(SDLK_DELETE), "", {extended}},
        PressCase{"PageDown", press(SDLK_PAGEDOWN), "", {extended}},
        PressCase{"F1", press(SDLK_F1), "", {extended}},
        PressCase{"F4WithoutAlt", press(SDLK_F4), "", {extended}},
        PressCase{"F12", press(SDLK_F12, KMOD_LCTRL), "", {extended}},
        PressCase{"KeypadCursorKey", press(SDLK_KP_7), "", {extended}},
        PressCase{"KeypadDigitWithNumLock", press(SDLK_KP_7, KMOD_NUM), "7", {oneCodeKey('7')}},
        PressCase{"ModifierAlone", press(SDLK_LSHIFT, KMOD_LSHIFT), "", {}},
        PressCase{"PauseAlone", press(SDLK_PAUSE, KMOD_NONE, SDL_SCANCODE_PAUSE), "", {}},
        PressCase{"AltF4", press(SDLK_F4, KMOD_LALT), "", {}, true},
        PressCase{"RightAltF4", press(SDLK_F4, KMOD_RALT), "", {}, true},
        PressCase{"CtrlBreak", press(SDLK_PAUSE, KMOD_LCTRL, SDL_SCANCODE_PAUSE), "", {}, true},
        PressCase{"AccentedLetter", press(SDLK_e), "\xC3\xA9", {oneCodeKey(130)}},
        PressCase{"CharacterOutsideTheCodePage", press(SDLK_e, KMOD_RALT), "\xE2\x82\xAC", {}}),
    [](const testing::TestParamInfo<PressCase>& testCase) { return std::string(testCase.param.name); });

TEST(KeyTranslation, TextOfAnAltLetterIsDroppedButTheNextPressTypesAgain) {
  KeyTranslator translator;
  EXPECT_EQ(translator.keyPressed(press(SDLK_x, KMOD_LALT)).keys, std::vector<Key>{extended});
  EXPECT_TRUE(translator.textTyped("x").keys.empty());
  EXPECT_TRUE(translator.keyPressed(press(SDLK_y)).keys.empty());
  EXPECT_EQ(translator.textTyped("y").keys, std::vector<Key>{oneCodeKey('y')});
}

// A key that SDL has no code for, such as one a keyboard map adds for é,
// delivers its text with no press event at all.
TEST(KeyTranslation, TextWithoutAPressOfItsOwnIsKept) {
  KeyTranslator translator;
  for (const SDL_Keysym key : {press(SDLK_HOME), press(SDLK_RETURN), press(SDLK_F1), press(SDLK_ESCAPE)}) {
    translator.keyPressed(key);
    EXPECT_EQ(translator.textTyped("\xC3\xA9").keys, std::vector<Key>{oneCodeKey(130)});
  }
  translator.keyPressed(press(SDLK_x, KMOD_LALT));
  translator.keyReleased();
  EXPECT_EQ(translator.textTyped("\xC3\xA9").keys, std::vector<Key>{oneCodeKey(130)});
}

TEST(TypedText, EachCharacterBecomesItsCodePageCodeInOrder) {
  KeyTranslator translator;
  // é ½ € ☺ Ç ░ ⌂, a stray continuation byte, and a NBSP
  const std::vector<Key> keys = translator.textTyped(
      "\xC3\xA9\xC2\xBD\xE2\x82\xAC\xE2\x98\xBA\xC3\x87\xE2\x96\x91\xE2\x8C\x82\x80\xC2\xA0").keys;
  const std::vector<Key> expected = {oneCodeKey(130), oneCodeKey(171), oneCodeKey(1), oneCodeKey(128),
                                     oneCodeKey(176), oneCodeKey(127), oneCodeKey(255)};
  EXPECT_EQ(keys, expected);
}

}  // namespace
