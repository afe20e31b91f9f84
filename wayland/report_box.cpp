// SPDX-License-Identifier: MIT
#include "wayland/report_box.h"

#include "desktop/report_box_look.h"

// Keeps one report dialog at a time in a toplevel of its own. Opening picks the glyph scale and
// fixes the window's size, but draws nothing; painting is left to serve(), which first needs a
// configure from the compositor. Keys and clicks go on to the host, whose change count tells
// serve() when the dialog must be painted again.
void WaylandReportBox::open(const ReportRequest& request, int ownerWidth, int ownerHeight) {
  close();
  dialog_ = host_.box();
  if (dialog_ == nullptr) return;
  const std::pair<int, int> room = display_.largestRoom().value_or(std::pair<int, int>{ownerWidth, ownerHeight});
  scale_ = reportBoxScale(dialog_->layout(), {0, 0, ownerWidth, ownerHeight}, {0, 0, room.first, room.second});
  toplevel_.emplace(display_, request.title, &owner_);
  const PixelArea size = reportBoxArea(dialog_->layout(), scale_);
  toplevel_->setFixedSize(size.width, size.height);
  paintDue_ = true;
}

void WaylandReportBox::close() {
  // The pixels go first, since they draw on the surface that the toplevel destroys.
  pixels_.reset();
  toplevel_.reset();
  dialog_ = nullptr;
}

void WaylandReportBox::key(const PressedKey& press, bool repeated) {
  const KeyOutcome key = translateKeyPress(press);
  if (key.stopRequested) {
    host_.requestStop();
    return;
  }
  host_.pressInBox(key, repeated);
}

void WaylandReportBox::click(int x, int y, bool pressed) {
  const BoxCell cell = reportBoxCellAt(x, y, scale_);
  host_.mouseInBox(cell.column, cell.row, pressed);
}

void WaylandReportBox::serve() {
  if (!toplevel_) return;
  if (toplevel_->closeRequested()) {
    host_.closeBox();
    return;
  }
  const bool configured = toplevel_->configurePending();
  if (configured) {
    toplevel_->takeConfigure();
    paintDue_ = true;
  }
  // xdg-shell allows no buffer on the surface before its first configure is acknowledged.
  if (!toplevel_->configuredOnce()) return;
  const int bufferScale = toplevel_->bufferScale();
  const PixelArea area = reportBoxArea(dialog_->layout(), scale_ * bufferScale);
  // A new scale needs buffers of another size: glyph scale 2 at buffer scale 2 makes each glyph
  // pixel 4x4 buffer pixels.
  if (!pixels_ || bufferScale != bufferScale_) {
    bufferScale_ = bufferScale;
    pixels_.emplace(display_, toplevel_->surface());
    pixels_->resize(area.width, area.height);
    paintDue_ = true;
  }
  if (paintDue_ || host_.changeCount() != paintedChanges_) {
    paintDue_ = false;
    paintedChanges_ = host_.changeCount();
    paintReportBox(*pixels_, *dialog_, scale_ * bufferScale_);
  }
  // A configure is applied by a commit, with a new frame or without.
  if (!pixels_->show(bufferScale_, false) && configured) wl_surface_commit(toplevel_->surface());
}
