// SPDX-License-Identifier: MIT
#pragma once
// The directory the running program lies in, as an absolute path with a
// slash at its end, so that the program finds the one it starts beside it
// whatever the working directory. The system's link to the executable says
// it; where that is missing (/proc not mounted, as in some containers and
// chroots) the program is found as the shell that started it found it:
// argv[0] when it names a path, else the first directory of PATH that holds
// an executable of that name. Links are resolved in either case, as the
// system's link is.

#include <string>

// `executableLink` is the system's link (/proc/self/exe); `argumentZero` and
// `searchPath` are argv[0] and PATH, either may be null. Empty when none of
// them leads to the program.
std::string ownDirectory(const char* executableLink, const char* argumentZero, const char* searchPath);
