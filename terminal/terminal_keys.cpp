// SPDX-License-Identifier: MIT
#include "terminal/terminal_keys.h"

#include <curses.h>

#include <optional>
#include <utility>

#include "screen/unicode_text.h"
#include "terminal/input_decoder.h"

namespace {

constexpr int Escape = 27;
constexpr int CtrlC = 3;
constexpr int CtrlZ = 26;

TerminalKey oneCode(int code, ReportKey reportKey = ReportKey::Other) {
  return {oneCodeKey(static_cast<unsigned char>(code)), reportKey};
}

TerminalKey extended(ReportKey reportKey = ReportKey::Other) { return {extendedKey(), reportKey}; }

bool isLetter(int character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

void addKeyCode(TerminalInput& input, int code) {
  switch (code) {
    case KEY_RESIZE:
      input.resized = true;
      return;
    case KEY_MOUSE:  // the program asks for no mouse reports
      return;
    case KEY_BACKSPACE:
      input.add(oneCode(8));
      return;
    case KEY_ENTER:  // the keypad's
      input.add(oneCode(13, ReportKey::Enter));
      return;
    case KEY_LEFT:
      input.add(extended(ReportKey::Left));
      return;
    case KEY_RIGHT:
      input.add(extended(ReportKey::Right));
      return;
    case KEY_BTAB:  // Shift+Tab
      input.add(extended(ReportKey::BackTab));
      return;
    default:
      // Arrows, Home, End, Insert, Delete, Page Up/Down, function keys and
      // their modified forms: keys that yield no character.
      input.add(extended());
      return;
  }
}

void addCharacter(TerminalInput& input, int character) {
  switch (character) {
    case CtrlC:
      input.stopRequested = true;
      return;
    case CtrlZ:
      input.suspendRequested = true;
      return;
    case 0:  // Ctrl+Space: no character of the calendar's
      return;
    case 127:  // the Backspace key of most terminals
    case 8:
      input.add(oneCode(8));
      return;
    case 13:
      input.add(oneCode(13, ReportKey::Enter));
      return;
    case 9:
      input.add(oneCode(9, ReportKey::Tab));
      return;
    case Escape:
      input.add(oneCode(27, ReportKey::Escape));
      return;
    case ' ':
      input.add(oneCode(' ', ReportKey::Space));
      return;
    default:
      break;
  }
  if (character > 0 && character < ' ') {  // Ctrl+letter and the other control codes
    input.add(oneCode(character));
    return;
  }
  const int code = codeOfCharacter(static_cast<char32_t>(character));
  // No code page 437 character; or the glyph of a control code (♪ is 13),
  // which comes from a paste and is text, never a key that acts.
  if (code < 0 || isControlCode(code)) return;
  ReportKey reportKey = ReportKey::Other;
  if (character == 'y' || character == 'Y') reportKey = ReportKey::Yes;
  if (character == 'n' || character == 'N') reportKey = ReportKey::No;
  input.add(oneCode(code, reportKey));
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
  // Alt+letter is an extended key, as in the window; Alt with anything else
  // types what the key types.
  if (alt && isLetter(read.value)) {
    input.add(extended());
    return input;
  }
  addCharacter(input, read.value);
  return input;
}

TerminalInput TerminalKeyTranslator::endOfInput() {
  TerminalInput input;
  if (std::exchange(escapePending_, false)) addCharacter(input, Escape);
  return input;
}
