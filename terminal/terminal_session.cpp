// SPDX-License-Identifier: MIT
#include "terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "os/stop_grace.h"
#include "messages/quoted_text.h"

namespace {

// TERM as messages show it, its control characters escaped.
std::string quotedTerm() {
  const char* type = std::getenv("TERM");
  return quotedArgument(type != nullptr ? type : "");
}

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

// What gives the terminal back should a stop's grace end the process
// (os/stop_grace.h), as restoreTerminal() does: the shell's line modes,
// and the bytes that end the program's attributes, show the cursor, leave
// keypad mode, bracketed paste and the alternate screen. CAN first ends an
// escape sequence that the program may have been cut off in the middle of.
void keepRestoreForStopGrace(const termios& shellModes) {
  std::string bytes = "\x18";
  for (const char* name : {"sgr0", "cnorm", "rmkx"}) bytes += terminalCapability(name);
  if (bracketedPaste()) bytes += terminalCapability("BD");
  bytes += terminalCapability("rmcup");
  keepTerminalRestore(STDOUT_FILENO, bytes, shellModes);
}

// Bytes for the terminal that the program opened (none else: curses may
// drive another screen), apart from curses' drawing, which knows nothing of
// them.
void sendToTerminal(const std::string& bytes) {
  if (terminal == nullptr) return;
  std::fputs(bytes.c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

std::string terminalCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string bytes;
  for (std::string_view rest = value; !rest.empty();) {
    const std::size_t delay = rest.find("$<");
    const std::size_t end = delay == std::string_view::npos ? delay : rest.find('>', delay);
    if (end == std::string_view::npos) {
      bytes += rest;
      break;
    }
    bytes += rest.substr(0, delay);
    rest.remove_prefix(end + 1);
  }
  return bytes;
}

bool bracketedPaste() {
  for (const char* name : {"BE", "BD", "PS", "PE"}) {
    if (terminalCapability(name).empty()) return false;
  }
  return true;
}

bool openTerminal() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("perpetual-calendar: --terminal needs a terminal on its input and output\n", stderr);
    return false;
  }
  useUtf8();
  termios shellModes{};
  const bool modesRead = tcgetattr(STDOUT_FILENO, &shellModes) == 0;
  terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    std::fprintf(stderr, "perpetual-calendar: cannot drive a terminal of type %s\n", quotedTerm().c_str());
    return false;
  }
  set_term(terminal);
  // Without cursor addressing the screen would be written as one run-on line.
  const char* cursorAddressing = tigetstr("cup");
  if (cursorAddressing == nullptr || cursorAddressing == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(terminal);
    terminal = nullptr;
    std::fprintf(stderr, "perpetual-calendar: TERM=%s names a terminal without cursor addressing\n",
                 quotedTerm().c_str());
    return false;
  }
  if (modesRead) keepRestoreForStopGrace(shellModes);
  setTerminalModes();
  return true;
}

void setTerminalModes() {
  // Raw: Ctrl+C, Ctrl+Z, Ctrl+S and Ctrl+Q come as keys, not as signals or
  // flow control; Ctrl+C is then the program's own stop request.
  raw();
  setTerminalHeld(true);
  noecho();
  nonl();                // Enter comes as 13, as the calendar takes it
  keypad(stdscr, TRUE);  // the terminal's keys send the sequences its description names
  nodelay(stdscr, TRUE);
  typeahead(-1);           // drawing is never cut short by keys waiting: they are read apart from curses
  leaveok(stdscr, FALSE);  // the terminal's cursor stands where the calendar's does
  curs_set(0);
  if (bracketedPaste()) sendToTerminal(terminalCapability("BE"));
}

void restoreTerminal() {
  if (terminal == nullptr || isendwin()) return;
  // Bracketed paste off; the shell's screen, the cursor, the keypad and the
  // modes of the line.
  if (bracketedPaste()) sendToTerminal(terminalCapability("BD"));
  endwin();
  std::fflush(stdout);
  setTerminalHeld(false);
}
