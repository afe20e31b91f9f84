// SPDX-License-Identifier: MIT
#include "window/report_box.h"

#include <algorithm>

#include "window/display_area.h"
#include "screen/font_8x16.h"
#include "window/glyph_painting.h"
#include "window/key_translation.h"
#include "window/report_keys.h"
#include "window/screen_placement.h"
#include "window/x11_window_map.h"
#include "window/x11_dialog_hints.h"
#include "window/x11_fullscreen.h"

namespace {

// The window of the keyboard, mouse and window events; 0 for other events.
Uint32 windowOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID;
    case SDL_TEXTINPUT:
      return event.text.windowID;
    case SDL_TEXTEDITING:
      return event.edit.windowID;
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    case SDL_MOUSEWHEEL:
      return event.wheel.windowID;
    case SDL_WINDOWEVENT:
      return event.window.windowID;
    default:
      return 0;
  }
}

}  // namespace

ReportBox::~ReportBox() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool ReportBox::makeWindow() {
  window_ =
      SDL_CreateWindow("", 0, 0, GlyphWidth, GlyphHeight,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_UTILITY);
  if (window_ == nullptr) return false;
  windowId_ = SDL_GetWindowID(window_);
  // Before the box is first mapped, so that a window manager sees at once
  // whose box it is.
  SDL_SetWindowModalFor(window_, owner_);
  return true;
}

bool ReportBox::open(const ReportRequest& request) {
  // A box taken down in this same turn is still on the screen: it shows the
  // new report where it stands, as one window that changes its text. Taken
  // down and mapped again at once, it could reach a window manager that has
  // not yet let it go, which would then never show it.
  const bool stillMapped = hidePending_;
  hidePending_ = false;
  shown_ = false;
  if (window_ == nullptr && !makeWindow()) return false;
  dialog_.start(request);
  SDL_SetWindowTitle(window_, request.title);
  if (!stillMapped) x11MarkAsModalDialog(window_, owner_);
  place();
  if (SDL_GetWindowSurface(window_) == nullptr) {
    hidePending_ = stillMapped;
    return false;
  }
  paint();
  shown_ = true;
  if (stillMapped) {
    present();
    return true;
  }
  showWithoutWaiting(window_);
  // The keyboard can go only to a window that can be seen: the box takes it
  // at its first expose.
  focusPending_ = true;
  return true;
}

void ReportBox::place() {
  int ownerWidth = 0, ownerHeight = 0;
  SDL_GetWindowSize(owner_, &ownerWidth, &ownerHeight);
  scale_ = std::max(1, largestWholeScale(ownerWidth, ownerHeight));
  const ReportLayout& layout = dialog_.layout();
  const int width = layout.columns * GlyphWidth * scale_;
  const int height = layout.rows * GlyphHeight * scale_;
  // Centred over the owner's inside, whatever frames the two have: the same
  // place each time for the same owner.
  placeWindow(window_, centredOver(owner_, width, height), true);
}

void ReportBox::followOwner() {
  if (!shown_) return;
  place();
  paintDue_ = presentDue_ = true;
}

void ReportBox::ownerFocused() {
  // Without a window manager only a user's own tool focuses a window, and
  // whatever it focuses keeps the keyboard.
  if (!shown_ || !windowManagerRuns(owner_)) return;
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

void ReportBox::close() {
  if (!shown_) return;
  shown_ = false;
  paintDue_ = presentDue_ = false;
  hidePending_ = true;
}

void ReportBox::hideIfClosed() {
  if (!hidePending_) return;
  hidePending_ = false;
  focusPending_ = false;
  const bool hadKeyboard = SDL_GetKeyboardFocus() == window_;
  hideWithoutWaiting(window_);
  const Uint32 ownerState = SDL_GetWindowFlags(owner_) & (SDL_WINDOW_SHOWN | SDL_WINDOW_MINIMIZED);
  if (hadKeyboard && ownerState == SDL_WINDOW_SHOWN) SDL_SetWindowInputFocus(owner_);
}

bool ReportBox::owns(const SDL_Event& event) const { return window_ != nullptr && windowOf(event) == windowId_; }

BoxOutcome ReportBox::handle(const SDL_Event& event) {
  if (!shown_) return {};  // what was still on its way when the box closed
  switch (event.type) {
    case SDL_KEYDOWN:
      if (requestsStop(event.key.keysym)) return {std::nullopt, true};
      return apply(dialog_.keyPressed(reportKeyOf(event.key.keysym), event.key.repeat != 0));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return apply(
          dialog_.mousePressed(event.button.x / (GlyphWidth * scale_), event.button.y / (GlyphHeight * scale_)));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return apply(
          dialog_.mouseReleased(event.button.x / (GlyphWidth * scale_), event.button.y / (GlyphHeight * scale_)));
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return {dialog_.refusal()};
      // A new size brings a new surface, which holds nothing yet.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) paintDue_ = presentDue_ = true;
      // Shown again after being minimised: it takes the keyboard back.
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) focusPending_ = true;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        presentDue_ = true;
        if (focusPending_ && SDL_SetWindowInputFocus(window_) == 0) focusPending_ = false;
      }
      break;
    default:
      break;
  }
  return {};
}

BoxOutcome ReportBox::apply(const ReportStep& step) {
  if (step.focusMoved) paintDue_ = presentDue_ = true;
  return {step.answer};
}

void ReportBox::showChanges() {
  if (!shown_) return;
  if (paintDue_) paint();
  if (presentDue_) present();
  paintDue_ = presentDue_ = false;
}

void ReportBox::paint() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const ReportLayout& layout = dialog_.layout();
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      paintGlyph(surface, column * GlyphWidth * scale_, row * GlyphHeight * scale_, layout.characters[row][column],
                 dialog_.colourAt(row, column), false, scale_);
    }
  }
}

void ReportBox::present() {
  if (SDL_GetWindowSurface(window_) != nullptr) SDL_UpdateWindowSurface(window_);
}
