// SPDX-License-Identifier: MIT
#include "web/browser_keys.h"

#include <array>

#include "screen/unicode_text.h"

namespace {

// The letter a to z of a key with Ctrl or Alt held, from the character it
// names, or from its place on the keyboard where the layout's letters are
// not Latin; 0 for none.
char letterOf(std::string_view key, std::string_view code) {
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  }
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    return static_cast<char>(code[3] - 'A' + 'a');
  }
  return 0;
}

// Whether `key` names one character (one code point of UTF-8) rather than a
// key such as "Enter".
bool isOneCharacter(std::string_view key) {
  return !key.empty() && key.size() == static_cast<std::size_t>(utf8SequenceLength(static_cast<unsigned char>(key[0])));
}

bool isFunctionKey(std::string_view key, int& number) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return false;
  number = 0;
  for (const char c : key.substr(1)) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= 12;
}

// Keys that yield no character; the keypad's give these names too while
// NumLock is off.
bool isExtendedKey(std::string_view key) {
  constexpr std::array<std::string_view, 10> Names = {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Home",
                                                      "End",     "Insert",    "Delete",    "PageUp",     "PageDown"};
  for (const std::string_view name : Names) {
    if (key == name) return true;
  }
  int number = 0;
  return isFunctionKey(key, number);
}

bool keptByBrowser(std::string_view key, char letter, const KeyModifiers& m) {
  if (m.meta) return true;
  if (m.ctrl && !m.alt && !m.altGraph) {
    if (m.shift) return true;  // developer tools, reopening a tab, pasting as plain text, ...
    switch (letter) {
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
    if (key == "Insert" || key == "Tab" || key == "PageUp" || key == "PageDown") return true;
    if (key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || key[0] == '+' || key[0] == '-' || key[0] == '=')) {
      return true;
    }
  }
  if (m.shift && !m.ctrl && key == "Insert") return true;
  if (m.alt && !m.ctrl && (key == "ArrowLeft" || key == "ArrowRight" || key == "Home" || key == "F4")) return true;
  return key == "F5" || key == "F11" || key == "F12";
}

ReportKey reportKeyOf(std::string_view key, const KeyModifiers& m) {
  if (key == "Enter") return ReportKey::Enter;
  if (key == " ") return ReportKey::Space;
  if (key == "Escape") return ReportKey::Escape;
  if (key == "Tab") return m.shift ? ReportKey::BackTab : ReportKey::Tab;
  if (key == "ArrowLeft") return ReportKey::Left;
  if (key == "ArrowRight") return ReportKey::Right;
  const bool plain = !m.ctrl && !m.alt;
  if (plain && (key == "y" || key == "Y")) return ReportKey::Yes;
  if (plain && (key == "n" || key == "N")) return ReportKey::No;
  return ReportKey::Other;
}

}  // namespace

BrowserKey translateBrowserKey(std::string_view key, std::string_view code, const KeyModifiers& modifiers) {
  BrowserKey result;
  if ((key == "Pause" || key == "Cancel") && modifiers.ctrl) {
    result.takenByPage = true;
    result.stopRequested = true;
    return result;
  }
  const char letter = letterOf(key, code);
  if (keptByBrowser(key, letter, modifiers)) return result;
  result.reportKey = reportKeyOf(key, modifiers);
  // Ctrl+Alt is how some systems send AltGr: it types text then.
  const bool altGraph = modifiers.altGraph || (modifiers.ctrl && modifiers.alt);

  if (key == "Enter") {
    result.typed = oneCodeKey(13);
  } else if (key == "Backspace") {
    result.typed = oneCodeKey(8);
  } else if (key == "Tab") {
    result.typed = modifiers.shift ? extendedKey() : oneCodeKey(9);
  } else if (key == "Escape") {
    result.typed = oneCodeKey(27);
  } else if (letter != 0 && modifiers.alt && !altGraph) {
    result.typed = extendedKey();
  } else if (letter != 0 && modifiers.ctrl && !altGraph) {
    result.typed = oneCodeKey(static_cast<unsigned char>(letter - 'a' + 1));
  } else if (isExtendedKey(key)) {
    result.typed = extendedKey();
  } else if (isOneCharacter(key) && (!modifiers.ctrl || altGraph)) {
    // A character the screen cannot show types nothing, as in the window,
    // but is still the page's.
    std::array<unsigned char, 1> codes{};
    if (codesOfTypedText(key, codes) == 1) result.typed = oneCodeKey(codes[0]);
    result.takenByPage = true;
  }
  if (result.typed || result.reportKey != ReportKey::Other) result.takenByPage = true;
  return result;
}

std::vector<BrowserKey> translateCommittedText(std::string_view utf8) {
  std::vector<BrowserKey> keys;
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
    if (length == 0 || position + length > utf8.size()) {
      ++position;
      continue;
    }
    keys.push_back(translateBrowserKey(utf8.substr(position, length), "", {}));
    position += length;
  }
  return keys;
}
