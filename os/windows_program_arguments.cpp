// SPDX-License-Identifier: MIT
// On Windows: the UTF-16 command line split as the C runtime splits it
// (CommandLineToArgvW), each argument turned into UTF-8.
#include <windows.h>
// CommandLineToArgvW
#include <shellapi.h>

#include "os/program_arguments.h"
#include "os/windows_text.h"

std::vector<std::string> programArguments() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (words == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(utf8FromWide(words[i]));
  LocalFree(words);
  return arguments;
}
