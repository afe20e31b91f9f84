#!/usr/bin/env bash
# Builds the tests with sanitizers, each configuration in a build directory of
# its own, and runs them. A failing test or any sanitizer report fails the
# script.
#   build/asan   every test, unit and end-to-end, with AddressSanitizer,
#                UndefinedBehaviorSanitizer and the standard library's own
#                bounds checks (_GLIBCXX_ASSERTIONS, which see an index past a
#                std::array inside a record, where AddressSanitizer cannot)
#   build/tsan   the window program with ThreadSanitizer under its end-to-end
#                tests (label e2e): the calendar thread beside the window's
# Reports are written to files as well as ending the process that made them,
# so that a report from a program started by a test counts even when that test
# only looks at the window. Leaks inside system libraries are left out by
# scripts/lsan-suppressions.txt.
#
#   bash scripts/sanitize.sh            both configurations
#   bash scripts/sanitize.sh thread     only one of them (address or thread)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
stages=(address thread)
if (($# > 0)); then stages=("$@"); fi
failed=()

# Runs ctest in a build directory with sanitizer reports going to its
# sanitizer-logs folder; fails when a test fails or anything was reported.
run_tests() {
  local build=$1
  shift
  local logs=$PWD/$build/sanitizer-logs
  rm -rf "$logs"
  mkdir -p "$logs"
  local status=0
  ASAN_OPTIONS="log_path=$logs/asan:halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1" \
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0" \
  UBSAN_OPTIONS="log_path=$logs/ubsan:halt_on_error=1:print_stacktrace=1" \
  TSAN_OPTIONS="log_path=$logs/tsan:halt_on_error=1:second_deadlock_stack=1" \
    ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@" || status=1
  local report
  for report in "$logs"/*; do
    [[ -e "$report" ]] || continue
    status=1
    echo "sanitize: report in $report:"
    cat "$report"
  done
  return "$status"
}

if [[ " ${stages[*]} " == *" address "* ]]; then
  echo "== AddressSanitizer + UndefinedBehaviorSanitizer: all tests =="
  cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS -DCALENDAR_SANITIZE=address,undefined >/dev/null
  cmake --build build/asan -j"$jobs"
  run_tests build/asan || failed+=("address,undefined")
fi

if [[ " ${stages[*]} " == *" thread "* && -f tests/e2e/CMakeLists.txt ]]; then
  echo "== ThreadSanitizer: the end-to-end tests of the window program =="
  cmake -S . -B build/tsan -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCALENDAR_SANITIZE=thread >/dev/null
  # Only what the end-to-end tests run: the program and the helpers of their
  # own directory.
  cmake --build build/tsan -j"$jobs" --target perpetual-calendar
  make -C build/tsan/tests/e2e -j"$jobs" --no-print-directory
  run_tests build/tsan -L e2e || failed+=("thread")
fi

if ((${#failed[@]} > 0)); then
  echo "sanitize: FAILED with ${failed[*]}"
  exit 1
fi
echo "sanitize: no sanitizer report"
