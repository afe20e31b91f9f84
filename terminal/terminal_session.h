// SPDX-License-Identifier: MIT
#pragma once
// The terminal as the program takes it over and gives it back: curses on the
// alternate screen, raw keys, a short escape delay; and the way back to the
// shell's screen, cursor and modes, which every end of the program takes.

#include <string>

// Takes over the terminal on standard input and output. False, with the
// reason on stderr, when they are no terminal that curses can drive, or one
// whose cursor cannot be moved to a place (TERM=dumb).
bool openTerminal();

// The input and output modes the program runs in, on the current curses
// screen: raw keys, the keypad's sequences, bracketed paste, the cursor
// hidden until the calendar shows it. In the background of its terminal the
// first of them stops the process (SIGTTOU) until it is in the foreground.
void setTerminalModes();

// Gives the terminal back as it was. Safe to call more than once.
void restoreTerminal();

// A capability's string from the current terminal's description, without the
// padding delays ($<5>) that terminfo writes into some: what a terminal of
// today is sent for it. Empty when the terminal has none.
std::string terminalCapability(const char* name);

// Whether the terminal is asked for bracketed paste: where its description
// says how to turn it on and off (BE, BD) and how it marks a paste (PS, PE).
// While it is on, a paste arrives between the marks and is told apart from
// typing.
bool bracketedPaste();
