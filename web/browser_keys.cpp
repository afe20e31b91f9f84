// SPDX-License-Identifier: MIT
#include "web/browser_keys.h"

#include <initializer_list>

#include "screen/unicode_text.h"

namespace {

// Whether `key` names one character (one code point of UTF-8) rather than a
// key such as "Enter".
bool isOneCharacter(std::string_view key) {
  // Compares the whole length with what the first byte announces: "é" has 2 bytes and announces 2,
  // while "Enter" has 5 and announces 1. The test for empty must come first, since key[0] is read.
  return !key.empty() && key.size() == static_cast<std::size_t>(utf8SequenceLength(static_cast<unsigned char>(key[0])));
}

// The keys the rule knows by name, by their DOM names; the keypad's give
// these names too while NumLock is off.
NamedKey namedKeyOf(std::string_view key) {
  struct Name {
    std::string_view name;
    NamedKey key;
  };
  static constexpr Name Names[] = {
      {"Enter", NamedKey::Enter},    {"Backspace", NamedKey::Backspace}, {"Tab", NamedKey::Tab},
      {"Escape", NamedKey::Escape},  {"ArrowUp", NamedKey::Up},          {"ArrowDown", NamedKey::Down},
      {"ArrowLeft", NamedKey::Left}, {"ArrowRight", NamedKey::Right},    {"Home", NamedKey::Home},
      {"End", NamedKey::End},        {"Insert", NamedKey::Insert},       {"Delete", NamedKey::Delete},
      {"PageUp", NamedKey::PageUp},  {"PageDown", NamedKey::PageDown},   {"Pause", NamedKey::Pause},
      {"Cancel", NamedKey::Pause},
  };
  for (const Name& name : Names) {
    if (key == name.name) return name.key;
  }
  // Only F1 to F12 are left to recognise. A lone "F" is too short and so stays a character.
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return NamedKey::None;
  int number = 0;
  for (const char c : key.substr(1)) {
    if (c < '0' || c > '9') return NamedKey::None;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > 12) return NamedKey::None;
  // Relies on F1 to F12 being consecutive in NamedKey: "F10" gives number 10 and so F1 + 9.
  return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + number - 1);
}

bool isNamed(const KeyStroke& press, std::initializer_list<NamedKey> keys) {
  for (const NamedKey key : keys) {
    if (press.key.named == key) return true;
  }
  return false;
}

}  // namespace

// A name is tried before a character, so at most one of the two is set; a key that is neither,
// such as "Shift", leaves both unset.
KeyStroke browserKeyStroke(std::string_view key, std::string_view code, const KeyModifiers& modifiers) {
  KeyStroke press;
  press.modifiers = modifiers;
  press.modifiers.altGraph = modifiers.altGraph || (modifiers.ctrl && modifiers.alt);
  press.key.named = namedKeyOf(key);
  if (press.key.named == NamedKey::None && isOneCharacter(key)) {
    press.key.character = static_cast<char32_t>(firstCharacterOfUtf8(key).character);
    // Ctrl+A keeps its character for the key rule but has no text. An @ typed with AltGr may
    // arrive with Ctrl and Alt set, and keeps its text.
    if (!press.modifiers.ctrl || press.modifiers.altGraph) press.text = key;
  }
  // The event does not tell the unshifted symbol, so the cap is derived from the key itself: 'A'
  // becomes 'a', but '!' stays '!'.
  press.cap = press.key;
  const char32_t c = press.key.character;
  if (c >= 'A' && c <= 'Z') press.cap.character = c - 'A' + 'a';
  // The code names the key's place whatever the layout: "KeyQ" gives 'q' even where that key types
  // an a. Other codes, such as "Digit1", set no letter.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    press.placeLetter = static_cast<char>(code[3] - 'A' + 'a');
  }
  return press;
}

bool keptByBrowser(const KeyStroke& press) {
  const KeyModifiers& m = press.modifiers;
  const char32_t c = press.key.character;
  if (m.meta) return true;
  // AltGr combinations must skip this block, or characters typed with Ctrl+Alt would be taken for
  // browser shortcuts.
  if (m.ctrl && !m.alt && !m.altGraph) {
    if (m.shift) return true;  // developer tools, reopening a tab, pasting as plain text, ...
    switch (letterOf(press)) {
      case 'c':
      case 'v':
      case 'x':
      case 'f':
      case 'l':
      case 'n':
      case 'q':
      case 'r':
      case 't':
      case 'w':
        return true;
      default:
        break;
    }
    if (isNamed(press, {NamedKey::Insert, NamedKey::Tab, NamedKey::PageUp, NamedKey::PageDown})) return true;
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '=') return true;
  }
  // Ctrl+Shift+Insert has already returned above.
  if (m.shift && !m.ctrl && isNamed(press, {NamedKey::Insert})) return true;
  if (m.alt && !m.ctrl && isNamed(press, {NamedKey::Left, NamedKey::Right, NamedKey::Home, NamedKey::F4})) return true;
  // Modifiers are not looked at here, so Shift+F5 stays the browser's too.
  return isNamed(press, {NamedKey::F5, NamedKey::F11, NamedKey::F12});
}

KeyOutcome translateBrowserKey(std::string_view key, std::string_view code, const KeyModifiers& modifiers) {
  return outcomeOfKey(browserKeyStroke(key, code, modifiers), BrowserKeys);
}

// Each turn moves the position on by at least one byte, so the loop ends on malformed input too.
// "a\r\nb" gives three keys: a, Enter, b.
std::vector<KeyOutcome> translateCommittedText(std::string_view utf8) {
  std::vector<KeyOutcome> keys;
  std::size_t position = 0;
  while (position < utf8.size()) {
    const char byte = utf8[position];
    if (byte == '\r' || byte == '\n' || byte == '\t') {
      keys.push_back(translateBrowserKey(byte == '\t' ? "Tab" : "Enter", "", {}));
      ++position;
      if (byte == '\r' && position < utf8.size() && utf8[position] == '\n') ++position;  // CR LF is one line break
      continue;
    }
    const auto length = static_cast<std::size_t>(utf8SequenceLength(static_cast<unsigned char>(byte)));
    // Also catches a character cut off at the end of the text. Only one byte is skipped, so a good
    // character right after a bad byte is still read.
    if (length == 0 || position + length > utf8.size()) {
      ++position;
      continue;
    }
    keys.push_back(translateBrowserKey(utf8.substr(position, length), "", {}));
    position += length;
  }
  return keys;
}
