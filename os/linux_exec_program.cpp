// SPDX-License-Identifier: MIT
// On Linux: execv, which leaves the process and its descriptors as they are.
#include <unistd.h>

#include <cerrno>

#include "os/exec_program.h"

int execProgram(const char* path, char* const arguments[]) {
  execv(path, arguments);
  return errno;
}
