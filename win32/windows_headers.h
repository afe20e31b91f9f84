// SPDX-License-Identifier: MIT
#pragma once
// Windows' headers as the window's files take them: Unicode calls, without
// the min and max macros that would break the standard library's.

#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
