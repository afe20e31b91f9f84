// SPDX-License-Identifier: MIT
// The calls the page's script makes into the calendar. The page's script
// (web/page.js) calls them from its event handlers and its one timer, each
// followed by page_update, and then puts the changed pixels into its
// canvas, the text into the page, and sets its timer.

#include <emscripten/emscripten.h>

#include <string>

#include "screen/clipboard_text.h"
#include "web/browser_keys.h"
#include "web/page_console.h"
#include "web/pixel_screen.h"

namespace {

PageConsole& console() {
  static PageConsole page([] { return emscripten_get_now(); });
  return page;
}

PixelScreen pixels;
std::string shownText;
std::string copiedText;

// What page_update tells the script, read from the module's memory.
struct PageState {
  int changedX = 0;
  int changedY = 0;
  int changedWidth = 0;  // 0: no pixel changed
  int changedHeight = 0;
  int nextWake = -1;     // milliseconds until page_timer, -1: none
  int ended = 0;
  int textChanged = 0;
};
PageState state;

// The modifiers as the script packs them, one bit each.
KeyModifiers modifiersOf(int bits) {
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void page_start() { console().start(); }

// Whether the page takes the key: the script then prevents the browser's own action.
EMSCRIPTEN_KEEPALIVE int page_key(const char* key, const char* code, int modifiers, int repeated) {
  return console().keyDown(translateBrowserKey(key, code, modifiersOf(modifiers)), repeated != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void page_paste(const char* utf8) { console().paste(utf8); }

EMSCRIPTEN_KEEPALIVE const char* page_copied_text() {
  copiedText = console().copiedText();
  return copiedText.c_str();
}

EMSCRIPTEN_KEEPALIVE void page_mouse(int pressed, int row, int column) { console().mouseButton(pressed != 0, row, column); }

EMSCRIPTEN_KEEPALIVE void page_timer() { console().timerFired(); }

EMSCRIPTEN_KEEPALIVE const PageState* page_update() {
  PageConsole& page = console();
  page.update();
  const ChangedArea area = pixels.paint(page.shown());
  state.changedX = area.x;
  state.changedY = area.y;
  state.changedWidth = area.width;
  state.changedHeight = area.height;
  state.nextWake = page.nextWakeMilliseconds();
  state.ended = page.ended() ? 1 : 0;
  std::string text = clipboardTextOfScreen(page.shown().cells);
  state.textChanged = text != shownText ? 1 : 0;
  if (state.textChanged != 0) shownText = std::move(text);
  return &state;
}

EMSCRIPTEN_KEEPALIVE const unsigned char* page_pixels() { return pixels.pixels(); }

EMSCRIPTEN_KEEPALIVE const char* page_text() { return shownText.c_str(); }

}  // extern "C"
