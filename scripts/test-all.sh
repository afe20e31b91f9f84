#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test (installing missing packages first):
# the headless unit tests, the end-to-end tests of the real window under Xvfb,
# the Windows program cross-built and tested under wine (ctest -L windows),
# the Debian package with lintian, the sanitizer build and a short run of each
# fuzzer. The preset builds here treat compiler warnings as errors (test, asan
# and fuzz); the package is built as Debian builds packages.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
jobs=$(nproc)

bash scripts/windows.sh
cmake --preset test
cmake --build --preset test -j"$jobs"
ctest --preset test -j"$jobs"

bash tests/package/test_package.sh

bash scripts/sanitize.sh
bash scripts/fuzz.sh
