// SPDX-License-Identifier: MIT
#include "terminal/terminal_keys.h"

#include <curses.h>

#include <optional>
#include <utility>

#include "host/key_rule.h"
#include "screen/unicode_text.h"
#include "terminal/input_decoder.h"

namespace {

constexpr int Escape = 27;

// What the terminal adds to the rule: its line discipline's Ctrl+C and
// Ctrl+Z, control characters that are keys (it sends nothing else for
// them), and glyphs of control codes that type nothing (they come from a
// paste that was not marked as one).
constexpr FaceKeys TerminalKeys{.jobControl = true, .controlTextTypes = true, .controlGlyphsType = false};

bool isLetter(int character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

KeyName named(NamedKey key, bool keypad = false) { return {key, 0, keypad}; }

// The curses key codes that the rule knows by name; any other is a key
// that yields no character (the arrows' modified forms, F13 and on, ...).
KeyName nameOfKeyCode(int code) {
  switch (code) {
    case KEY_BACKSPACE:
      return named(NamedKey::Backspace);
    case KEY_ENTER:
      return named(NamedKey::Enter, true);
    case KEY_BTAB:
      return named(NamedKey::BackTab);
    case KEY_UP:
      return named(NamedKey::Up);
    case KEY_DOWN:
      return named(NamedKey::Down);
    case KEY_LEFT:
      return named(NamedKey::Left);
    case KEY_RIGHT:
      return named(NamedKey::Right);
    case KEY_HOME:
      return named(NamedKey::Home);
    case KEY_END:
      return named(NamedKey::End);
    case KEY_IC:
      return named(NamedKey::Insert);
    case KEY_DC:
      return named(NamedKey::Delete);
    case KEY_PPAGE:
      return named(NamedKey::PageUp);
    case KEY_NPAGE:
      return named(NamedKey::PageDown);
    default:
      break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(12)) {
    return named(static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + code - KEY_F(1)));
  }
  return named(NamedKey::NoCharacter);
}

void add(TerminalInput& input, const KeyStroke& press) {
  const KeyOutcome outcome = outcomeOfKey(press, TerminalKeys);
  input.stopRequested = input.stopRequested || outcome.stopRequested;
  input.suspendRequested = input.suspendRequested || outcome.suspendRequested;
  for (const Key key : outcome.typed()) input.add({key, outcome.reportKey});
}

void addKeyCode(TerminalInput& input, int code) {
  switch (code) {
    case KEY_RESIZE:
      input.resized = true;
      return;
    case KEY_MOUSE:  // the program asks for no mouse reports
      return;
    default:
      break;
  }
  KeyStroke press;
  press.key = press.cap = nameOfKeyCode(code);
  add(input, press);
}

// A character read, as the key that sends it: the control characters of
// Enter, Tab, Escape and Backspace (127, or 8 as Ctrl+H) as those keys, 1
// to 26 as Ctrl+letter, others as text; with `alt`, the letter after an
// Escape as Alt+letter.
void addCharacter(TerminalInput& input, int character, bool alt = false) {
  KeyStroke press;
  Utf8Character utf8{};
  switch (character) {
    case 0:  // Ctrl+Space: no character of the calendar's
      return;
    case 127:  // the Backspace key of most terminals
    case 8:
      press.key = named(NamedKey::Backspace);
      break;
    case 13:
      press.key = named(NamedKey::Enter);
      break;
    case 9:
      press.key = named(NamedKey::Tab);
      break;
    case Escape:
      press.key = named(NamedKey::Escape);
      break;
    default:
      if (character > 0 && character <= 26) {
        press.key.character = static_cast<char32_t>('a' + character - 1);
        press.modifiers.ctrl = true;
      } else {
        press.key.character = static_cast<char32_t>(character);
        press.modifiers.alt = alt;
      }
      utf8 = utf8OfCharacter(static_cast<char32_t>(character));
      press.text = utf8.text();
      break;
  }
  press.cap = press.key;
  if (character >= 'A' && character <= 'Z') press.cap.character = static_cast<char32_t>(character - 'A' + 'a');
  add(input, press);
}

}  // namespace

TerminalInput TerminalKeyTranslator::translate(TerminalRead read) {
  TerminalInput input;
  if (read.pasted) {
    input.pasted = true;
    if (const std::optional<Key> key = pastedKeys_.keyOf(static_cast<char32_t>(read.value))) input.add({*key});
    return input;
  }
  if (read.isKeyCode && (read.value == PasteBeginsCode || read.value == PasteEndsCode)) {
    // An Escape before the paste was a key of its own; the marks are none.
    pastedKeys_ = PastedTextKeys();
    return endOfInput();
  }
  if (!read.isKeyCode && read.value == Escape) {
    // Escape Escape: the first is a key; the second may still begin Alt+key.
    if (escapePending_) addCharacter(input, Escape);
    escapePending_ = true;
    return input;
  }
  const bool alt = std::exchange(escapePending_, false);
  if (read.isKeyCode) {
    if (alt && read.value == KEY_RESIZE) addCharacter(input, Escape);
    addKeyCode(input, read.value);  // Alt+arrow and the like: the same extended key
    return input;
  }
  // Escape before a letter is Alt+letter; before anything else it is
  // dropped, and the key types what it types.
  addCharacter(input, read.value, alt && isLetter(read.value));
  return input;
}

TerminalInput TerminalKeyTranslator::endOfInput() {
  TerminalInput input;
  if (std::exchange(escapePending_, false)) addCharacter(input, Escape);
  return input;
}
