#!/usr/bin/env bash
# Builds everything and runs every test (installing missing packages first):
# the headless unit tests, the end-to-end tests of the real window under Xvfb,
# the sanitizer builds and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
jobs=$(nproc)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

for extra in scripts/sanitize.sh scripts/fuzz.sh; do
  if [[ -f "$extra" ]]; then bash "$extra"; fi
done
