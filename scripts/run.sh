#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calendar in release mode (installing missing packages first) and starts it.
# What the installing and the build write goes to standard error, so that
# standard output is the calendar's alone (`bash scripts/run.sh 11 2024 > f`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh run >&2
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" >&2
exec build/release/perpetual-calendar "$@"
