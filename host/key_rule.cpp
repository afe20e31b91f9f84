// SPDX-License-Identifier: MIT
#include "host/key_rule.h"

#include <initializer_list>

#include "screen/unicode_text.h"

namespace {

bool isNamed(const KeyName& name, NamedKey named) { return name.named == named; }

// Either the key as looked up or its cap is this named key.
bool eitherIs(const KeyStroke& stroke, NamedKey named) {
  return isNamed(stroke.key, named) || isNamed(stroke.cap, named);
}

// Either the key as looked up or its cap is one of these characters.
bool eitherIsCharacter(const KeyStroke& stroke, std::initializer_list<char32_t> characters) {
  for (const char32_t character : characters) {
    if (stroke.key.character == character || stroke.cap.character == character) return true;
  }
  return false;
}

// Keys that yield no character.
bool isExtendedKey(NamedKey key) {
  switch (key) {
    case NamedKey::BackTab:
    case NamedKey::Up:
    case NamedKey::Down:
    case NamedKey::Left:
    case NamedKey::Right:
    case NamedKey::Home:
    case NamedKey::End:
    case NamedKey::Insert:
    case NamedKey::Delete:
    case NamedKey::PageUp:
    case NamedKey::PageDown:
    case NamedKey::Begin:
    case NamedKey::NoCharacter:
      return true;
    default:
      return key >= NamedKey::F1 && key <= NamedKey::F12;
  }
}

WindowCommand windowCommandOf(const KeyStroke& stroke, char letter) {
  const KeyModifiers& held = stroke.modifiers;
  if (isNamed(stroke.cap, NamedKey::Insert) && !stroke.cap.keypad) {
    if (held.ctrl && !held.shift) return WindowCommand::Copy;
    if (held.shift && !held.ctrl) return WindowCommand::Paste;
  }
  if (held.ctrl && held.shift && letter == 'c') return WindowCommand::Copy;
  if (held.ctrl && held.shift && letter == 'v') return WindowCommand::Paste;
  if (held.ctrl) {
    if (eitherIsCharacter(stroke, {'+', '='})) return WindowCommand::ScaleUp;
    if (eitherIsCharacter(stroke, {'-'})) return WindowCommand::ScaleDown;
    // The keypad's 0 is its Insert without NumLock.
    if (eitherIsCharacter(stroke, {'0'}) || (isNamed(stroke.cap, NamedKey::Insert) && stroke.cap.keypad)) {
      return WindowCommand::StartingScale;
    }
  }
  if (held.alt && isNamed(stroke.key, NamedKey::Enter)) return WindowCommand::ToggleFullscreen;
  return WindowCommand::None;
}

ReportKey reportKeyOf(const KeyStroke& stroke) {
  switch (stroke.key.named) {
    case NamedKey::Enter:
      return ReportKey::Enter;
    case NamedKey::Escape:
      return ReportKey::Escape;
    case NamedKey::Tab:
      return stroke.modifiers.shift ? ReportKey::BackTab : ReportKey::Tab;
    case NamedKey::BackTab:
      return ReportKey::BackTab;
    case NamedKey::Left:
      return ReportKey::Left;
    case NamedKey::Right:
      return ReportKey::Right;
    default:
      break;
  }
  if (stroke.key.character == ' ') return ReportKey::Space;
  // By the key's cap, whatever Shift or CapsLock made of it.
  const bool plain = !stroke.modifiers.ctrl && !stroke.modifiers.alt;
  if (plain && stroke.cap.character == 'y') return ReportKey::Yes;
  if (plain && stroke.cap.character == 'n') return ReportKey::No;
  return ReportKey::Other;
}

// The code of a named key that stands for a control code; -1 for any other.
int controlCode(const KeyStroke& stroke) {
  switch (stroke.key.named) {
    case NamedKey::Enter:
      return 13;
    case NamedKey::Backspace:
      return 8;
    case NamedKey::Tab:
      return stroke.modifiers.shift ? -1 : 9;  // Shift+Tab is an extended key
    case NamedKey::Escape:
      return 27;
    default:
      return -1;
  }
}

void addText(KeyOutcome& outcome, std::string_view utf8, const FaceKeys& face) {
  std::array<unsigned char, MaximumKeysOfOnePress> codes{};
  std::size_t count = 0;
  // Control characters split the text: each is a key of its own where the
  // face says so, else nothing.
  std::size_t start = 0;
  for (std::size_t i = 0; i <= utf8.size(); ++i) {
    if (i < utf8.size() && !isControlCode(static_cast<unsigned char>(utf8[i]))) continue;
    const std::size_t first = count;
    count += codesOfTypedText(utf8.substr(start, i - start), std::span(codes).subspan(count));
    if (!face.controlGlyphsType) {
      std::size_t kept = first;
      for (std::size_t j = first; j < count; ++j) {
        if (!isControlCode(codes[j])) codes[kept++] = codes[j];
      }
      count = kept;
    }
    if (i < utf8.size() && face.controlTextTypes && count < codes.size()) {
      codes[count++] = static_cast<unsigned char>(utf8[i]);
    }
    start = i + 1;
  }
  for (std::size_t i = 0; i < count; ++i) outcome.add(oneCodeKey(codes[i]));
}

}  // namespace

char letterOf(const KeyStroke& stroke) {
  const char32_t cap = stroke.cap.character;
  if (cap >= 'a' && cap <= 'z') return static_cast<char>(cap);
  return stroke.placeLetter;
}

KeyOutcome outcomeOfKey(const KeyStroke& stroke, const FaceKeys& face) {
  KeyOutcome outcome;
  const KeyModifiers& held = stroke.modifiers;
  const char letter = letterOf(stroke);
  if (held.ctrl && eitherIs(stroke, NamedKey::Pause)) {
    outcome.stopRequested = outcome.taken = true;
    return outcome;
  }
  if (face.keptByPlatform != nullptr && face.keptByPlatform(stroke)) return outcome;
  if (face.jobControl && held.ctrl && (letter == 'c' || letter == 'z')) {
    (letter == 'c' ? outcome.stopRequested : outcome.suspendRequested) = true;
    outcome.taken = true;
    return outcome;
  }
  if (held.alt && eitherIs(stroke, NamedKey::F4)) {
    outcome.stopRequested = outcome.taken = true;
    return outcome;
  }
  outcome.reportKey = reportKeyOf(stroke);
  outcome.taken = outcome.reportKey != ReportKey::Other;
  if (face.windowCommands && (outcome.command = windowCommandOf(stroke, letter)) != WindowCommand::None) {
    outcome.taken = true;
    return outcome;
  }
  // Only Alt makes Alt+letter: AltGr types characters such as @ that must
  // stay text.
  const bool altGraph = held.altGraph;
  if (letter != 0 && held.alt && !altGraph) {
    outcome.add(extendedKey());
  } else if (const int code = controlCode(stroke); code >= 0) {
    outcome.add(oneCodeKey(static_cast<unsigned char>(code)));
  } else if (isNamed(stroke.key, NamedKey::Tab)) {
    outcome.add(extendedKey());
  } else if (letter != 0 && held.ctrl && !altGraph) {
    outcome.add(oneCodeKey(static_cast<unsigned char>(letter - 'a' + 1)));
  } else if (isExtendedKey(stroke.key.named)) {
    outcome.add(extendedKey());
  } else if (!stroke.text.empty()) {
    // A character the screen cannot show types nothing, but is still the face's.
    addText(outcome, stroke.text, face);
    outcome.taken = true;
  }
  if (outcome.count > 0) outcome.taken = true;
  return outcome;
}
