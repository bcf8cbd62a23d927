#!/usr/bin/env bash
# What the bar costs while it sits idle on screen, next to polybar doing a comparable job.
#
#   bash benchmarks/idle.sh                  # the default bar and polybar
#   bash benchmarks/idle.sh default all      # the default bar, a bar with every kind, polybar
#   bash benchmarks/idle.sh "clock,weather"  # a bar with these kinds, polybar
#
# All programs run at the same time, each on its own Xvfb display: the bar in the test world
# (tests/world/world.sh, one world a bar: the desktop's services on private buses, the world's
# files, loopback web answers) on a configuration holding the set of kinds; MODE=sample runs it in
# sample mode (TAMSEL_DEMO=1) with the recorded answers of benchmarks/loopback_server.py instead;
# polybar with a clock, CPU, memory and network module at 1-2 s. After SETTLE seconds they are
# measured for DURATION seconds: resident memory and the program's own anonymous memory (RssAnon)
# at the end, CPU time (user + system) and context switches (voluntary + involuntary, all threads;
# a thread that ends within the window is left out) per minute, with the machine's load averages
# at the window's start and end. Ratios are each bar over polybar.
#
# SMAPS=N lists, after the last window, the N mappings of each bar with the most resident memory
# (files by name, anonymous memory as one line), from /proc/PID/smaps.
# LOAD=moving measures while a background process changes the CPU load every few seconds (so the
# gauges move); LOAD=both measures a still window and then a moving one, in the same run.
# BACKEND=opengl measures the OpenGL scene graph instead of the software one. polybar is
# installed from Debian's packages when missing; the bar is built in release mode into
# build/release (JOBS limits the build, SKIP_BUILD=1 skips it). Pin the whole run to some cores
# with taskset to keep other work off the measurement.
set -euo pipefail
cd "$(dirname "$0")/.."
source benchmarks/common.sh

SETTLE=${SETTLE:-20}
DURATION=${DURATION:-60}
sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(default)

LOAD=${LOAD:-still}
case $LOAD in still | moving | both) ;; *) echo "idle: LOAD is still, moving or both" >&2; exit 2 ;; esac

build_bar
[ "$bench_mode" = sample ] && start_server

names=() pids=() logs=() outputs=()
for set in "${sets[@]}"; do
  extra=()
  [ -n "${BACKEND:-}" ] && extra+=(QT_QUICK_BACKEND="$BACKEND")
  [ "$bench_mode" = sample ] && start_x "bar-${#names[@]}"
  start_bar "bar-${#names[@]}" "$set" TAMSEL_FRAME_LOG=1 "${extra[@]}"
  outputs+=("$bar_log")
  names+=("tamsel $set ($(kinds_count "$set"))")
  pids+=("$bar_pid")
  logs+=("$bar_requests")
done
start_x polybar
start_polybar
names+=(polybar)
pids+=("$polybar_pid")
logs+=("")
last=$(( ${#pids[@]} - 1 ))

requests() { [ -n "$1" ] && [ -f "$1" ] && wc -l <"$1" || echo 0; }

# measure LABEL: one window of DURATION seconds over every program.
measure() {
  local t0=() s0=() r0=() i pid load0 load1
  for i in "${!pids[@]}"; do
    if ! kill -0 "${pids[$i]}" 2>/dev/null; then
      echo "idle: ${names[$i]} exited before it could be measured" >&2
      exit 1
    fi
    t0+=("$(cpu_ticks "${pids[$i]}")")
    s0+=("$(thread_switches "${pids[$i]}")")
    r0+=("$(requests "${logs[$i]}")")
  done
  load0=$(load_average)
  local from=$EPOCHREALTIME
  sleep "$DURATION"
  local to=$EPOCHREALTIME
  load1=$(load_average)
  local rss=() anon=() cpu=() sw=() req=()
  for i in "${!pids[@]}"; do
    pid=${pids[$i]}
    rss+=("$(status_kb "$pid" VmRSS)")
    anon+=("$(status_kb "$pid" RssAnon)")
    cpu+=($(( ($(cpu_ticks "$pid") - t0[i]) * 1000 * 60 / ticks_per_second / DURATION )))
    sw+=($(( $(switches_since "$pid" "${s0[$i]}") * 60 / DURATION )))
    req+=($(( $(requests "${logs[$i]}") - r0[i] )))
  done
  echo
  echo "$1: ${DURATION}s after ${SETTLE}s to settle ($bench_mode); CPU time and switches per minute;"
  echo "load average (1, 5, 15 min) $load0 at the start, $load1 at the end; CPUs $(taskset -pc $$ 2>/dev/null | sed 's/.*: //')"
  printf '%-28s %10s %10s %12s %10s %9s\n' program RSS RssAnon "CPU time" switches requests
  for i in "${!pids[@]}"; do
    awk -v n="${names[$i]}" -v r="${rss[$i]}" -v a="${anon[$i]}" -v c="${cpu[$i]}" -v s="${sw[$i]}" -v q="${req[$i]}" \
      'BEGIN { printf "%-28s %7.1f MB %7.1f MB %9d ms %10d %9d\n", n, r / 1024, a / 1024, c, s, q }'
  done
  # Frames of each bar in the window: how many a minute, and what one costs on average and at most.
  for ((i = 0; i < last; i++)); do
    awk -v n="${names[$i]}" -v from="$from" -v to="$to" -v d="$DURATION" '
      $1 == "tamsel:" && $2 == "frame" && $3 >= from && $3 < to { k++; sum += $4; if ($4 > max) max = $4 }
      END { printf "%-28s %6.0f frames a minute, %.2f ms a frame (at most %.2f), %.0f ms a minute in frames\n",
            n, k * 60 / d, k ? sum / k : 0, max, sum * 60 / d }' "${outputs[$i]}"
  done
  for ((i = 0; i < last; i++)); do
    awk -v n="${names[$i]} / polybar" -v r="${rss[$i]}" -v a="${anon[$i]}" -v c="${cpu[$i]}" -v s="${sw[$i]}" \
      -v pr="${rss[$last]}" -v pa="${anon[$last]}" -v pc="${cpu[$last]}" -v ps="${sw[$last]}" '
      function ratio(x, y) { return y > 0 ? sprintf("%.2f", x / y) : "-" }
      BEGIN { printf "%-28s %10s %10s %12s %10s\n", n, ratio(r, pr), ratio(a, pa), ratio(c, pc), ratio(s, ps) }'
  done
}

sleep "$SETTLE"
[ "$LOAD" != moving ] && measure "still load"
if [ "$LOAD" != still ]; then
  start_load_mover
  measure "moving load"
fi

if [ "${SMAPS:-0}" -gt 0 ]; then
  for ((i = 0; i < last; i++)); do
    echo
    echo "${names[$i]}: the ${SMAPS} mappings with the most resident memory (KB: Rss, of it private)"
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]"; next }
      $1 == "Rss:" { rss[name] += $2 } $1 == "Private_Clean:" || $1 == "Private_Dirty:" { own[name] += $2 }
      END { for (n in rss) if (rss[n] > 0) printf "%8d %8d  %s\n", rss[n], own[n], n }' "/proc/${pids[$i]}/smaps" |
      sort -rn | head -n "$SMAPS"
  done
fi
