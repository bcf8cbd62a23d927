#!/usr/bin/env bash
# Time from starting the bar to its first painted frame, on a private Xvfb display.
#
#   bash benchmarks/startup.sh               # the default bar and the bar with every kind
#   RUNS=20 bash benchmarks/startup.sh all   # one set, more runs
#
# Sets of kinds as in idle.sh. Each set gets one warm-up start and then RUNS timed starts
# (default 10), each in a fresh test world (MODE=sample: on a fresh configuration with sample
# data and the loopback web server, the warm-up filling the cache folder the runs share, as a
# user's first start does). The program reports the moment of its first
# frame when TAMSEL_FIRST_FRAME is set; the time counts from just before the program is started.
# Prints the median, the quartiles and the extremes in milliseconds.
set -euo pipefail
cd "$(dirname "$0")/.."
source benchmarks/common.sh

RUNS=${RUNS:-10}
sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(default all)

build_bar
[ "$bench_mode" = sample ] && start_server

# One start; prints the milliseconds to the first frame, or nothing when none came in 60 s.
time_one() {
  local name=$1 set=$2 i frame
  start_bar "$name" "$set" TAMSEL_FIRST_FRAME=1
  for i in $(seq 600); do
    frame=$(sed -n 's/^tamsel: first frame \([0-9.]*\)$/\1/p' "$bar_log")
    [ -n "$frame" ] && break
    kill -0 "$bar_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$bar_pid" 2>/dev/null || true
  bench_stop "$bar_leader"
  [ -n "$frame" ] && awk -v f="$frame" -v s="$bar_started" 'BEGIN { printf "%.1f\n", (f - s) * 1000 }'
  return 0
}

echo
printf '%-24s %5s %9s %9s %9s %9s %9s\n' "bar (kinds)" runs median q1 q3 min max
for set in "${sets[@]}"; do
  [ "$bench_mode" = sample ] && start_x "startup-$set"
  bar_cache="$bench_work/cache-$set"
  time_one "warmup-$set" "$set" >/dev/null
  times=()
  for ((r = 0; r < RUNS; r++)); do
    t=$(time_one "run-$set-$r" "$set")
    if [ -z "$t" ]; then
      echo "startup: no first frame from the bar ($set, run $r); its output:" >&2
      cat "$bar_log" >&2
      exit 1
    fi
    times+=("$t")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v n="tamsel $set ($(kinds_count "$set"))" '
    { v[NR] = $1 }
    function q(p,   h, l) { h = 1 + (NR - 1) * p; l = int(h); return v[l] + (h - l) * (v[l + 1 < NR ? l + 1 : NR] - v[l]) }
    END { printf "%-24s %5d %9.1f %9.1f %9.1f %9.1f %9.1f\n", n, NR, q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
  unset bar_cache
done
