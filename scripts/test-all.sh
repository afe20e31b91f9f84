#!/usr/bin/env bash
# Builds everything and runs every test (installing missing packages first):
# the headless unit tests, the end-to-end tests of the real window under Xvfb,
# the sanitizer builds and a short run of each fuzzer. Every build here treats
# compiler warnings as errors (the presets test, asan, tsan and fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
jobs=$(nproc)

cmake --preset test
cmake --build --preset test -j"$jobs"
ctest --preset test -j"$jobs"

bash scripts/sanitize.sh
bash scripts/fuzz.sh
