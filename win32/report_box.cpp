// SPDX-License-Identifier: MIT
#include "win32/report_box.h"

#include <cstdlib>
#include <string>

#include "os/windows_text.h"
#include "screen/unicode_text.h"
#include "win32/key_translation.h"
#include "win32/window_keyboard.h"

namespace {

// The box while it is up; the thread has one at a time.
struct BoxUp {
  HWND owner = nullptr;
  HWND box = nullptr;
  ReportButtons buttons = ReportButtons::YesNo;
  HHOOK activation = nullptr;
  HHOOK keys = nullptr;
};
BoxUp up;

// The box is the first other window activated while it is being shown:
// its owner is enabled again at once.
LRESULT CALLBACK watchActivation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && up.box == nullptr && reinterpret_cast<HWND>(wParam) != up.owner) {
    up.box = reinterpret_cast<HWND>(wParam);
    EnableWindow(up.owner, TRUE);
  }
  return CallNextHookEx(up.activation, code, wParam, lParam);
}

void answer(int command) { PostMessageW(up.box, WM_COMMAND, static_cast<WPARAM>(command), 0); }

// Keys in the box's modal loop, before the dialog sees them; true to keep
// them from it.
bool takeBoxKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) {
    // Mnemonics come as characters: only the keys taken below answer.
    return message.message == WM_SYSCHAR || message.message == WM_CHAR;
  }
  const KeyOutcome key = translateKeyPress(virtualKeyPressOf(message, {}));
  if (key.stopRequested) std::_Exit(0);
  if (isRepeat(message)) return true;
  switch (key.reportKey) {
    case ReportKey::Yes:
      if (up.buttons == ReportButtons::YesNo) answer(IDYES);
      return true;
    case ReportKey::No:
    case ReportKey::Escape:
      answer(up.buttons == ReportButtons::YesNo ? IDNO : IDOK);
      return true;
    case ReportKey::Enter:
    case ReportKey::Space:
    case ReportKey::Tab:
    case ReportKey::BackTab:
    case ReportKey::Left:
    case ReportKey::Right:
      return message.message == WM_SYSKEYDOWN;  // with Alt they answer nothing
    case ReportKey::Other:
      return true;
  }
  return true;
}

LRESULT CALLBACK filterBoxMessage(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX && up.box != nullptr) {
    const MSG& message = *reinterpret_cast<const MSG*>(lParam);
    if ((message.hwnd == up.box || IsChild(up.box, message.hwnd)) && takeBoxKey(message)) return 1;
  }
  return CallNextHookEx(up.keys, code, wParam, lParam);
}

}  // namespace

std::wstring reportBoxText(const char* text) {
  std::string utf8;
  for (const char* at = text; *at != '\0'; ++at) {
    const auto code = static_cast<unsigned char>(*at);
    if (code == '\n') {
      utf8 += '\n';
    } else {
      utf8 += utf8OfCode(code).text();
    }
  }
  return wideFromUtf8(utf8);
}

std::optional<ReportAnswer> showReportBox(HWND owner, const ReportRequest& request) {
  const std::wstring title = reportBoxText(request.title);
  const std::wstring text = reportBoxText(request.text);
  const bool yesNo = request.buttons == ReportButtons::YesNo;
  up = BoxUp{owner, nullptr, request.buttons, nullptr, nullptr};
  const DWORD thread = GetCurrentThreadId();
  up.activation = SetWindowsHookExW(WH_CBT, watchActivation, nullptr, thread);
  up.keys = SetWindowsHookExW(WH_MSGFILTER, filterBoxMessage, nullptr, thread);
  const UINT style = (yesNo ? MB_YESNO : MB_OK) | MB_DEFBUTTON1 | MB_APPLMODAL | MB_TOPMOST | MB_SETFOREGROUND;
  const int result = MessageBoxW(owner, text.c_str(), title.c_str(), style);
  if (up.keys != nullptr) UnhookWindowsHookEx(up.keys);
  if (up.activation != nullptr) UnhookWindowsHookEx(up.activation);
  up = BoxUp{};
  switch (result) {
    case IDYES:
      return ReportAnswer::Yes;
    case IDNO:
    case IDCANCEL:  // Escape under wine, or the box closed
      return yesNo ? ReportAnswer::No : ReportAnswer::Ok;
    case IDOK:
      return ReportAnswer::Ok;
    default:
      return std::nullopt;
  }
}

HWND reportBoxUp() { return up.box; }
