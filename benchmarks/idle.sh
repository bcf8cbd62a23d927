#!/usr/bin/env bash
# What the bar costs while it sits idle on screen, next to polybar doing a comparable job.
#
#   bash benchmarks/idle.sh                  # the default bar and polybar
#   bash benchmarks/idle.sh default all      # the default bar, a bar with every kind, polybar
#   bash benchmarks/idle.sh "clock,weather"  # a bar with these kinds, polybar
#
# All programs run at the same time, each on its own Xvfb display: the bar on a fresh
# configuration holding the set of kinds, with sample data (TAMSEL_DEMO=1) and every web service
# pointed at a loopback server answering with recorded data (benchmarks/loopback_server.py), so
# nothing leaves the machine; polybar with a clock, CPU, memory and network module at 1-2 s.
# After SETTLE seconds they are measured for DURATION seconds: resident memory and the program's
# own anonymous memory (RssAnon) at the end, CPU time (user + system) and context switches
# (voluntary + involuntary, all threads; a thread that ends within the window is left out) per minute. Ratios are each bar over polybar.
#
# BACKEND=opengl measures the OpenGL scene graph instead of the software one. polybar is
# installed from Debian's packages when missing; the bar is built in release mode into
# build/release (JOBS limits the build, SKIP_BUILD=1 skips it).
set -euo pipefail
cd "$(dirname "$0")/.."
source benchmarks/common.sh

SETTLE=${SETTLE:-20}
DURATION=${DURATION:-60}
sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(default)

build_bar
start_server

names=() pids=()
for set in "${sets[@]}"; do
  start_x "bar-${#names[@]}"
  extra=()
  [ -n "${BACKEND:-}" ] && extra+=(QT_QUICK_BACKEND="$BACKEND")
  start_bar "bar-${#names[@]}" "$set" "${extra[@]}"
  names+=("tamsel $set ($(kinds_count "$set"))")
  pids+=("$bar_pid")
done
start_x polybar
start_polybar
names+=(polybar)
pids+=("$polybar_pid")

sleep "$SETTLE"
t0=() s0=()
for i in "${!pids[@]}"; do
  if ! kill -0 "${pids[$i]}" 2>/dev/null; then
    echo "idle: ${names[$i]} exited before it could be measured" >&2
    exit 1
  fi
  t0+=("$(cpu_ticks "${pids[$i]}")")
  s0+=("$(thread_switches "${pids[$i]}")")
done
requests0=$(wc -l <"$server_log")
sleep "$DURATION"

rss=() anon=() cpu=() sw=()
for i in "${!pids[@]}"; do
  pid=${pids[$i]}
  rss+=("$(status_kb "$pid" VmRSS)")
  anon+=("$(status_kb "$pid" RssAnon)")
  cpu+=($(( ($(cpu_ticks "$pid") - t0[i]) * 1000 * 60 / ticks_per_second / DURATION )))
  sw+=($(( $(switches_since "$pid" "${s0[$i]}") * 60 / DURATION )))
done
requests=$(( $(wc -l <"$server_log") - requests0 ))

last=$(( ${#pids[@]} - 1 ))
echo
echo "Idle for ${DURATION}s after ${SETTLE}s to settle; CPU time and switches per minute:"
printf '%-28s %10s %10s %12s %10s\n' program RSS RssAnon "CPU time" switches
for i in "${!pids[@]}"; do
  awk -v n="${names[$i]}" -v r="${rss[$i]}" -v a="${anon[$i]}" -v c="${cpu[$i]}" -v s="${sw[$i]}" \
    'BEGIN { printf "%-28s %7.1f MB %7.1f MB %9d ms %10d\n", n, r / 1024, a / 1024, c, s }'
done
for ((i = 0; i < last; i++)); do
  awk -v n="${names[$i]} / polybar" -v r="${rss[$i]}" -v a="${anon[$i]}" -v c="${cpu[$i]}" -v s="${sw[$i]}" \
    -v pr="${rss[$last]}" -v pa="${anon[$last]}" -v pc="${cpu[$last]}" -v ps="${sw[$last]}" '
    function ratio(x, y) { return y > 0 ? sprintf("%.2f", x / y) : "-" }
    BEGIN { printf "%-28s %10s %10s %12s %10s\n", n, ratio(r, pr), ratio(a, pa), ratio(c, pc), ratio(s, ps) }'
done
echo "loopback server: $requests requests in the window, $(wc -l <"$server_log") in all" \
  "($(awk '{ print $1 " " $2 }' "$server_log" | sort | uniq -c | awk '{ printf "%s%s %s: %d", (n++ ? ", " : ""), $2, $3, $1 }'))"
