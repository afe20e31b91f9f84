// SPDX-License-Identifier: MIT
// On Windows: the C runtime's streams in binary mode (its text mode would
// write CR LF), the console's output code page set to UTF-8 and its virtual
// terminal sequences on.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "os/console_output.h"

namespace {

UINT codePageBefore = 0;

void giveCodePageBack() { SetConsoleOutputCP(codePageBefore); }

// Whether `handle` is a console's screen, whose modes it sets if so.
bool prepareConsole(HANDLE handle) {
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) return false;
  SetConsoleMode(handle, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  return true;
}

}  // namespace

void prepareConsoleOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const bool outputIsConsole = prepareConsole(GetStdHandle(STD_OUTPUT_HANDLE));
  const bool errorIsConsole = prepareConsole(GetStdHandle(STD_ERROR_HANDLE));
  if (!outputIsConsole && !errorIsConsole) return;
  codePageBefore = GetConsoleOutputCP();
  if (codePageBefore != CP_UTF8 && SetConsoleOutputCP(CP_UTF8) != 0) std::atexit(giveCodePageBack);
}
