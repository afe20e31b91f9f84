// SPDX-License-Identifier: MIT
// The measured program, started and ended by the probe.
#pragma once

#include <sys/types.h>

#include <string>

// Whom the program runs as: an ordinary user, as on a desktop, rather than
// the probe's root. Unset, it runs as the probe does.
struct ProgramUser {
  bool set = false;
  uid_t uid = 0;
  gid_t gid = 0;
  std::string home;  // its HOME
};

// The user of this name, with `home` as HOME; exits the probe when there is
// no such user.
ProgramUser programUser(const std::string& name, const std::string& home);

// Starts argv[0] with these arguments, as `user`; exits the probe when fork
// fails.
pid_t startProgram(char** argv, const ProgramUser& user);

// Whether the program has ended (and is reaped).
bool hasEnded(pid_t pid);

// SIGTERM, then SIGKILL when it lingers; reaps it.
void endProgram(pid_t pid);
