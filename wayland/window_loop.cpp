// SPDX-License-Identifier: MIT
#include "wayland/window_loop.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "keysyms/key_translation.h"
#include "os/poll_until.h"
#include "os/stop_signals.h"
#include "wayland/output_scale.h"

namespace {

// The compositor takes the window and its buffers down with the
// connection. The calendar ends the process from inside its run, its
// coroutine frames still in use: _Exit skips every destructor.
[[noreturn]] void leave(int status) { std::_Exit(status); }

// The connection failed: the compositor went away (status 0, as when the
// window is closed), or it found a fault of the program's requests, which
// it names (status 1).
[[noreturn]] void connectionLost(wl_display* display) {
  const int error = wl_display_get_error(display);
  if (error == EPROTO) {
    const wl_interface* interface = nullptr;
    std::uint32_t id = 0;
    const std::uint32_t code = wl_display_get_protocol_error(display, &interface, &id);
    std::fprintf(stderr, "perpetual-calendar: the compositor reported error %u on %s@%u\n", code,
                 interface != nullptr ? interface->name : "?", id);
    leave(1);
  }
  leave(0);
}

ScreenSize sizeAtScale(int scale) { return {ScreenPixelWidth * scale, ScreenPixelHeight * scale}; }

}  // namespace

WaylandLoop::WaylandLoop(WaylandDisplay& display, int scale, bool fullscreen, const char* locale, int signalFd)
    : display_(display),
      signalFd_(signalFd),
      window_(display, "Untitled", nullptr),
      pixels_(display, window_.surface()),
      painter_(pixels_, 0, 0),
      cursor_(display, window_.surface()),
      host_(leave, CalendarHost::Clock::now, FaceLook{.cursorBlinks = true, .boxOverScreen = false}),
      box_(display, window_, host_),
      seat_(display, *this, locale),
      clipboard_(display, seat_.seat(), host_),
      startingScale_(scale),
      wanted_(sizeAtScale(scale)),
      size_(wanted_) {
  window_.setContentSize(wanted_.width, wanted_.height);
  if (fullscreen) window_.setFullscreen(true);
  wl_surface_commit(window_.surface());
}

void WaylandLoop::run() {
  host_.start();
  for (;;) {
    dispatch();
    if (window_.closeRequested()) leave(0);
    takeStopSignals();
    seat_.repeatKeys();
    followWindow();
    clipboard_.serve(host_.screen());
    host_.passTime();
    host_.resume();
    // The window shows the latest screen first, as on X11.
    draw();
    followReport();
    box_.serve();
    wait();
  }
}

void WaylandLoop::dispatch() {
  if (wl_display_dispatch_pending(display_.display) < 0) connectionLost(display_.display);
}

void WaylandLoop::keyPressed(wl_surface* surface, const PressedKey& press, bool repeated) {
  if (box_.owns(surface)) {
    box_.key(press, repeated);
    return;
  }
  if (surface != window_.surface()) return;
  const KeyOutcome key = translateKeyPress(press);
  if (key.command != WindowCommand::None && !repeated) {
    if (changesSize(key.command)) commands_.request(key.command);
    clipboard_.request(key.command, seat_.lastSerial());
  }
  host_.press(key, repeated);
}

void WaylandLoop::leftButton(wl_surface* surface, int x, int y, bool pressed) {
  if (box_.owns(surface)) box_.click(x, y, pressed);
}

void WaylandLoop::takeStopSignals() {
  if (signalFd_ < 0 || !(std::exchange(signalsReadable_, false) || stopSignalCame())) return;
  while (takeSignal(signalFd_) != 0) host_.requestStop();
}

void WaylandLoop::applyCommands() {
  for (const WindowCommand command : commands_.take()) {
    if (command == WindowCommand::ToggleFullscreen) {
      // The compositor's own state decides, whatever the program asked last.
      window_.setFullscreen(!window_.configured().fullscreen);
    } else if (!window_.configured().fullscreen) {
      const std::pair<int, int> room =
          display_.largestRoom().value_or(std::pair<int, int>{ScreenPixelWidth * 8, ScreenPixelHeight * 8});
      if (const std::optional<ScreenSize> next =
              sizeAfter(command, size_, startingScale_, ScreenSize{room.first, room.second})) {
        wanted_ = *next;
        size_ = *next;
      }
    }
  }
}

