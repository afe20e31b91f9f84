// SPDX-License-Identifier: MIT
// On Windows: CreateProcessW with this process's own command line, its
// first word (the program) replaced by the one started, so that every
// argument reaches it as typed, quotes and all. The child inherits no
// handle: a window program needs none of the console's.
#include <windows.h>

#include <string>
#include <string_view>

#include "os/start_program.h"
#include "os/windows_text.h"

namespace {

// The command line after its first word, which Windows reads up to the
// next quote when it opens with one, else up to the first blank.
std::wstring_view argumentsOf(std::wstring_view commandLine) {
  std::size_t end = 0;
  if (!commandLine.empty() && commandLine[0] == L'"') {
    end = commandLine.find(L'"', 1);
    end = end == std::wstring_view::npos ? commandLine.size() : end + 1;
  } else {
    end = commandLine.find_first_of(L" \t");
    if (end == std::wstring_view::npos) end = commandLine.size();
  }
  return commandLine.substr(end);
}

std::string systemMessage(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
      reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length > 0 ? std::wstring(text, length) : L"error " + std::to_wstring(error);
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
  return utf8FromWide(message);
}

}  // namespace

std::string startWithOwnArguments(const std::string& path) {
  const std::wstring program = wideFromUtf8(path);
  std::wstring commandLine = L"\"" + program + L"\"";
  commandLine += argumentsOf(GetCommandLineW());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &started) == 0) {
    return systemMessage(GetLastError());
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return {};
}
