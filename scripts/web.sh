#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calendar's page (installing missing packages first):
# perpetual-calendar.html, one file that holds the program as WebAssembly,
# its script and its style, and needs nothing else. Open it from disk or
# serve it over http. It is built in build/web, or in the folder given (the
# page's tests build it in their own build folder).
#
#   bash scripts/web.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build/web}
bash scripts/install-packages.sh web
# Emscripten runs its JavaScript tools with the node on PATH, which finds
# Debian's JavaScript modules (acorn) only when told where they are.
export NODE_PATH=/usr/share/nodejs
cmake --preset web -B "$folder" >/dev/null
cmake --build "$folder" --target page -j"$(nproc)"
echo "page: $folder/perpetual-calendar.html"
