// SPDX-License-Identifier: MIT
#pragma once
// The program's arguments after its name, as UTF-8, read from the system's
// own record of them: on Windows the C runtime's argv holds them in the ANSI
// code page, where a character outside it is lost; the UTF-16 command line
// keeps every one. Windows only (os/windows_program_arguments.cpp).

#include <string>
#include <vector>

std::vector<std::string> programArguments();
