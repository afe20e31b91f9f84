#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the calendar as a user feels it, side by side with a plain terminal
# (xterm) in the same run and under the same X server, and prints one table:
# each figure for both, their ratio, the target and whether it is met.
#
# Targets are reported, never asserted: the script fails only when it cannot
# measure. The raw results stay in build/bench/results.
#
#   bash scripts/bench.sh                 builds Release with the benchmarks and measures
#   RUNS=9 bash scripts/bench.sh          start-up runs per program (default 5; the median is shown)
#   KEYS=200 bash scripts/bench.sh        keys per program for key-to-screen (default 60)
#   IDLE_SECONDS=30 bash scripts/bench.sh length of the idle interval (default 10)
#   BURST_KEYS=400 bash scripts/bench.sh  keys per program counted for context switches (default 200)
#   PRINT_RUNS=500 bash scripts/bench.sh  prints of a year per program (default 200)
#   PAGE=0 bash scripts/bench.sh          leaves out the page (default 1: measured)
#
# What runs (bench/window_probe/main.cpp tells how each figure is taken):
#   - the core benchmarks, pinned to one core, median of three repetitions:
#     month layout and grid fill for every month of -4712..41220 in both
#     systems, one keystroke on a 255-character answer, and one key's echo
#     painted into a window's pixels in memory at scale 2, filled at 1.9
#     (1216x760) and 1.92 (1366x768), and at scale 1
#     (bench/painting_benchmark.cpp; the X server's part is not in it);
#   - under one Xvfb (1024x768x24), after one warm-up start each, taking turns:
#     * RUNS starts of the calendar, each timed to its first frame showing the
#       year question, then typed 2024 Enter 11 Enter g Enter, left to settle
#       on the month, and its peak resident memory (VmHWM) read; the first
#       frame and the month of every run are read back with the end-to-end
#       tests' screen decoder to confirm what they show;
#     * RUNS starts of xterm -hold -e ncal, each timed to its settled month,
#       with xterm's VmHWM; ncal's own peak is taken from one run of it alone;
#     * one session of the calendar, one of xterm -e cat and one of the
#       floor (bench/floor_client: the least an X client can do for a key,
#       put one 16x16 image and flush): IDLE_SECONDS while the question (or
#       cat) waits, counting the context switches of every thread and the
#       processor time (not for the floor, which never wakes on its own),
#       then KEYS keys (1 and BackSpace by turns) sent through XTEST at
#       random gaps of 150-600 ms, each timed from the key to the X server's
#       Damage event that brought its echo (a capture taken after the damage
#       tells an echo from a cursor's blink; none is taken while the program
#       draws), then BURST_KEYS keys 50 ms apart with no capture between
#       them, counting the context switches of every thread they cost (of
#       xterm's and cat's together); the number of threads of the calendar's
#       process (of xterm's, of the floor's) is read after each of these
#       steps, while the question still waits;
#     * KEYS keys each (1 and BackSpace by turns, at random gaps, timed as
#       above) to the calendar fullscreen at scale 2 on a second screen of
#       the same Xvfb (1280x800) and filled at scale 1.9 on a third
#       (1216x760), taking turns, each counted by the echo rule of its
#       scale for the top row, where the keys are typed: any change above
#       the cursor's lines (the bottom 4 of 32 lines at scale 2; at 1.9 the
#       bottom 6 of the first 31, which hold the cursor's 3.8 lines and the
#       lines it shares with the glyph above it and the row below);
#     * one session of the terminal front end (perpetual-calendar --terminal
#       in an 80x25 xterm): IDLE_SECONDS while the year question waits, then
#       BURST_KEYS / 4 keys as above, each counted for the calendar's process
#       alone, and its threads read the same way;
#   - the shared libraries that the window's program
#     (libexec/perpetual-calendar/window) and xterm load, as ldd lists them
#     (every file it names: the vDSO is none);
#   - PRINT_RUNS (default 200) prints of the twelve months of 2024, three across, to
#     /dev/null (perpetual-calendar 2024) and as many of ncal -y 2024, taking
#     turns, each timed from its start to its exit (bench/print_timing.py);
#   - the Wayland window (libexec/perpetual-calendar/wayland) under a headless
#     sway, bench/wayland_probe.py (which tells how): its first frame, memory
#     showing a month, wake-ups and threads while a question waits, and its
#     shared libraries beside the X11 window's; printed as a table of its own;
#   - the page (scripts/web.sh) in headless Chromium, bench/page_probe.py
#     (which tells how): its first complete screen beside the same page with
#     an empty canvas and no WebAssembly (RUNS loads each, by turns), KEYS
#     keydowns each timed to the canvas within its own task, and the timers,
#     animation frames and processor of the page while a question and a report
#     box wait (IDLE_SECONDS each); printed as a table of its own.
#
# Every program runs as an ordinary user (nobody, with a HOME of its own in a
# directory made for the run under /tmp, which also holds copies of the
# calendar and the floor that the user can reach) as on a desktop, not as root: Xlib treats root apart, keeping
# no cache of the compose table that every X program with an input method
# reads at start-up (see x11/compose_cache.h), so the warm-up start
# leaves what a user's second start finds.
#
# The echo rules (bench/window_probe/echo_rule.h): the calendar's cursor is an
# underline over the two bottom lines of an 8x16 cell, so any change in the
# other 14 lines of a cell is an echo (a typed digit draws its glyph there, a
# BackSpace erases it) and the blink never is. xterm's cursor is a block that
# does not blink; a typed or erased character changes two of its 6-pixel
# cells (the character's and the cursor's), so a change wider than 6 pixels
# is an echo. The floor has no cursor: any change is its echo. A capture is
# taken only after damage to an area that could hold such a change. During
# every gap the window is watched with the same rule, and a change it makes
# on its own is counted as spurious.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test

