// SPDX-License-Identifier: MIT
// The calls the page's script makes into the calendar. The page's script
// (web/page.js) calls them from its event handlers and its one timer, each
// followed by page_update, and then puts the changed pixels into its
// canvas, the text into the page and its live region, lays its dialog over
// a report box, and sets its timer.

#include <emscripten/emscripten.h>

#include <optional>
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
  int nextWake = -1;  // milliseconds until page_timer, -1: none
  int ended = 0;
  int textChanged = 0;
  int announced = 0;  // page_announcement has something new to say
  int cursorRow = 0;  // where the calendar's cursor stands, lit or not (from 1)
  int cursorColumn = 0;
};
PageState state;
std::string announcement;

// A report box as the page's dialog needs it: where it stands in cells of
// the screen (from 0), its buttons, and its title and text.
struct PageBox {
  int open = 0;
  int focused = 0;  // the button (from 0) with the focus
  int top = 0;
  int left = 0;
  int columns = 0;
  int rows = 0;
  int buttonCount = 0;
  struct Button {
    int answer = 0;  // 0 Yes, 1 No, 2 OK
    int row = 0;     // in the box, from 0
    int firstColumn = 0;
    int width = 0;
  } buttons[2];
  const char* title = nullptr;
  const char* text = nullptr;
};
PageBox box;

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

EMSCRIPTEN_KEEPALIVE void page_commit(const char* utf8) { console().commitText(utf8); }

// Whether the piece is taken: 0 tells the script to drop the rest of the paste.
EMSCRIPTEN_KEEPALIVE int page_paste(const char* utf8, int continued) {
  return console().paste(utf8, continued != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int page_wants_paste() { return console().wantsPaste() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* page_copied_text() {
  copiedText = console().copiedText();
  return copiedText.c_str();
}

EMSCRIPTEN_KEEPALIVE const PageBox* page_box() {
  const PageConsole& page = console();
  box = PageBox{};
  if (!page.boxOpen()) return &box;
  const ReportLayout& layout = page.box().layout();
  box.open = 1;
  box.focused = static_cast<int>(&page.box().focusedButton() - layout.buttons.data());
  box.top = reportBoxTop(layout);
  box.left = reportBoxLeft(layout);
  box.columns = layout.columns;
  box.rows = layout.rows;
  box.buttonCount = layout.buttonCount;
  for (int i = 0; i < layout.buttonCount; ++i) {
    const ReportButton& button = layout.buttons[static_cast<std::size_t>(i)];
    box.buttons[i] = {static_cast<int>(button.answer), button.row, button.firstColumn, button.width};
  }
  box.title = page.boxRequest().title;
  box.text = page.boxRequest().text;
  return &box;
}

// The dialog's button `index` pressed (1) or given the browser's focus (0).
EMSCRIPTEN_KEEPALIVE void page_box_button(int index, int pressed) {
  if (pressed != 0) {
    console().pressBoxButton(index);
  } else {
    console().focusBoxButton(index);
  }
}

EMSCRIPTEN_KEEPALIVE void page_timer() { console().timerFired(); }

EMSCRIPTEN_KEEPALIVE const PageState* page_update() {
  PageConsole& page = console();
  page.update();
  const PixelArea area = pixels.paint(page.shown());
  state.changedX = area.x;
  state.changedY = area.y;
  state.changedWidth = area.width;
  state.changedHeight = area.height;
  state.nextWake = page.nextWakeMilliseconds();
  state.ended = page.ended() ? 1 : 0;
  state.cursorRow = page.shown().cells.cursorRow;
  state.cursorColumn = page.shown().cells.cursorColumn;
  std::string text = clipboardTextOfScreen(page.shown().cells);
  state.textChanged = text != shownText ? 1 : 0;
  if (state.textChanged != 0) shownText = std::move(text);
  std::optional<std::string> said = page.takeAnnouncement();
  state.announced = said && !said->empty() ? 1 : 0;
  if (state.announced != 0) announcement = std::move(*said);
  return &state;
}

EMSCRIPTEN_KEEPALIVE const unsigned char* page_pixels() { return pixels.pixels(); }

EMSCRIPTEN_KEEPALIVE const char* page_text() { return shownText.c_str(); }

EMSCRIPTEN_KEEPALIVE const char* page_announcement() { return announcement.c_str(); }

}  // extern "C"
