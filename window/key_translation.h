#pragma once
// Turns the window's keyboard events into type-ahead keys and stop requests.
// Pure translation: it keeps no queue and touches no window.

#include <SDL.h>

#include <string_view>
#include <vector>

#include "console/key.h"

struct KeyboardInput {
  std::vector<Key> keys;  // in the order typed
  bool stopRequested = false;
};

class KeyTranslator {
 public:
  // A key press (or its auto-repeat). Keys that type text give nothing here;
  // their characters arrive through textTyped.
  KeyboardInput keyPressed(const SDL_Keysym& key);

  // The text that the window system made of the last key press.
  KeyboardInput textTyped(std::string_view utf8);

 private:
  // Set when the last press already gave its key (Alt+letter, Ctrl+letter,
  // Enter, ...): a text event that the same press brings along, such as the
  // plain letter of Alt+letter, must not add a second key.
  bool pressGaveKey_ = false;
};
