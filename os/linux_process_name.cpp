// SPDX-License-Identifier: MIT
// On Linux: the thread's command name (prctl), which ps shows for a process
// of one thread.
#include <sys/prctl.h>

#include "os/process_name.h"

void nameProcess(const char* name) { prctl(PR_SET_NAME, name); }
