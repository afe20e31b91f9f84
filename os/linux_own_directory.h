// SPDX-License-Identifier: MIT
#pragma once
// ownDirectory (os/own_directory.h) with the system's link to the
// executable given, so that a test can name a link of its own, or one that
// is missing as it is where /proc is not mounted.

#include <string>

// `executableLink` stands for /proc/self/exe.
std::string ownDirectoryFromLink(const char* executableLink, const char* argumentZero, const char* searchPath);
