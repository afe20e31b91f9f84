// SPDX-License-Identifier: MIT
#pragma once
// The terminal as the program takes it over and gives it back: curses on the
// alternate screen, raw keys, a short escape delay; and the way back to the
// shell's screen, cursor and modes, which every end of the program takes.

// Takes over the terminal on standard input and output. False, with the
// reason on stderr, when they are no terminal that curses can drive, or one
// whose cursor cannot be moved to a place (TERM=dumb).
bool openTerminal();

// The input and output modes the program runs in, on the current curses
// screen: raw keys, the keypad's sequences, the cursor hidden until the
// calendar shows it. In the background of its terminal the first of them
// stops the process (SIGTTOU) until it is in the foreground.
void setTerminalModes();

// Gives the terminal back as it was. Safe to call more than once.
void restoreTerminal();
