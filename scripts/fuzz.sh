#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer and the standard library's own bounds checks, and runs them side by
# side for a fixed time:
#   read_answer_fuzzer    arbitrary keys into the line input, both answer kinds
#   month_display_fuzzer  arbitrary years and months through layout and display
#   terminal_input_fuzzer arbitrary terminal bytes through the input decoder,
#                         cut into reads and paused anywhere; and as a paste's
#                         text, its marks cut at every byte and paused
# Any finding fails the script; its input is kept in build/fuzz/findings, and
# can be replayed with build/fuzz/fuzz/<fuzzer> <file>. The corpus grows in
# build/fuzz/corpus from one run to the next.
#
#   bash scripts/fuzz.sh                       one minute each (what CI runs)
#   FUZZ_SECONDS=3600 bash scripts/fuzz.sh     an hour each
#   FUZZ_RUNS=10000000 bash scripts/fuzz.sh    ten million executions each
#   FUZZ_TIMEOUT=300 ...                       seconds one input may take before
#                                              it counts as a hang (default 30; raise
#                                              it when the machine is busy with
#                                              other work, as the limit is wall time)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test

build=build/fuzz
seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:-}
timeout=${FUZZ_TIMEOUT:-30}
fuzzers=(read_answer_fuzzer month_display_fuzzer terminal_input_fuzzer)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${fuzzers[@]}"

mkdir -p "$build/findings" "$build/logs"
for fuzzer in "${fuzzers[@]}"; do mkdir -p "$build/corpus/$fuzzer"; done

# A few seeds, so that a fresh corpus starts from real answers and months.
python3 - "$build/corpus" <<'EOF'
import pathlib, struct, sys
corpus = pathlib.Path(sys.argv[1])
answers = corpus / "read_answer_fuzzer"
if not any(answers.iterdir()):
    seeds = {"year": b"\x00\x00\x06" + b"2024\r", "text": b"\x01\x05\x18" + b"g\r",
             "hex": b"\x00\x17\x06&H7E8\r", "edit": b"\x00\x00\x4e12x3\x08\x094\r",
             "quoted": b"\x01\x00\x50\"a,b\"c\r", "long": b"\x01\x17\x18" + b"\t" * 33 + b"\r",
             "limits": b"\x00\x00\x06" + b"3.4028235E+38\r1.401298E-45\r"}
    for name, data in seeds.items():
        (answers / f"seed-{name}").write_bytes(data)
months = corpus / "month_display_fuzzer"
if not any(months.iterdir()):
    records = [(2024, 11, 0), (2024, 13, 0), (2024, 2, 1), (-4712, 1, 1), (41220, 12, 0),
               (41222, 6, 0), (-5000, 3, 1), (2024.5, 12.5, 0), (1e30, 0.5, 0), (-12345678, 12, 1)]
    for i in range(0, len(records), 2):
        data = b"".join(struct.pack("<ffB", *r) for r in records[i:i + 2])
        (months / f"seed-{i // 2}").write_bytes(data)
terminal = corpus / "terminal_input_fuzzer"
if not any(terminal.iterdir()):
    # The pause after a chunk: none, the escape delay, just under a paste's
    # quiet gap, the quiet gap.
    def chunks(*parts):
        return b"".join(bytes([len(part) | pause << 6]) + part for part, pause in parts)
    seeds = {"typed": chunks((b"2024\r", 0), (b"\x1b[A\x1bOP", 1)),
             "split": chunks((b"\x1b[1;", 0), (b"5C\xc3", 0), (b"\xa9\x1b", 1)),
             "paste": chunks((b"\x1b[200~20\x03\x1b[A", 0), (b"\x1b[20", 0), (b"1~x", 1)),
             "slow-end": chunks((b"\x1b[200~2024\x1b[2", 2), (b"01~\r", 0)),
             "lost-end": chunks((b"\x1b[200~1999", 3), (b"\x03\x1a\r", 1)),
             "malformed": chunks((b"\xc0\xaf\xe0\x80\xaf\xed\xa0\x80\xf4\x90\x80\x80", 1))}
    for name, data in seeds.items():
        (terminal / f"seed-{name}").write_bytes(data)
EOF

# No filling of new allocations and a smaller quarantine of freed ones: each
# input allocates fresh screens, and the defaults spend most of the time in
# page faults. Freed memory is still held back long enough to catch its use.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16}

declare -A options=(
  [read_answer_fuzzer]="-max_len=512 -dict=fuzz/answer.dict"
  [month_display_fuzzer]="-max_len=72"
  [terminal_input_fuzzer]="-max_len=1024 -dict=fuzz/terminal.dict"
)
limit="-max_total_time=$seconds"
[[ -n "$runs" ]] && limit="-runs=$runs"

declare -A pids
for fuzzer in "${fuzzers[@]}"; do
  # shellcheck disable=SC2086 # the options are separate words
  "$build/fuzz/$fuzzer" $limit ${options[$fuzzer]} -timeout="$timeout" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$fuzzer-" "$build/corpus/$fuzzer" \
    >"$build/logs/$fuzzer.log" 2>&1 &
  pids[$fuzzer]=$!
done

failed=0
for fuzzer in "${fuzzers[@]}"; do
  if wait "${pids[$fuzzer]}"; then
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$fuzzer.log")
    seconds_taken=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$build/logs/$fuzzer.log")
    echo "fuzz: $fuzzer: no finding in $executions executions ($seconds_taken s)"
  else
    failed=1
    echo "fuzz: $fuzzer FAILED; the end of $build/logs/$fuzzer.log:"
    tail -n 60 "$build/logs/$fuzzer.log"
  fi
done
exit "$failed"
