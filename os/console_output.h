// SPDX-License-Identifier: MIT
#pragma once
// Standard output and error as printing writes them: UTF-8 bytes with bare
// line feeds, byte for byte what the program writes on Linux, into a pipe
// or a file as much as into a console. Where one of them is a console
// window, it is set to show UTF-8 (so that every character shows, whatever
// code page the console had) and to read the escape that shows today in
// reverse video; the console's code page is given back when the program
// ends. Windows only (os/windows_console_output.cpp): a Linux terminal
// takes the bytes as they are.

// Call once, before anything is written. Returns whether standard output is
// a console window that shows the escapes: the terminal that printing's
// --color=auto marks today on, which on Windows sets no TERM to say so.
bool prepareConsoleOutput();
