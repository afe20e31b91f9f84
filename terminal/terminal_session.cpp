#include "terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Long enough for the rest of a key's escape sequence to arrive, even over
// SSH, and short enough that a lone Escape is taken at once.
constexpr int EscapeDelayMilliseconds = 25;

SCREEN* terminal = nullptr;

// The screen shows code page 437 as Unicode and keys come as UTF-8. Where the
// environment names no UTF-8 locale (a bare C locale, as under many service
// managers and in minimal containers) the program still speaks UTF-8, as
// every terminal of today does.
void useUtf8() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

bool openTerminal() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("perpetual-calendar: --terminal needs a terminal on its input and output\n", stderr);
    return false;
  }
  useUtf8();
  terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    const char* type = std::getenv("TERM");
    std::fprintf(stderr, "perpetual-calendar: cannot drive a terminal of type '%s'\n", type != nullptr ? type : "");
    return false;
  }
  set_term(terminal);
  setTerminalModes();
  return true;
}

void setTerminalModes() {
  // Raw: Ctrl+C, Ctrl+Z, Ctrl+S and Ctrl+Q come as keys, not as signals or
  // flow control; Ctrl+C is then the program's own stop request.
  raw();
  noecho();
  nonl();  // Enter comes as 13, as the calendar takes it
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(EscapeDelayMilliseconds);
  leaveok(stdscr, FALSE);  // the terminal's cursor stands where the calendar's does
  curs_set(0);
}

void restoreTerminal() {
  if (terminal == nullptr || isendwin()) return;
  // The shell's screen, the cursor, the keypad and the modes of the line.
  endwin();
  std::fflush(stdout);
}
