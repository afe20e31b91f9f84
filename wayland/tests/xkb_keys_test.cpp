// SPDX-License-Identifier: MIT
#include "wayland/xkb_keys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <string>

namespace {

// The real modifiers' bits in a keymap that xkbcommon compiles from names,
// as a compositor reports them.
constexpr std::uint32_t ShiftBit = 1U << 0;
constexpr std::uint32_t ControlBit = 1U << 2;
constexpr std::uint32_t Mod1Bit = 1U << 3;  // Alt
constexpr std::uint32_t Mod2Bit = 1U << 4;  // NumLock
constexpr std::uint32_t Mod5Bit = 1U << 7;  // AltGr (ISO_Level3_Shift)

struct PressCase {
  const char* name;
  const char* layout;
  const char* variant;
  std::uint32_t depressed;
  std::uint32_t locked;
  std::uint32_t key;  // evdev's code, as wl_keyboard sends it
  std::uint32_t symbol;
  std::uint32_t baseSymbol;
  const char* text;
  KeyModifiers modifiers;
};

class XkbPress : public testing::TestWithParam<PressCase> {};

TEST_P(XkbPress, TakesSymbolsTextAndModifiersFromTheState) {
  const PressCase& c = GetParam();
  XkbKeys keys("C");
  ASSERT_TRUE(keys.setKeymapByNames(c.layout, c.variant));
  keys.setModifiers(c.depressed, 0, c.locked, 0);
  std::string text;
  const PressedKey press = keys.press(c.key, text);
  EXPECT_EQ(press.symbol, c.symbol);
  EXPECT_EQ(press.baseSymbol, c.baseSymbol);
  EXPECT_EQ(std::string(press.text), c.text);
  EXPECT_EQ(press.modifiers.shift, c.modifiers.shift);
  EXPECT_EQ(press.modifiers.ctrl, c.modifiers.ctrl);
  EXPECT_EQ(press.modifiers.alt, c.modifiers.alt);
  EXPECT_EQ(press.modifiers.numLock, c.modifiers.numLock);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, XkbPress,
    testing::Values(
        PressCase{"Letter", "us", "", 0, 0, KEY_A, XK_a, XK_a, "a", {}},
        // Shift from the state: the symbol and text shifted, the cap not.
        PressCase{"ShiftedLetter", "us", "", ShiftBit, 0, KEY_A, XK_A, XK_a, "A", {.shift = true}},
        PressCase{"ShiftedDigit", "us", "", ShiftBit, 0, KEY_EQUAL, XK_plus, XK_equal, "+", {.shift = true}},
        PressCase{"ControlLetterTypesItsCode", "us", "", ControlBit, 0, KEY_C, XK_c, XK_c, "\x03", {.ctrl = true}},
        PressCase{"Alt", "us", "", Mod1Bit, 0, KEY_X, XK_x, XK_x, "x", {.alt = true}},
        // AltGr is a level of the layout, never Alt.
        PressCase{"AltGraph", "de", "", Mod5Bit, 0, KEY_Q, XK_at, XK_q, "@", {}},
        PressCase{"KeypadWithNumLock", "us", "", 0, Mod2Bit, KEY_KP7, XK_KP_7, XK_KP_Home, "7", {.numLock = true}},
        PressCase{"KeypadWithoutNumLock", "us", "", 0, 0, KEY_KP7, XK_KP_Home, XK_KP_Home, "", {}},
        PressCase{"ShiftTab", "us", "", ShiftBit, 0, KEY_TAB, XK_ISO_Left_Tab, XK_Tab, "", {.shift = true}},
        // The layout decides what a key is: German's Z and Y trade places.
        PressCase{"OtherLayout", "de", "", 0, 0, KEY_Y, XK_z, XK_z, "z", {}}),
    [](const testing::TestParamInfo<PressCase>& each) { return std::string(each.param.name); });

TEST(XkbKeys, ANewKeymapTakesEffectAtOnce) {
  XkbKeys keys("C");
  std::string text;
  ASSERT_TRUE(keys.setKeymapByNames("us", ""));
  EXPECT_EQ(keys.press(KEY_Q, text).symbol, static_cast<std::uint32_t>(XK_q));
  ASSERT_TRUE(keys.setKeymapByNames("fr", ""));
  const PressedKey press = keys.press(KEY_Q, text);
  EXPECT_EQ(press.symbol, static_cast<std::uint32_t>(XK_a));
  EXPECT_EQ(std::string(press.text), "a");
}

TEST(XkbKeys, AKeymapThatCannotBeReadKeepsTheOldOne) {
  XkbKeys keys("C");
  ASSERT_TRUE(keys.setKeymapByNames("de", ""));
  EXPECT_FALSE(keys.setKeymap("xkb_keymap { this is no keymap"));
  std::string text;
  EXPECT_EQ(keys.press(KEY_Y, text).symbol, static_cast<std::uint32_t>(XK_z));
}

TEST(XkbKeys, NoKeymapNoKey) {
  XkbKeys keys("C");
  std::string text;
  const PressedKey press = keys.press(KEY_A, text);
  EXPECT_EQ(press.symbol, 0U);
  EXPECT_TRUE(press.text.empty());
}

// A dead key types nothing; the key after it types what the locale's
// compose table makes of the two, as an input method gives it.
TEST(XkbKeys, DeadKeysComposeThroughTheLocalesTable) {
  XkbKeys keys("en_US.UTF-8");
  ASSERT_TRUE(keys.setKeymapByNames("us", "intl"));
  std::string text;
  const PressedKey dead = keys.press(KEY_APOSTROPHE, text);
  EXPECT_EQ(dead.symbol, 0U);
  EXPECT_TRUE(dead.text.empty());
  const PressedKey composed = keys.press(KEY_E, text);
  EXPECT_EQ(composed.symbol, static_cast<std::uint32_t>(XK_eacute));
  EXPECT_EQ(std::string(composed.text), "\xC3\xA9");
  // The sequence is over: the next key is itself.
  EXPECT_EQ(std::string(keys.press(KEY_E, text).text), "e");
}

TEST(XkbKeys, TheKeymapSaysWhichKeysRepeat) {
  XkbKeys keys("C");
  ASSERT_TRUE(keys.setKeymapByNames("us", ""));
  EXPECT_TRUE(keys.repeats(KEY_A));
  EXPECT_TRUE(keys.repeats(KEY_BACKSPACE));
  EXPECT_FALSE(keys.repeats(KEY_LEFTSHIFT));
}

}  // namespace
