#!/usr/bin/env bash
# The full bar over an hour: resident memory, its anonymous part and open file descriptors,
# sampled every minute, and their slopes. Not for CI: it takes DURATION seconds (default 3600).
#
#   bash benchmarks/soak.sh                        # every kind, one hour
#   DURATION=300 INTERVAL=10 bash benchmarks/soak.sh   # a short trial
#   bash benchmarks/soak.sh default                # another set of kinds (as in idle.sh)
#
# The bar runs as in idle.sh (in the test world; MODE=sample for sample mode); the CPU time and
# the machine's load averages are sampled beside.
# The slopes are least-squares fits over the samples after the first quarter of the run, which
# leaves out the caches and pools that fill once after start-up; the whole run's fit follows.
set -euo pipefail
cd "$(dirname "$0")/.."
source benchmarks/common.sh

DURATION=${DURATION:-3600}
INTERVAL=${INTERVAL:-60}
set_of_kinds=${1:-all}

build_bar
if [ "$bench_mode" = sample ]; then
  start_server
  start_x soak
fi
start_bar soak "$set_of_kinds"
samples="$bench_work/samples"
: >"$samples"
started=$(date +%s)
cpu0=$(cpu_ticks "$bar_pid")

printf '%8s %10s %10s %6s %12s %9s  %s\n' seconds "RSS KB" "anon KB" fds "CPU ms" requests "load average"
for ((t = 0; t <= DURATION; t += INTERVAL)); do
  # Each sample at its planned time, however long the previous one took.
  while [ $(($(date +%s) - started)) -lt "$t" ]; do sleep 0.5; done
  if ! kill -0 "$bar_pid" 2>/dev/null; then
    echo "soak: the bar exited after ${t}s; its output:" >&2
    cat "$bar_log" >&2
    exit 1
  fi
  line=$(printf '%8d %10d %10d %6d %12d %9d  %s' "$t" "$(status_kb "$bar_pid" VmRSS)" \
    "$(status_kb "$bar_pid" RssAnon)" "$(open_fds "$bar_pid")" \
    $(( ($(cpu_ticks "$bar_pid") - cpu0) * 1000 / ticks_per_second )) "$(wc -l <"$bar_requests")" "$(load_average)")
  echo "$line" | tee -a "$samples"
done

# fit FROM COLUMN: slope per hour of a column over the samples from FROM seconds on.
fit() {
  awk -v from="$1" -v c="$2" '$1 >= from { n++; x = $1 / 3600; sx += x; sy += $c; sxx += x * x; sxy += x * $c }
    END { d = n * sxx - sx * sx; if (n < 2 || d == 0) print "-"; else printf "%+.1f", (n * sxy - sx * sy) / d }' "$samples"
}
quarter=$((DURATION / 4))
echo
echo "tamsel $set_of_kinds ($(kinds_count "$set_of_kinds")), ${DURATION}s, a sample every ${INTERVAL}s; slopes per hour:"
printf '%-28s %12s %12s\n' "" "after ${quarter}s" "whole run"
printf '%-28s %12s %12s\n' "RSS (KB)" "$(fit "$quarter" 2)" "$(fit 0 2)"
printf '%-28s %12s %12s\n' "RssAnon (KB)" "$(fit "$quarter" 3)" "$(fit 0 3)"
printf '%-28s %12s %12s\n' "open descriptors" "$(fit "$quarter" 4)" "$(fit 0 4)"
awk 'NR == 1 { r0 = $2; a0 = $3; f0 = $4 } { r = $2; a = $3; f = $4; cpu = $5; s = $1 }
  END { printf "first to last: RSS %+d KB, RssAnon %+d KB, descriptors %+d; CPU %d ms in %d s (%.0f ms a minute)\n",
        r - r0, a - a0, f - f0, cpu, s, (s > 0 ? cpu * 60 / s : 0) }' "$samples"
