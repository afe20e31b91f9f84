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

enum class Output { Other, Console, ConsoleWithEscapes };

// What `handle` writes to; a console's screen is set to read the escapes.
Output prepareConsole(HANDLE handle) {
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) return Output::Other;
  const bool escapes =
      SetConsoleMode(handle, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
  return escapes ? Output::ConsoleWithEscapes : Output::Console;
}

}  // namespace

bool prepareConsoleOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // The C runtime writes an unbuffered stream a character at a time, and a
  // console decodes each write alone: the two bytes of a UTF-8 'ä' would
  // show as two replacement characters. Buffered, a message goes out whole
  // when the program ends or flushes.
  std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
  const Output output = prepareConsole(GetStdHandle(STD_OUTPUT_HANDLE));
  const Output error = prepareConsole(GetStdHandle(STD_ERROR_HANDLE));
  if (output == Output::Other && error == Output::Other) return false;
  codePageBefore = GetConsoleOutputCP();
  if (codePageBefore != CP_UTF8 && SetConsoleOutputCP(CP_UTF8) != 0) std::atexit(giveCodePageBack);
  return output == Output::ConsoleWithEscapes;
}
