// SPDX-License-Identifier: MIT
#include "win32/window_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "os/windows_text.h"
#include "win32/report_box.h"
#include "win32/window_keyboard.h"

namespace {

// The calendar ends the process from inside its run, its coroutine frames
// still in use: _Exit skips every destructor that would tear them down.
[[noreturn]] void leave(int status) { std::_Exit(status); }

// Posted to the window when it was activated while a report box is up.
constexpr UINT BoxTakesKeyboard = WM_APP + 1;

}  // namespace

WindowLoop::WindowLoop(HWND window, int width, int height, WindowSizing& sizing)
    : window_(window),
      sizing_(sizing),
      canvas_(window),
      painter_(canvas_, width, height),
      host_(leave, CalendarHost::Clock::now, FaceLook{.cursorBlinks = true, .boxOverScreen = false}),
      clipboard_(window, host_) {
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void WindowLoop::run(int show) {
  ShowWindow(window_, show);
  // The calendar writes its first screen now; it is put as the window is
  // first painted.
  host_.start();
  for (;;) {
    takeMessages();
    sizing_.keepPlacement();
    if (sizing_.applyPending(painter_.width(), painter_.height())) drawDue_ = true;
    clipboard_.serve(host_.screen());
    host_.passTime();
    host_.resume();
    draw();
    // An answer lets the calendar run on at once.
    if (followReport()) continue;
    wait();
  }
}

void WindowLoop::takeMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) leave(0);
    if (message.hwnd == window_ && (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)) {
      takeKey(message);
      continue;
    }
    DispatchMessageW(&message);
  }
}

void WindowLoop::takeKey(const MSG& message) {
  const std::string text = charactersOfPress(message);
  const KeyOutcome key = translateKeyPress(virtualKeyPressOf(message, text));
  if (key.command != WindowCommand::None) {
    sizing_.request(key.command);
    clipboard_.request(key.command);
  }
  host_.press(key, false);
  // Keys the rule leaves alone keep Windows' meaning of them (Alt+Space's
  // window menu); a key of the calendar's has no other.
  if (!key.taken) DispatchMessageW(&message);
}

void WindowLoop::draw() {
  if (host_.changeCount() == drawnChanges_ && !drawDue_) return;
  drawnChanges_ = host_.changeCount();
  drawDue_ = false;
  painter_.paint(host_.screen(), host_.cursorLit());
}

bool WindowLoop::followReport() {
  const ReportRequest* report = host_.report();
  if (report == nullptr || host_.reportAnswered() || host_.reportNumber() == boxReport_) return false;
  boxReport_ = host_.reportNumber();
  const std::optional<ReportAnswer> answer = showReportBox(window_, *report);
  if (!answer || *answer != ReportAnswer::Yes) {
    host_.closeBox();
  } else {
    host_.pressBoxButton(0);
  }
  return true;
}

void WindowLoop::wait() {
  std::optional<CalendarHost::Clock::time_point> due = host_.nextDeadline();
  // A paste waits to type its next keys as soon as the calendar has taken
  // these: look at the messages and go on at once.
  if (host_.pasteWaiting()) due = CalendarHost::Clock::time_point{};
  DWORD timeout = INFINITE;
  if (due) {
    const auto left = std::max(*due - CalendarHost::Clock::now(), CalendarHost::Clock::duration::zero());
    // Whole milliseconds, rounded up: the deadline has come when the wait ends.
    timeout = static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
  }
  MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

LRESULT WindowLoop::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window_, &paint);
      const RECT& area = paint.rcPaint;
      EndPaint(window_, &paint);
      painter_.exposed(PixelArea{area.left, area.top, area.right - area.left, area.bottom - area.top});
      drawDue_ = true;
      draw();
      return 0;
    }
    case WM_SIZE: {
      const int width = LOWORD(lParam);
      const int height = HIWORD(lParam);
      if (wParam != SIZE_MINIMIZED && (width != painter_.width() || height != painter_.height())) {
        painter_.resize(width, height);
        drawDue_ = true;
        draw();
      }
      return 0;
    }
    case WM_ACTIVATE:
      // The box up keeps the keyboard, as a modal box does: it is given
      // back once the window's activation is over.
      if (LOWORD(wParam) != WA_INACTIVE && reportBoxUp() != nullptr) PostMessageW(window_, BoxTakesKeyboard, 0, 0);
      break;
    case BoxTakesKeyboard:
      if (HWND box = reportBoxUp()) SetForegroundWindow(box);
      return 0;
    case WM_CHAR: {
      // A character that came without a key press of its own (an input
      // method's): typed as its text, as the rule types any press's.
      const std::string text = utf8FromWide(std::wstring(1, static_cast<wchar_t>(wParam)));
      host_.press(translateKeyPress(VirtualKeyPress{.text = text}), false);
      return 0;
    }
    case WM_SYSCOMMAND:
      // Alt opens no menu: the keys are the calendar's.
      if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
      break;
    case WM_DPICHANGED: {
      // The screen stays at its size in device pixels, where Windows
      // suggests the window goes.
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_CLOSE:
    case WM_DESTROY:
      leave(0);
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) leave(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK calendarWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* loop = reinterpret_cast<WindowLoop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (loop == nullptr) {
    if (message == WM_CLOSE || message == WM_ENDSESSION) std::_Exit(0);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return loop->handle(message, wParam, lParam);
}
