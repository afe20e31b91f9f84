#include "child_program.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

pid_t startProgram(char** argv) {
  const pid_t child = fork();
  if (child < 0) {
    std::perror("window_probe: fork");
    std::exit(2);
  }
  if (child == 0) {
    execvp(argv[0], argv);
    std::perror("window_probe: exec");
    _exit(127);
  }
  return child;
}

bool hasEnded(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; }

void endProgram(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (hasEnded(pid)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
