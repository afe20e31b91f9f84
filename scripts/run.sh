#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calendar in release mode (installing missing packages first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/perpetual-calendar "$@"
