// SPDX-License-Identifier: MIT
#include "process_counters.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The fields of /proc/PID/stat after the command name (which may hold
// spaces), so that field 3 (state) is the first.
std::vector<std::string> statFields(const std::string& path) {
  std::ifstream stat(path);
  std::string line;
  std::vector<std::string> fields;
  if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return fields;
  // Searching from the end finds the bracket that closes the command name even when the name holds
  // brackets itself. For "42 (a) b) S 1 ..." the rest starts at "S", so index 0 is the state and
  // index 1 the parent's id.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;
}

// A directory that cannot be opened gives an empty list, so a process that has ended simply adds
// no threads.
std::vector<std::string> numericEntries(const std::string& directory) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(directory.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (std::isdigit(static_cast<unsigned char>(entry->d_name[0])) != 0) names.emplace_back(entry->d_name);
    }
    closedir(dir);
  }
  return names;
}

long statusValue(const std::string& path, const std::string& key) {
  std::ifstream status(path);
  for (std::string line; std::getline(status, line);) {
    // Anchoring the key at the start of the line keeps "voluntary_ctxt_switches" from matching the
    // "nonvoluntary_ctxt_switches" line. std::stol skips the blanks before the number and stops at
    // a unit after it.
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  }
  return 0;
}

}  // namespace

std::vector<pid_t> processTree(pid_t root) {
  std::multimap<pid_t, pid_t> children;
  for (const std::string& name : numericEntries("/proc")) {
    const std::vector<std::string> fields = statFields("/proc/" + name + "/stat");
    if (fields.size() > 1) children.emplace(static_cast<pid_t>(std::stol(fields[1])), std::stoi(name));
  }
  std::vector<pid_t> tree{root};
  // The list grows while it is walked, so it is indexed: push_back may move the elements. With
  // root 10, children 11 and 12, and 13 under 11, it becomes 10, 11, 12, 13.
  for (std::size_t i = 0; i < tree.size(); ++i) {
    const auto [first, last] = children.equal_range(tree[i]);
    for (auto it = first; it != last; ++it) tree.push_back(it->second);
  }
  return tree;
}

ProcessCounters readCounters(const std::vector<pid_t>& processes) {
  ProcessCounters counters;
  for (const pid_t pid : processes) {
    const std::string directory = "/proc/" + std::to_string(pid);
    const std::vector<std::string> fields = statFields(directory + "/stat");
    // Field n of the stat line sits at index n - 3, so fields 14 and 15 are at 11 and 12, and 13
    // entries are the least that will do.
    if (fields.size() < 13) continue;  // gone meanwhile
    ++counters.processes;
    counters.cpuTicks += std::stol(fields[11]) + std::stol(fields[12]);  // utime, stime
    for (const std::string& thread : numericEntries(directory + "/task")) {
      const std::string task = directory + "/task/" + thread;
      ++counters.threads;
      counters.contextSwitches += statusValue(task + "/status", "voluntary_ctxt_switches") +
                                  statusValue(task + "/status", "nonvoluntary_ctxt_switches");
      std::ifstream schedstat(task + "/schedstat");
      long long running = 0;
      if (schedstat >> running) counters.cpuNanoseconds += running;
    }
  }
  return counters;
}

std::vector<pid_t> processesRunning(const std::vector<pid_t>& processes, const std::string& executable) {
  char wanted[PATH_MAX];
  // Links are resolved first because /proc/PID/exe names the resolved file; a path that cannot be
  // resolved matches nothing.
  if (realpath(executable.c_str(), wanted) == nullptr) return {};
  std::vector<pid_t> running;
  for (const pid_t pid : processes) {
    char target[PATH_MAX];
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    // readlink adds no terminator, so one byte is kept back for it.
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0) continue;
    target[length] = '\0';
    if (std::string(target) == wanted) running.push_back(pid);
  }
  return running;
}

std::optional<long> peakResidentKib(pid_t pid) {
  const long peak = statusValue("/proc/" + std::to_string(pid) + "/status", "VmHWM");
  // statusValue gives 0 for an unreadable file or an absent line, which must not pass for a
  // measured peak.
  if (peak == 0) return std::nullopt;
  return peak;
}
