// SPDX-License-Identifier: MIT
// On Windows a process is listed by its program file's name, which is the
// program's own (perpetual-calendar.exe): there is nothing to rename.
#include "os/process_name.h"

void nameProcess(const char*) {}
