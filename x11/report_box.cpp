// SPDX-License-Identifier: MIT
#include "x11/report_box.h"

#include <algorithm>
#include <array>

#include "desktop/report_box_look.h"
#include "keysyms/key_translation.h"
#include "x11/x11_windows.h"

void ReportBox::open(const ReportRequest& request, const ScreenRect& ownerInside) {
  close(false);
  if (!repeatsDetectable_) {
    // Held keys then repeat as presses alone, not as release and press.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x_.display, True, &supported);
    repeatsDetectable_ = true;
  }
  dialog_ = host_.box();
  if (dialog_ == nullptr) return;
  viewable_ = hasKeyboard_ = false;
  const ScreenRect inside = placeOver(ownerInside);
  window_ = makeWindow(x_, inside, request.title, BoxEvents, true);
  markAsModalDialog(x_, window_, owner_);
  canvas_.emplace(x_, window_);
  takeHeldKeys(false);
  XMapRaised(x_.display, window_);
  // The keyboard can go only to a window that can be seen: the box takes it
  // at its first expose.
  focusPending_ = true;
  paintDue_ = true;
}

void ReportBox::close(bool ownerViewable) {
  if (window_ == 0) return;
  canvas_.reset();
  XDestroyWindow(x_.display, window_);
  window_ = 0;
  if (hasKeyboard_ && ownerViewable) focusWindow(x_, owner_);
  hasKeyboard_ = false;
}

ScreenRect ReportBox::placeOver(const ScreenRect& ownerInside) {
  const ScreenRect usable = usableArea(x_);
  scale_ = reportBoxScale(dialog_->layout(), {0, 0, ownerInside.width, ownerInside.height},
                          {0, 0, usable.width, usable.height});
  const PixelArea size = reportBoxArea(dialog_->layout(), scale_);
  // Centred over the owner's inside, whatever frames the two have: the same
  // place each time for the same owner.
  return centredInside(ownerInside, size.width, size.height, frameExtents(x_, owner_).value_or(FrameExtents{}), usable);
}

void ReportBox::followOwner(const ScreenRect& ownerInside) {
  if (window_ == 0) return;
  const int before = scale_;
  placeWindow(x_, window_, placeOver(ownerInside), true);
  if (scale_ != before) paintDue_ = true;
}

void ReportBox::ownerFocused(Time time) {
  if (window_ == 0) return;
  // Minimised, or withdrawn by another client: mapped, it is shown again.
  if (!viewable_) XMapWindow(x_.display, window_);
  activateWindow(x_, window_, time);
  XRaiseWindow(x_.display, window_);
  if (viewable_) focusWindow(x_, window_);
}

void ReportBox::handle(XEvent& event) {
  switch (event.type) {
    case KeyPress:
      keyPressed(event.xkey);
      break;
    case KeyRelease:
      held_.reset(event.xkey.keycode & 0xFF);
      break;
    case ButtonPress:
    case ButtonRelease: {
      if (event.xbutton.button != Button1) break;
      const BoxCell cell = reportBoxCellAt(event.xbutton.x, event.xbutton.y, scale_);
      host_.mouseInBox(cell.column, cell.row, event.type == ButtonPress);
      break;
    }
    case ClientMessage:
      if (event.xclient.message_type == x_.atoms.wmProtocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == x_.atoms.wmDeleteWindow) {
        host_.closeBox();
      }
      break;
    case MapNotify:
      // Shown again after being minimised: it takes the keyboard back.
      viewable_ = true;
      focusPending_ = true;
      break;
    case UnmapNotify:
      viewable_ = false;
      // Without a window manager nobody minimises a window: another client
      // hid the box, and the report would wait, unseen, for an answer that
      // nobody can give. The box comes back, as the user expects a
      // question still open to be; it is not answered for the user.
      if (!x_.manager.runs) XMapRaised(x_.display, window_);
      break;
    case Expose:
      paintDue_ = true;
      if (focusPending_ && viewable_) {
        focusWindow(x_, window_);
        focusPending_ = false;
      }
      break;
    case FocusIn:
      hasKeyboard_ = true;
      takeHeldKeys(true);
      break;
    case FocusOut:
      if (event.xfocus.mode != NotifyGrab && event.xfocus.detail != NotifyInferior) hasKeyboard_ = false;
      break;
    default:
      break;
  }
}

void ReportBox::keyPressed(XKeyEvent& event) {
  const KeyOutcome key = translateKeyPress(input_.plainPressOf(event));
  if (key.stopRequested) {
    host_.requestStop();
    return;
  }
  const bool repeated = held_.test(event.keycode & 0xFF);
  held_.set(event.keycode & 0xFF);
  host_.pressInBox(key, repeated);
}

// From the server's own record of the keyboard: a key held down as the box
// came up repeats into it, and none of those repeats is a press of its own.
void ReportBox::takeHeldKeys(bool onlyThoseStillHeld) {
  std::array<char, 32> down{};
  XQueryKeymap(x_.display, down.data());
  std::bitset<256> now;
  for (std::size_t code = 0; code < 256; ++code) now[code] = (down[code / 8] >> (code % 8) & 1) != 0;
  held_ = onlyThoseStillHeld ? (held_ & now) : now;
}

void ReportBox::showChanges() {
  if (window_ == 0 || (!paintDue_ && host_.changeCount() == paintedChanges_)) return;
  paintDue_ = false;
  paintedChanges_ = host_.changeCount();
  paintReportBox(*canvas_, *dialog_, scale_);
}