void WaylandLoop::followWindow() {
  if (window_.configurePending()) {
    const ToplevelConfigure configure = window_.takeConfigure();
    // A size of 0 leaves the choice to the program: the size it chose last.
    size_ = configure.width > 0 && configure.height > 0 ? ScreenSize{configure.width, configure.height} : wanted_;
    drawDue_ = true;
    configureTaken_ = true;
  }
  applyCommands();
  if (!window_.configuredOnce()) return;
  // At the compositor's exact scale the buffer has the display's own
  // pixels, shown at the logical size; else a whole buffer scale.
  const std::optional<int> exact = window_.exactScale();
  const int bufferScale = exact ? 1 : window_.bufferScale();
  const int width = exact ? fractionalLength(size_.width, *exact) : size_.width * bufferScale;
  const int height = exact ? fractionalLength(size_.height, *exact) : size_.height * bufferScale;
  if (bufferScale != bufferScale_ || width != painter_.width() || height != painter_.height()) {
    bufferScale_ = bufferScale;
    pixels_.resize(width, height);
    painter_.resize(width, height);
    if (exact) window_.setShownSize(size_.width, size_.height);
    window_.setContentSize(size_.width, size_.height);
    drawDue_ = true;
  }
}

void WaylandLoop::draw() {
  if (!window_.configuredOnce()) return;
  // At a whole buffer scale the cursor is the overlay's; at an exact scale
  // the subsurface could not stand on the buffer's own pixels.
  const bool overlaid = cursor_.usable() && !window_.exactScale();
  if (host_.changeCount() != drawnChanges_ || drawDue_) {
    drawnChanges_ = host_.changeCount();
    if (overlaid) {
      paintOverlaid(host_.screen());
    } else {
      painter_.paint(host_.screen(), host_.cursorLit());
    }
    drawDue_ = false;
  }
  // The overlay's changes wait for the window's commit.
  const bool overlayWaits = cursor_.show(overlaid && host_.cursorLit() && cursorIsOnScreen(host_.screen()));
  // A configure that changed nothing to draw (the window focused, say) is
  // still answered by a commit, which applies it: the compositor may wait
  // for that.
  if (!pixels_.show(bufferScale_, false) && (configureTaken_ || overlayWaits)) wl_surface_commit(window_.surface());
  configureTaken_ = false;
}

void WaylandLoop::paintOverlaid(const TextScreen& screen) {
  // A blink changes nothing of either: the window's frame stays as it is.
  if (!drawDue_ && screen == overlaidScreen_) return;
  overlaidScreen_ = screen;
  if (cursorIsOnScreen(screen)) {
    const CellPlace cell{screen.cursorRow, screen.cursorColumn};
    painter_.paint(screen, cell);
    const PixelArea around =
        wholeLogicalArea(areaOfCells(painter_.placement(), CellArea{cell.row, cell.row, cell.column, cell.column}),
                         bufferScale_, painter_.width(), painter_.height());
    if (around.width > 0) cursor_.take(pixels_.strip(around.x, around.y, around.width, around.height), bufferScale_);
  }
  painter_.paint(screen, CellPlace{});
}

void WaylandLoop::followReport() {
  const ReportRequest* report = host_.report();
  if (report == nullptr) {
    box_.close();
    return;
  }
  if (host_.reportNumber() == boxReport_ && box_.isOpen()) return;
  boxReport_ = host_.reportNumber();
  box_.open(*report, size_.width, size_.height);
}

void WaylandLoop::wait() {
  wl_display* display = display_.display;
  // Events read while dispatching are handled before any wait.
  while (wl_display_prepare_read(display) != 0) {
    if (wl_display_dispatch_pending(display) < 0) connectionLost(display);
  }
  short connectionEvents = POLLIN;
  if (wl_display_flush(display) < 0) {
    if (errno != EAGAIN) {
      wl_display_cancel_read(display);
      connectionLost(display);
    }
    // The socket is full: what is left goes when the compositor has read.
    connectionEvents |= POLLOUT;
  }
  std::optional<CalendarHost::Clock::time_point> due = host_.nextDeadline();
  for (const auto other : {seat_.nextRepeat(), clipboard_.giveUpTime()}) {
    if (other) due = due ? std::min(*due, *other) : *other;
  }
  if (host_.pasteWaiting()) due = CalendarHost::Clock::time_point{};
  pollfd watched[3] = {{wl_display_get_fd(display), connectionEvents, 0},
                       {signalFd_, POLLIN, 0},
                       {clipboard_.descriptor(), POLLIN, 0}};
  const int ready = pollUntil(watched, due);
  if (ready > 0 && (watched[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
    if (wl_display_read_events(display) < 0) connectionLost(display);
  } else {
    wl_display_cancel_read(display);
  }
  if (ready > 0) signalsReadable_ = watched[1].revents != 0;
}
