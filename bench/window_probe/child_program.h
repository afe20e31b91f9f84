// The measured program, started and ended by the probe.
#pragma once

#include <sys/types.h>

// Starts argv[0] with these arguments; exits the probe when fork fails.
pid_t startProgram(char** argv);

// Whether the program has ended (and is reaped).
bool hasEnded(pid_t pid);

// SIGTERM, then SIGKILL when it lingers; reaps it.
void endProgram(pid_t pid);
