// SPDX-License-Identifier: MIT
#include "win32/clipboard.h"

#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "os/windows_text.h"
#include "screen/clipboard_text.h"

namespace {

// Another program may hold the clipboard open for a moment.
constexpr int OpenAttempts = 5;
constexpr DWORD OpenPauseMilliseconds = 2;

bool openClipboard(HWND window) {
  for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
    if (OpenClipboard(window)) return true;
    Sleep(OpenPauseMilliseconds);
  }
  return false;
}

// The screen's text as Windows' programs take text from the clipboard:
// lines ending in CR LF.
std::wstring clipboardTextOf(const TextScreen& shown) {
  std::string lines;
  for (const char byte : clipboardTextOfScreen(shown)) {
    if (byte == '\n') lines += '\r';
    lines += byte;
  }
  return wideFromUtf8(lines);
}

void copyText(HWND window, const std::wstring& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return;
  void* at = GlobalLock(memory);
  if (at == nullptr) {
    GlobalFree(memory);
    return;
  }
  std::memcpy(at, text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!openClipboard(window)) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  // The clipboard owns the memory once it took it.
  if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  CloseClipboard();
}

std::string pastedText(HWND window) {
  std::string text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !openClipboard(window)) return text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(memory))) {
      // Up to its terminating zero, within the memory the clipboard holds.
      const std::size_t most = GlobalSize(memory) / sizeof(wchar_t);
      std::size_t length = 0;
      while (length < most && units[length] != L'\0') ++length;
      text = utf8FromWide(std::wstring_view(units, length));
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

void ClipboardCommands::request(WindowCommand command) {
  if (command == WindowCommand::Copy) copyRequested_ = true;
  if (command == WindowCommand::Paste) pasteRequested_ = true;
}

void ClipboardCommands::serve(const TextScreen& shown) {
  // Without the memory for the text the clipboard keeps what it had, and
  // nothing of a paste too large is typed.
  try {
    if (std::exchange(copyRequested_, false)) copyText(window_, clipboardTextOf(shown));
    if (std::exchange(pasteRequested_, false)) {
      const std::string text = pastedText(window_);
      if (!text.empty()) {
        const std::vector<Key> keys = keysOfClipboardText(text);
        host_.paste(keys);
      }
    }
  } catch (const std::bad_alloc&) {
  }
}
