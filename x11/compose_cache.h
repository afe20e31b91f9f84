// SPDX-License-Identifier: MIT
#pragma once
// Where Xlib keeps the compose table it reads for the input method.
//
// Opening the input method (which the window does once its first frame is
// out) makes Xlib read the locale's compose table: in a UTF-8 locale
// 500 KB of text, about 10 ms of every start. Xlib can keep the parsed table
// in a cache file and map it on later starts (well under 1 ms), but only in a
// directory that exists: the one XCOMPOSECACHE names, else a system one that
// Debian does not make, else ~/.compose-cache, which nothing makes either.
// So the program names a directory of its own in the user's cache. Xlib
// names each cache file after the table it was made from and makes it again
// when that table changes. For root (and set-user-ID runs) Xlib keeps no
// cache at all, and the program makes no directory.

#include <string>

// The directory for the cache, from these values of XDG_CACHE_HOME and HOME
// (either may be null): XDG_CACHE_HOME when it is an absolute path, else
// ~/.cache, then the program's own directory in it. Empty when neither
// gives an absolute path.
std::string composeCacheDirectory(const char* xdgCacheHome, const char* home);

// Unless XCOMPOSECACHE is set already or the program runs as root, makes the
// directory (private to the user) and sets XCOMPOSECACHE to it. Before any
// thread starts; anything that fails leaves Xlib to read the table as before.
void keepComposeCache();
