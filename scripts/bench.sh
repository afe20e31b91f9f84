#!/usr/bin/env bash
# Measures how fast and how small the calendar is and prints one table of
# figures beside their targets. The same start-up and memory figures are taken,
# in the same run and under the same X server, for what a user would otherwise
# do: a text calendar printed in an ordinary terminal window (xterm running
# ncal), with the ratio of the two.
#
# Targets are reported, never asserted: the script fails only when it cannot
# measure. The raw results stay in build/bench/results.
#
#   bash scripts/bench.sh           builds Release with the benchmarks and measures
#   RUNS=9 bash scripts/bench.sh    start-up runs per program (default 5; the median is shown)
#
# How each figure is taken:
#   - month layout and grid fill: prepareMonth and fillMonthGrid for every month
#     of the years -4712 to 41220 in both systems, pinned to one core, median
#     of three repetitions;
#   - one keystroke: a key through readAnswer on a 255-character text answer
#     asked on the last row, echo or redraw, validation and the publishing of
#     the screen included; the slowest kind of key (a refused one) is shown;
#   - key-to-screen latency: real sleeps, a key pushed into the type-ahead
#     buffer from another thread, time until a screen showing its echo is
#     published; median of 300 keys at random moments;
#   - the real program under Xvfb, watched by build/bench/bench/first_frame_probe:
#     start to the first capture of its window that shows the year question
#     (one such capture is read back with the end-to-end tests' screen decoder
#     to confirm that it shows exactly "year? ");
#     processor time of all its threads over 10 s while that question waits;
#     peak resident memory (VmHWM);
#   - xterm -hold -e ncal under the same Xvfb: start to the first capture
#     identical to the settled window; peak memory is xterm's VmHWM plus the
#     maximum resident size of ncal run alone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test

build=build/bench
results=$build/results
runs=${RUNS:-5}
core=$(($(nproc) - 1))
rm -rf "$results"
mkdir -p "$results"

cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)"
program=$build/window/perpetual-calendar
if ! cmake --build --preset bench -j"$(nproc)" --target perpetual-calendar; then
  echo "bench: the window program does not build; its figures are left out" >&2
  program=
fi

echo "== core benchmarks (pinned to CPU $core) =="
taskset -c "$core" "$build/bench/calendar_benchmarks" --benchmark_filter=-KeyToScreenLatency \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_out="$results/core.json" --benchmark_out_format=json
echo "== key-to-screen latency (real time, two threads) =="
"$build/bench/calendar_benchmarks" --benchmark_filter=KeyToScreenLatency \
  --benchmark_out="$results/latency.json" --benchmark_out_format=json

xvfb_pid=
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

if [[ -n "$program" ]]; then
  echo "== whole programs under Xvfb ($runs start-up runs each, after one warm-up) =="
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$results/display" 2>"$results/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s "$results/display" ]] && break; sleep 0.1; done
  [[ -s "$results/display" ]] || { echo "bench: Xvfb did not start" >&2; exit 1; }
  DISPLAY=":$(head -n1 "$results/display")"
  export DISPLAY
  probe=$build/bench/first_frame_probe

  "$probe" --wait-for year-question -- "$program" >/dev/null
  for _ in $(seq "$runs"); do "$probe" --wait-for year-question -- "$program" >>"$results/calendar-start.txt"; done
  "$probe" --wait-for year-question --idle-seconds 10 --save-frame "$results/calendar-first-frame.xwd" \
    -- "$program" >"$results/calendar-idle.txt"

  "$probe" --wait-for settled-text -- xterm -hold -e ncal >/dev/null
  for _ in $(seq "$runs"); do "$probe" --wait-for settled-text -- xterm -hold -e ncal >>"$results/xterm-start.txt"; done
  /usr/bin/time -f %M -o "$results/ncal-rss.txt" ncal >/dev/null
fi

python3 - "$results" <<'EOF'
import json, pathlib, statistics, subprocess, sys

results = pathlib.Path(sys.argv[1])

# The text of the first frame, read back with the end-to-end tests' decoder.
frame_note = "not read back (no capture)"
frame = results / "calendar-first-frame.xwd"
if frame.exists():
    sys.path.insert(0, "tests/e2e")
    import screen_decoder
    screen = screen_decoder.decode(frame.read_bytes(), screen_decoder.Font("window/font_8x16.cpp"))
    shows_question = screen.lines[0].rstrip() == "year?" and all(not l.strip() for l in screen.lines[1:])
    frame_note = (f"read back as {screen.lines[0].rstrip()!r}, cursor {screen.cursor}: "
                  + ("the year question alone" if shows_question else "NOT the year question alone"))

