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

// Alt+F4 and Ctrl+Break: keys that ask the program to stop, in any of its
// windows. Without a window manager nobody turns them into a close request:
// the program does it itself. Any Alt counts for Alt+F4.
bool requestsStop(const SDL_Keysym& key);

class KeyTranslator {
 public:
  // A key press (or its auto-repeat). Keys that type text give nothing here;
  // their characters arrive through textTyped.
  KeyboardInput keyPressed(const SDL_Keysym& key);
  void keyReleased();

  // Text typed: usually made of the key press just before it, but a key that
  // SDL has no code for brings its text without any press event.
  KeyboardInput textTyped(std::string_view utf8);

 private:
  // Set by an Alt+letter or Ctrl+letter press, which is a key of its own: the
  // window system may still deliver the plain letter as text right after the
  // press, before any other key event, and that must not add a second key.
  bool dropTextOfThisPress_ = false;
};
