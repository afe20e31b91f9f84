// SPDX-License-Identifier: MIT
#include "keyboard.h"

#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>

// Resolves key names to codes ahead of time, so that sending a key is only two queued events and a
// flush.
bool hasXTest(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  return XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) != 0;
}

std::vector<KeyCode> keyCodes(Display* display, const std::vector<std::string>& names) {
  std::vector<KeyCode> codes;
  for (const std::string& name : names) {
    const KeySym symbol = XStringToKeysym(name.c_str());
    // No X key has code 0, so it covers both an unknown name and a symbol that no key produces.
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
      std::fprintf(stderr, "window_probe: no key for %s\n", name.c_str());
      std::exit(2);
    }
    codes.push_back(code);
  }
  return codes;
}

void sendKey(Display* display, KeyCode code) {
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
}

void focusWindow(Display* display, Window window) {
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  // Returns once the server has handled the focus request, before any later key is sent.
  XSync(display, False);
}
