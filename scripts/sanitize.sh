#!/usr/bin/env bash
# Builds the tests with sanitizers, each configuration in a build directory of
# its own, and runs them. A failing test or any sanitizer report fails the
# script.
#   build/asan   every test, unit and end-to-end, with AddressSanitizer,
#                UndefinedBehaviorSanitizer and the standard library's own
#                bounds checks (_GLIBCXX_ASSERTIONS, which see an index past a
#                std::array inside a record, where AddressSanitizer cannot)
#   build/tsan   the window program with ThreadSanitizer under its end-to-end
#                tests (label e2e), and the hand-over between threads under
#                its own tests (label threads)
# The presets asan and tsan (CMakePresets.json) name both configurations and
# the sanitizer options of their test runs: reports are written to files as
# well as ending the process that made them, so that a report from a program
# started by a test counts even when that test only looks at the window. Leaks
# inside system libraries are left out by scripts/lsan-suppressions.txt.
#
#   bash scripts/sanitize.sh            both configurations
#   bash scripts/sanitize.sh thread     only one of them (address or thread)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
jobs=$(nproc)
stages=(address thread)
if (($# > 0)); then stages=("$@"); fi
failed=()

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

for stage in "${stages[@]}"; do
  case $stage in
    address)
      echo "== AddressSanitizer + UndefinedBehaviorSanitizer: all tests =="
      run_preset asan || failed+=("address,undefined")
      ;;
    thread)
      echo "== ThreadSanitizer: the end-to-end tests and the threads' hand-over =="
      run_preset tsan || failed+=("thread")
      ;;
    *)
      echo "sanitize: no stage $stage (address or thread)" >&2
      exit 2
      ;;
  esac
done

if ((${#failed[@]} > 0)); then
  echo "sanitize: FAILED with ${failed[*]}"
  exit 1
fi
echo "sanitize: no sanitizer report"
