#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calendar's page (installing missing packages first):
# build/web/perpetual-calendar.html, one file that holds the program as
# WebAssembly, its script and its style, and needs nothing else. Open it from
# disk or serve it over http.
#
#   bash scripts/web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh web
# Emscripten runs its JavaScript tools with the node on PATH, which finds
# Debian's JavaScript modules (acorn) only when told where they are.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
echo "page: build/web/perpetual-calendar.html"
