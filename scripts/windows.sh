#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows program with mingw-w64 (installing missing
# packages first) into build/windows:
#   perpetual-calendar.exe   the window (win32/), GUI subsystem
#   perpetual-calendar.com   the console's program: printing, and else it
#                            starts the window (app/console_main.cpp)
#   perpetual-calendar-<version>.msi        the installer (packaging/windows/)
#   perpetual-calendar-<version>-windows-x64.zip  the programs without one
#   the core's unit tests as .exe files, which `ctest -L windows` in the
#   native test build runs under wine (tests/windows/)
# Each program is static and stripped: it imports only Windows' own DLLs.
#
#   bash scripts/windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)"
ls build/windows/perpetual-calendar.* build/windows/perpetual-calendar-*
