#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the tests with sanitizers in a build directory of their own, and runs
# them. A failing test or any sanitizer report fails the script.
#   build/asan   every test, unit and end-to-end, with AddressSanitizer,
#                UndefinedBehaviorSanitizer and the standard library's own
#                bounds checks (_GLIBCXX_ASSERTIONS, which see an index past a
#                std::array inside a record, where AddressSanitizer cannot)
# The program runs on one thread, so there is no ThreadSanitizer stage.
# The preset asan (CMakePresets.json) names the configuration and the
# sanitizer options of its test run: reports are written to files as well as
# ending the process that made them, so that a report from a program started
# by a test counts even when that test only looks at the window. Leaks inside
# system libraries are left out by scripts/lsan-suppressions.txt.
#
#   bash scripts/sanitize.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
jobs=$(nproc)

# Configures, builds and tests one preset, its sanitizer reports going to
# build/<preset>/sanitizer-logs; fails when a test fails or anything was
# reported.
run_preset() {
  local preset=$1
  local logs=build/$preset/sanitizer-logs
  cmake --preset "$preset" >/dev/null || return 1
  cmake --build --preset "$preset" -j"$jobs" || return 1
  rm -rf "$logs"
  mkdir -p "$logs"
  local status=0
  ctest --preset "$preset" -j"$jobs" || status=1
  local report
  for report in "$logs"/*; do
    [[ -e "$report" ]] || continue
    status=1
    echo "sanitize: report in $report:"
    cat "$report"
  done
  return "$status"
}

echo "== AddressSanitizer + UndefinedBehaviorSanitizer: all tests =="
if ! run_preset asan; then
  echo "sanitize: FAILED with address,undefined"
  exit 1
fi
echo "sanitize: no sanitizer report"
