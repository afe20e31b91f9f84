// SPDX-License-Identifier: MIT
#include "child_program.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

// Runs the measured program as a child process: looks up the account it should have, forks and
// execs it, and reaps it at the end. The other functions work on the pid that startProgram
// returns.
ProgramUser programUser(const std::string& name, const std::string& home) {
  const passwd* entry = getpwnam(name.c_str());
  if (entry == nullptr) {
    std::fprintf(stderr, "window_probe: no user %s\n", name.c_str());
    std::exit(2);
  }
  return ProgramUser{true, entry->pw_uid, entry->pw_gid, home};
}

pid_t startProgram(char** argv, const ProgramUser& user) {
  const pid_t child = fork();
  if (child < 0) {
    std::perror("window_probe: fork");
    std::exit(2);
  }
  if (child == 0) {
    if (user.set) {
      // Groups and gid change first, because setuid gives up the root rights those calls need.
      if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0 ||
          setenv("HOME", user.home.c_str(), 1) != 0) {
        std::perror("window_probe: becoming the user");
        // _exit leaves alone the stdio buffers copied from the parent, which exit would write out
        // a second time.
        _exit(127);
      }
    }
    execvp(argv[0], argv);
    std::perror("window_probe: exec");
    _exit(127);
  }
  return child;
}

bool hasEnded(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; }

void endProgram(pid_t pid) {
  kill(pid, SIGTERM);
  // 200 waits of 10 ms give the program about two seconds to act on SIGTERM.
  for (int i = 0; i < 200; ++i) {
    if (hasEnded(pid)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
