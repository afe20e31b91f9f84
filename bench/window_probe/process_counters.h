// SPDX-License-Identifier: MIT
// What the kernel counts for a program: the program's process and every
// process it started (xterm's shell command, for one), all their threads.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

struct ProcessCounters {
  // voluntary_ctxt_switches + nonvoluntary_ctxt_switches of every thread
  // (/proc/PID/task/TID/status): each is one time a thread stopped running,
  // so over a quiet interval they count its wake-ups. A thread that ends
  // within an interval takes its counts with it; the figures assume the
  // program's threads live as long as it does.
  long contextSwitches = 0;
  // utime + stime of every process (/proc/PID/stat), in clock ticks.
  long cpuTicks = 0;
  // Time on a processor of every live thread (/proc/PID/task/TID/schedstat),
  // in nanoseconds: the same as the ticks, without their coarse resolution.
  long long cpuNanoseconds = 0;
  int processes = 0;
  int threads = 0;
};

// `root` and its descendants, found through the parent of every process.
std::vector<pid_t> processTree(pid_t root);

ProcessCounters readCounters(const std::vector<pid_t>& processes);

// The processes among `processes` that run `executable` (compared through
// /proc/PID/exe with the file's real path): the calendar's terminal front
// end among xterm's processes, for one.
std::vector<pid_t> processesRunning(const std::vector<pid_t>& processes, const std::string& executable);

// VmHWM of one process, in KiB.
std::optional<long> peakResidentKib(pid_t pid);