def benchmarks(name):
    data = json.loads((results / name).read_text())
    found = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name", "median") == "median":
            found[b["run_name"]] = b
    return found

def probe_values(name, key):
    path = results / name
    if not path.exists():
        return []
    return [float(line.split("=", 1)[1]) for line in path.read_text().split()
            if line.startswith(key + "=")]

def median_or_none(values):
    return statistics.median(values) if values else None

core = benchmarks("core.json")
latency = benchmarks("latency.json")["KeyToScreenLatency/iterations:300/manual_time"]

months_per_second = core["MonthLayoutAndGridFill"]["months_per_second"]
keystroke_us = max(core[name]["real_time"] for name in
                   ("RefusedKeyOnLongTextAnswer", "TypeAndBackspaceOnLongTextAnswer",
                    "TypeAndBackspaceOnLongQuotedAnswer"))
latency_ms = latency["median_ms"]

start_ms = median_or_none(probe_values("calendar-start.txt", "first_frame_ms"))
idle_percent = median_or_none(probe_values("calendar-idle.txt", "idle_cpu_percent"))
rss_kib = median_or_none(probe_values("calendar-start.txt", "peak_rss_kib") +
                         probe_values("calendar-idle.txt", "peak_rss_kib"))
xterm_start_ms = median_or_none(probe_values("xterm-start.txt", "first_frame_ms"))
xterm_rss_kib = median_or_none(probe_values("xterm-start.txt", "peak_rss_kib"))
ncal_rss = results / "ncal-rss.txt"
if xterm_rss_kib is not None and ncal_rss.exists():
    xterm_rss_kib += float(ncal_rss.read_text().split()[-1])

def fmt(value, unit, digits=1):
    return "n/a" if value is None else f"{value:.{digits}f} {unit}"

def verdict(value, target, above):
    if value is None:
        return "n/a"
    return "met" if (value >= target if above else value < target) else "not met"

def ratio(a, b):
    return "n/a" if a is None or b is None else f"{a / b:.2f}"

mb = lambda kib: None if kib is None else kib * 1024 / 1e6
rows = [
    ("Month layout + grid fill, years -4712..41220, both systems, one core",
     fmt(months_per_second / 1e6, "M months/s", 2), "", "", ">= 50 M months/s",
     verdict(months_per_second, 50e6, True)),
    ("One keystroke on a 255-character answer (slowest kind: refused key)",
     fmt(keystroke_us, "us", 2), "", "", "< 20 us", verdict(keystroke_us, 20, False)),
    ("Key-to-screen latency in process, median of 300 keys",
     fmt(latency_ms, "ms", 2), "", "", "< 12 ms", verdict(latency_ms, 12, False)),
    ("Idle CPU while the year question waits, over 10 s",
     fmt(idle_percent, "% of a core", 2), "", "", "< 0.5 % of a core",
     verdict(idle_percent, 0.5, False)),
    ("Start to first frame (calendar: year question; xterm: ncal's month)",
     fmt(start_ms, "ms"), fmt(xterm_start_ms, "ms"), ratio(start_ms, xterm_start_ms), "< 100 ms",
     verdict(start_ms, 100, False)),
    ("Peak resident memory (xterm: xterm + ncal)",
     fmt(mb(rss_kib), "MB"), fmt(mb(xterm_rss_kib), "MB"), ratio(rss_kib, xterm_rss_kib), "< 25 MB",
     verdict(mb(rss_kib), 25, False)),
]
header = ("Figure", "Calendar", "xterm -e ncal", "Ratio", "Target", "Met")
widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
line = lambda r: "  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip()
cpu = subprocess.run(["sh", "-c", "lscpu | sed -n 's/^Model name: *//p'"],
                     capture_output=True, text=True).stdout.strip()
print()
print(f"Figures on {cpu or 'this machine'}, {subprocess.run(['nproc'], capture_output=True, text=True).stdout.strip()} cores"
      " (MB = 10^6 bytes; Ratio = calendar / xterm -e ncal)")
print(line(header))
print(line(["-" * w for w in widths]))
for r in rows:
    print(line(r))
print()
print("First frame of the calendar " + frame_note)
unmet = [r[0] for r in rows if r[5] == "not met"]
missing = [r[0] for r in rows if r[5] == "n/a"]
print()
print("Targets not met: " + ("; ".join(unmet) if unmet else "none"))
if missing:
    print("Not measured: " + "; ".join(missing))
EOF
