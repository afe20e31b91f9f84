// SPDX-License-Identifier: MIT
#pragma once
// The name that process lists (ps, top) show for this process, whatever the
// name of the program file it runs: a front end's program keeps the name
// users started, `perpetual-calendar`. Where the system cannot rename a
// running process, the call does nothing.

// `name`: at most 15 bytes are kept.
void nameProcess(const char* name);
