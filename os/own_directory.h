// SPDX-License-Identifier: MIT
#pragma once
// The folder the running program lies in, as an absolute path with a slash
// at its end, so that the launcher finds the program it starts beside it
// whatever the working directory. The system's own record of the
// executable says it; where that is missing (as in some containers and
// chroots) the program is found as the shell that started it found it:
// argv[0] when it names a path, else the first folder of PATH that holds an
// executable of that name. Links are resolved in either case.

#include <string>

// `argumentZero` and `searchPath` are argv[0] and PATH, either may be null.
// Empty when nothing leads to the program.
std::string ownDirectory(const char* argumentZero, const char* searchPath);