build=build/bench
results=$build/results
runs=${RUNS:-5}
page=${PAGE:-1}
keys=${KEYS:-60}
burst_keys=${BURST_KEYS:-200}
print_runs=${PRINT_RUNS:-200}
key_rounds=4
idle_seconds=${IDLE_SECONDS:-10}
core=$(($(nproc) - 1))
rm -rf "$results"
mkdir -p "$results"

cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)"
ldd "$build/libexec/perpetual-calendar/window" >"$results/calendar-libraries.txt"
ldd "$(command -v xterm)" >"$results/xterm-libraries.txt"

echo "== core benchmarks (pinned to CPU $core) =="
taskset -c "$core" "$build/bench/calendar_benchmarks" \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_out="$results/core.json" --benchmark_out_format=json

xvfb_pid=
cleanup() {
  [[ -n "${run_dir:-}" ]] && rm -rf "$run_dir"
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

source bench/probe_into.sh

# The user's HOME, made anew so that every run begins with a user's first
# start, and the program where the user can run it.
run_dir=$(mktemp -d /tmp/perpetual-calendar-bench.XXXXXX)
chmod 755 "$run_dir"
mkdir "$run_dir/home"
chown nobody:nogroup "$run_dir/home"
cp "$build/perpetual-calendar" "$run_dir/"
# With the front ends' programs that it starts, where it looks for them.
mkdir -p "$run_dir/libexec/perpetual-calendar"
cp "$build"/libexec/perpetual-calendar/* "$run_dir/libexec/perpetual-calendar/"
cp "$build/bench/floor_client" "$run_dir/"
floor=$run_dir/floor_client
terminal_program=$run_dir/libexec/perpetual-calendar/terminal
program=$run_dir/perpetual-calendar
as_user=(--user nobody --home "$run_dir/home")

# Screens 1 and 2 hold the calendar fullscreen at scale 2 and filled at 1.9.
Xvfb -displayfd 3 -screen 0 1024x768x24 -screen 1 1280x800x24 -screen 2 1216x760x24 -nolisten tcp \
  3>"$results/display" 2>"$results/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$results/display" ]] && break; sleep 0.1; done
[[ -s "$results/display" ]] || { echo "bench: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$results/display")"
export DISPLAY

cp /proc/loadavg "$results/load-before.txt"
calendar_echo=(--cursor-lines 16,2)
xterm_echo=(--wider-than 6)
first_month=2,0,2,4,Return,1,1,Return,g,Return

echo "== start-up and memory: $runs runs each, taking turns, after one warm-up =="
# Turns, so that both programs start under the same load from elsewhere.
probe_into "$results/warm-up.txt" --first-frame year-question -- "$program"
probe_into "$results/warm-up.txt" --first-frame settled-text -- xterm -hold -e ncal
for run in $(seq "$runs"); do
  probe_into "$results/calendar-start.txt" --first-frame year-question \
    --save-first-frame "$results/calendar-first-frame-$run.xwd" \
    "${calendar_echo[@]}" --type "$first_month" --save-typed-frame "$results/calendar-month-$run.xwd" \
    -- "$program"
  probe_into "$results/xterm-start.txt" --first-frame settled-text -- xterm -hold -e ncal
done
# GNU time, not a script: a child's peak counts its parent's memory until exec.
/usr/bin/time -f peak_rss_kib=%M -o "$results/ncal-alone.txt" ncal >/dev/null

echo "== idle for $idle_seconds s, then $keys keys at random moments and $burst_keys keys in bursts," \
  "each program (the floor without the idle), in $key_rounds turns =="
# Turns here too: a spell of load from elsewhere (a neighbour on the host) can
# last seconds and would otherwise fall on one program's keys alone.
for round in $(seq "$key_rounds"); do
  idle=()
  ((round == 1)) && idle=(--idle-seconds "$idle_seconds")
  probe_into "$results/calendar-session.txt" --first-frame year-question "${idle[@]}" \
    --latency-keys $((keys / key_rounds)) --burst-keys $((burst_keys / key_rounds)) \
    "${calendar_echo[@]}" -- "$program"
  probe_into "$results/xterm-session.txt" --first-frame settled-text "${idle[@]}" \
    --latency-keys $((keys / key_rounds)) --burst-keys $((burst_keys / key_rounds)) \
    "${xterm_echo[@]}" -- xterm -e cat
  probe_into "$results/floor-session.txt" --first-frame settled-text \
    --latency-keys $((keys / key_rounds)) --burst-keys $((burst_keys / key_rounds)) -- "$floor"
done

echo "== $keys keys each to the calendar fullscreen at scale 2 and filled at 1.9, in $key_rounds turns =="
for round in $(seq "$key_rounds"); do
  DISPLAY="$DISPLAY.1" probe_into "$results/calendar-scale-2.txt" --first-frame year-question \
    --latency-keys $((keys / key_rounds)) --cursor-lines 32,4 -- "$program" --fullscreen
  DISPLAY="$DISPLAY.2" probe_into "$results/calendar-scale-1.9.txt" --first-frame year-question \
    --latency-keys $((keys / key_rounds)) --cursor-lines 31,6 -- "$program" --fullscreen
done

echo "== the terminal front end in xterm: idle for $idle_seconds s, then $((burst_keys / key_rounds)) keys =="
probe_into "$results/terminal-session.txt" --first-frame settled-text --idle-seconds "$idle_seconds" \
  --burst-keys $((burst_keys / key_rounds)) --inner-program "$terminal_program" \
  -- xterm -geometry 80x25 -e "$program" --terminal
cp /proc/loadavg "$results/load-after.txt"

echo "== printing a year: $print_runs runs each of the calendar and ncal -y, taking turns =="
python3 bench/print_timing.py "$print_runs" "$program" 2024 >"$results/print-year.txt"

python3 bench/report_table.py "$results"

echo "== the Wayland window under a headless sway: $runs starts, idle for $idle_seconds s =="
# Debian's own Python, which the end-to-end tests' modules are written for.
/usr/bin/python3 bench/wayland_probe.py "$build" --runs "$runs" --idle-seconds "$idle_seconds" \
  | tee "$results/wayland.md"

((page)) || exit 0
echo "== the page in headless Chromium =="
bash scripts/web.sh >/dev/null
# Debian's own Python, which has Debian's selenium.
/usr/bin/python3 bench/page_probe.py build/web/perpetual-calendar.html --runs "$runs" \
  --idle-seconds "$idle_seconds" --keys "$keys" | tee "$results/page.md"
