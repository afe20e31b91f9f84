#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the Windows window's program (bash scripts/windows.sh builds it)
# under wine on Xvfb, as scripts/bench.sh measures the X11 window: beside a
# floor under the same wine (bench/win32_floor: one window that puts a 16x16
# block for each key, as the calendar puts its cells), with the same probe
# (bench/window_probe), and prints one table of each figure for both and
# their ratio, and the .exe's size and imports. Reported, never asserted;
# the raw results stay in build/bench/windows-results.
#
#   bash scripts/bench-windows.sh          5 starts and 60 keys each
#   RUNS=9 KEYS=200 bash scripts/bench-windows.sh
#
# Starts take turns after one warm-up each (the prefix's first start of a
# program loads more); keys go in four turns of KEYS/4, 1 and BackSpace by
# turns at random gaps, each timed from the key to the X server's Damage
# event that brought its echo. The wine server runs for the whole bench
# (started first, so that no start pays for it); no window manager runs, as
# in the window's own tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test
bash scripts/windows.sh >/dev/null
cmake --build --preset windows --target win32_floor >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench --target window_probe -j"$(nproc)" >/dev/null

build=build/bench
results=$build/windows-results
runs=${RUNS:-5}
keys=${KEYS:-60}
key_rounds=4
rm -rf "$results"
mkdir -p "$results"
program=build/windows/perpetual-calendar.exe
floor=build/windows/win32_floor.exe
stat -c %s "$program" >"$results/exe-size.txt"
x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\tDLL Name: //p' >"$results/exe-imports.txt"

export WINEPREFIX=$PWD/$build/wine-prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null || true
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$results/display" 2>"$results/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$results/display" ]] && break; sleep 0.1; done
[[ -s "$results/display" ]] || { echo "bench: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$results/display")"
export DISPLAY
if [[ ! -e $WINEPREFIX/system.reg ]]; then
  wineboot --init >/dev/null 2>&1
  wineserver -w
fi
wineserver -p
wine wineboot </dev/null >/dev/null 2>&1

as_user=()  # root: the prefix is root's
source bench/probe_into.sh

echo "== start to first frame under wine: $runs runs each, taking turns, after one warm-up =="
probe_into "$results/warm-up.txt" --first-frame year-question -- wine "$program"
probe_into "$results/warm-up.txt" --first-frame settled-text -- wine "$floor"
for _ in $(seq "$runs"); do
  probe_into "$results/calendar-start.txt" --first-frame year-question -- wine "$program"
  probe_into "$results/floor-start.txt" --first-frame settled-text -- wine "$floor"
done

echo "== $keys keys each under wine, in $key_rounds turns =="
for _ in $(seq "$key_rounds"); do
  probe_into "$results/calendar-keys.txt" --first-frame year-question --latency-keys $((keys / key_rounds)) \
    --cursor-lines 16,2 -- wine "$program"
  probe_into "$results/floor-keys.txt" --first-frame settled-text --latency-keys $((keys / key_rounds)) \
    -- wine "$floor"
done

python3 bench/windows_table.py "$results" | tee "$results/table.txt"
