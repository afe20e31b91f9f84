// SPDX-License-Identifier: MIT
#include "window/key_translation.h"

#include "screen/unicode_text.h"

namespace {

bool isLetter(SDL_Keycode symbol) { return symbol >= SDLK_a && symbol <= SDLK_z; }

// Keys that yield no character: the cursor block, the function keys, and the
// keypad's cursor keys while NumLock is off (with NumLock on they type digits).
bool isExtendedKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_HOME:
    case SDLK_END:
    case SDLK_INSERT:
    case SDLK_DELETE:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
    case SDLK_F1:
    case SDLK_F2:
    case SDLK_F3:
    case SDLK_F4:
    case SDLK_F5:
    case SDLK_F6:
    case SDLK_F7:
    case SDLK_F8:
    case SDLK_F9:
    case SDLK_F10:
    case SDLK_F11:
    case SDLK_F12:
      return true;
    case SDLK_KP_0:
    case SDLK_KP_1:
    case SDLK_KP_2:
    case SDLK_KP_3:
    case SDLK_KP_4:
    case SDLK_KP_5:
    case SDLK_KP_6:
    case SDLK_KP_7:
    case SDLK_KP_8:
    case SDLK_KP_9:
    case SDLK_KP_PERIOD:
      return (key.mod & KMOD_NUM) == 0;
    default:
      return false;
  }
}

// The code of a key that stands for a control code rather than typed text.
int controlCode(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return (key.mod & KMOD_SHIFT) != 0 ? -1 : 9;  // Shift+Tab is an extended key
    case SDLK_ESCAPE:
      return 27;
    default:
      break;
  }
  if (isLetter(key.sym) && (key.mod & KMOD_CTRL) != 0) return key.sym - SDLK_a + 1;
  return -1;
}

// SDL's modifier bits standing for what the window system reported. Alt is
// the left one: only that one makes Alt+letter, and AltGr is never reported
// as Alt.
Uint16 modifierBits(const PressModifiers& modifiers) {
  Uint16 bits = KMOD_NONE;
  if (modifiers.shift) bits |= KMOD_LSHIFT;
  if (modifiers.ctrl) bits |= KMOD_LCTRL;
  if (modifiers.alt) bits |= KMOD_LALT;
  if (modifiers.numLock) bits |= KMOD_NUM;
  return bits;
}

}  // namespace

// Without a window manager nobody turns these into a close request: the
// program does it itself. Any Alt counts for Alt+F4.
bool requestsStop(const SDL_Keysym& key) {
  return (key.sym == SDLK_F4 && (key.mod & KMOD_ALT) != 0) ||
         (key.scancode == SDL_SCANCODE_PAUSE && (key.mod & KMOD_CTRL) != 0);
}

WindowCommand windowCommandOf(const SDL_Keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool alt = (key.mod & KMOD_ALT) != 0;
  switch (key.sym) {
    case SDLK_INSERT:
      if (ctrl && !shift) return WindowCommand::Copy;
      if (shift && !ctrl) return WindowCommand::Paste;
      break;
    case SDLK_c:
      if (ctrl && shift) return WindowCommand::Copy;
      break;
    case SDLK_v:
      if (ctrl && shift) return WindowCommand::Paste;
      break;
    case SDLK_PLUS:
    case SDLK_EQUALS:  // the plus key of layouts where plus needs Shift
    case SDLK_KP_PLUS:
      if (ctrl) return WindowCommand::ScaleUp;
      break;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      if (ctrl) return WindowCommand::ScaleDown;
      break;
    case SDLK_0:
    case SDLK_KP_0:
      if (ctrl) return WindowCommand::StartingScale;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (alt) return WindowCommand::ToggleFullscreen;
      break;
    default:
      break;
  }
  return WindowCommand::None;
}

void KeyTranslator::keyPressReported(const PressModifiers& modifiers) {
  pressesAreReported_ = true;
  reported_ = modifiers;
  dropTextOfThisPress_ = false;  // a new press began
}

KeyboardInput KeyTranslator::keyPressed(const SDL_Keysym& pressed) {
  KeyboardInput input;
  dropTextOfThisPress_ = false;
  SDL_Keysym key = pressed;
  // SDL keeps its modifiers from the presses and releases it saw, and X11
  // key storms make it lose releases: a Ctrl released long ago would turn a
  // Pause into a stop and an m into Enter.
  if (pressesAreReported_) key.mod = modifierBits(reported_.value_or(PressModifiers{}));
  reported_.reset();
  if (requestsStop(key)) {
    input.stopRequested = true;
    return input;
  }
  // The text that some of these would still type (Ctrl+Plus types "+") is
  // theirs too.
  if ((input.command = windowCommandOf(key)) != WindowCommand::None) {
    dropTextOfThisPress_ = true;
    return input;
  }
  // Only the left Alt key makes Alt+letter: on many layouts the right one is
  // AltGr, which types characters such as @ that must stay text.
  if (isLetter(key.sym) && (key.mod & KMOD_LALT) != 0) {
    input.add(extendedKey());
    dropTextOfThisPress_ = true;
  } else if (const int code = controlCode(key); code >= 0) {
    input.add(oneCodeKey(static_cast<unsigned char>(code)));
    dropTextOfThisPress_ = isLetter(key.sym);
  } else if (isExtendedKey(key) || key.sym == SDLK_TAB) {
    input.add(extendedKey());
  }
  // Anything else is a text key, a modifier or a key the calendar has no use for.
  return input;
}

void KeyTranslator::keyReleased() { dropTextOfThisPress_ = false; }

KeyboardInput KeyTranslator::textTyped(std::string_view utf8) {
  KeyboardInput input;
  reported_.reset();  // the text ends its press; a later press brings its own report
  if (dropTextOfThisPress_) {
    dropTextOfThisPress_ = false;
    return input;
  }
  std::array<unsigned char, MaximumKeysOfOneEvent> codes{};
  const std::size_t count = codesOfTypedText(utf8, codes);
  for (std::size_t i = 0; i < count; ++i) input.add(oneCodeKey(codes[i]));
  return input;
}
