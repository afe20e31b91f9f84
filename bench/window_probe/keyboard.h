// SPDX-License-Identifier: MIT
// Keys sent through XTEST from this process: a press and a release go to the
// server in one flush, with no helper process to start, so sending a key
// costs next to nothing of the time measured after it.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

// Whether the display has XTEST. Asking also sets up the extension in this
// connection, which costs a round trip that would otherwise fall within the
// first key's time.
bool hasXTest(Display* display);

// Key codes of X key names (such as 1, g, Return, BackSpace); exits with a
// message when a name has no key on this display.
std::vector<KeyCode> keyCodes(Display* display, const std::vector<std::string>& names);

// Presses and releases the key and flushes both events to the server.
void sendKey(Display* display, KeyCode code);

// Gives the window the keyboard: without a window manager none gets it.
void focusWindow(Display* display, Window window);
