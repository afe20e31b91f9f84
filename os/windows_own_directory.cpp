// SPDX-License-Identifier: MIT
// The own folder on Windows: the module's file name, which the system
// always knows, as UTF-8 with the backslash that ends its folder; argv[0]
// and PATH are not needed.
#include <windows.h>

#include <string>

#include "os/own_directory.h"
#include "os/windows_text.h"

std::string ownDirectory(const char*, const char*) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut off: try a longer buffer
  }
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return {};
  return utf8FromWide(path.substr(0, separator + 1));
}
