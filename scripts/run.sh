#!/usr/bin/env bash
# Builds the calendar in release mode (installing missing packages first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCALENDAR_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target perpetual-calendar
exec build/release/window/perpetual-calendar
