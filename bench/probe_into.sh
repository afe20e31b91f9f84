# SPDX-License-Identifier: MIT
# Sourced by scripts/bench.sh and scripts/bench-windows.sh.
#
#   probe_into FILE ARGUMENTS...
#
# Runs the probe ($build/bench/window_probe, as the users in the array
# as_user, empty for root) with these arguments, appending its report to
# FILE; a start that fails (a connection to Xvfb fails now and then) is
# tried again twice.
probe_into() {
  local file=$1
  shift
  for attempt in 1 2 3; do
    if "$build/bench/window_probe" "${as_user[@]}" "$@" >"$file.part"; then
      cat "$file.part" >>"$file"
      rm -f "$file.part"
      return 0
    fi
    echo "bench: probe attempt $attempt failed: $*" >&2
  done
  return 1
}
