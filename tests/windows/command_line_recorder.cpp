// SPDX-License-Identifier: MIT
// A stand-in for the window's program in the console program's tests: it
// writes each argument it was given, as UTF-8, one a line, into the file
// that CALENDAR_RECORD names, and ends. Windows only.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "os/program_arguments.h"

int main() {
  const char* record = std::getenv("CALENDAR_RECORD");
  if (record == nullptr) return 2;
  std::string lines;
  for (const std::string& argument : programArguments()) lines += argument + "\n";
  std::FILE* file = std::fopen(record, "wb");
  if (file == nullptr) return 1;
  std::fwrite(lines.data(), 1, lines.size(), file);
  return std::fclose(file) == 0 ? 0 : 1;
}
