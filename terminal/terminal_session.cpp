#include "terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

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
  // Without cursor addressing the screen would be written as one run-on line.
  const char* cursorAddressing = tigetstr("cup");
  if (cursorAddressing == nullptr || cursorAddressing == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(terminal);
    terminal = nullptr;
    const char* type = std::getenv("TERM");
    std::fprintf(stderr, "perpetual-calendar: TERM=%s names a terminal without cursor addressing\n",
                 type != nullptr ? type : "");
    return false;
  }
  setTerminalModes();
  return true;
}

void setTerminalModes() {
  // Raw: Ctrl+C, Ctrl+Z, Ctrl+S and Ctrl+Q come as keys, not as signals or
  // flow control; Ctrl+C is then the program's own stop request.
  raw();
  noecho();
  nonl();                // Enter comes as 13, as the calendar takes it
  keypad(stdscr, TRUE);  // the terminal's keys send the sequences its description names
  nodelay(stdscr, TRUE);
  typeahead(-1);           // drawing is never cut short by keys waiting: they are read apart from curses
  leaveok(stdscr, FALSE);  // the terminal's cursor stands where the calendar's does
  curs_set(0);
}

void restoreTerminal() {
  if (terminal == nullptr || isendwin()) return;
  // The shell's screen, the cursor, the keypad and the modes of the line.
  endwin();
  std::fflush(stdout);
}
