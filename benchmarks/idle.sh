#!/usr/bin/env bash
# What the bar costs while it sits idle on screen, next to polybar doing a comparable job.
#
# Runs each program on its own Xvfb display with a fresh configuration (the bar with its
# default widgets; polybar with a clock, CPU, memory and network module), lets it settle for
# SETTLE seconds, then measures for DURATION seconds: resident memory at the end, CPU time
# (user + system) and context switches (voluntary + involuntary, all threads) in the window.
#
#   bash benchmarks/idle.sh                   # the bar with the default backend, and polybar
#   BACKENDS="software opengl" bash benchmarks/idle.sh   # compare Qt Quick scene-graph backends
#
# polybar is installed here from Debian's packages when missing; the bar is built in release
# mode into build/release (as scripts/run.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."

SETTLE=${SETTLE:-5}
DURATION=${DURATION:-60}
BACKENDS=${BACKENDS:-default}

need() { command -v "$1" >/dev/null 2>&1; }
sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

bash scripts/setup.sh
if ! need polybar; then
  echo "idle: installing polybar" >&2
  export DEBIAN_FRONTEND=noninteractive
  sudo_if_needed apt-get -o DPkg::Lock::Timeout=300 update -qq
  sudo_if_needed apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends polybar >/dev/null
fi

build=${TAMSEL_BUILD_DIR:-build/release}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_TESTS=OFF >/dev/null 2>&1 ||
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target tamsel >/dev/null
bar_binary="$PWD/$build/src/tamsel"

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private X server on a display number it picks itself; sets $x_display.
start_x() {
  local fifo="$work/displayfd.$1"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  pids+=($!)
  local number
  read -r -t 10 number <"$fifo"
  x_display=":$number"
}

# Sums a field over every thread of a process.
thread_sum() {
  local pid=$1 field=$2 total=0 v
  for status in /proc/"$pid"/task/*/status; do
    v=$(awk -v f="$field:" '$1 == f { print $2 }' "$status" 2>/dev/null || echo 0)
    total=$((total + ${v:-0}))
  done
  echo "$total"
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
switches() {
  echo $(($(thread_sum "$1" voluntary_ctxt_switches) + $(thread_sum "$1" nonvoluntary_ctxt_switches)))
}
rss_kb() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$1/status"; }

ticks_per_second=$(getconf CLK_TCK)
results=()

# measure NAME PID: settles, measures, appends a result line.
measure() {
  local name=$1 pid=$2
  sleep "$SETTLE"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "idle: $name exited before it could be measured" >&2
    return 1
  fi
  local t0 s0 t1 s1
  t0=$(cpu_ticks "$pid"); s0=$(switches "$pid")
  sleep "$DURATION"
  t1=$(cpu_ticks "$pid"); s1=$(switches "$pid")
  local rss cpu_ms per_min_cpu per_min_switches
  rss=$(rss_kb "$pid")
  cpu_ms=$(( (t1 - t0) * 1000 / ticks_per_second ))
  per_min_cpu=$(( cpu_ms * 60 / DURATION ))
  per_min_switches=$(( (s1 - s0) * 60 / DURATION ))
  results+=("$(awk -v n="$name" -v r="$rss" -v c="$per_min_cpu" -v s="$per_min_switches" \
    'BEGIN { printf "%-22s %8.1f MB %10d ms %10d", n, r / 1024, c, s }')")
}

run_bar() {
  local backend=$1 display home
  start_x "bar-$backend"
  display=$x_display
  home="$work/bar-$backend"
  mkdir -p "$home/config" "$home/data" "$home/cache"
  (
    export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$home/config" \
      XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
    unset WAYLAND_DISPLAY
    case $backend in
      software) export QT_QUICK_BACKEND=software ;;
      opengl) export QT_QUICK_BACKEND=opengl ;;
    esac
    exec "$bar_binary"
  ) >"$work/bar-$backend.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  measure "tamsel ($backend)" "$pid"
  kill "$pid" 2>/dev/null || true
}

run_polybar() {
  local display iface
  start_x polybar
  display=$x_display
  iface=$(ip -o link show 2>/dev/null | awk -F': ' '$2 != "lo" { print $2; exit }' | cut -d@ -f1)
  iface=${iface:-lo}
  cat >"$work/polybar.ini" <<EOF
[bar/idle]
width = 100%
height = 28
modules-right = date cpu memory network
font-0 = DejaVu Sans:size=10

[module/date]
type = internal/date
interval = 1
date = %H:%M:%S

[module/cpu]
type = internal/cpu
interval = 2

[module/memory]
type = internal/memory
interval = 2

[module/network]
type = internal/network
interface = $iface
interval = 2
EOF
  DISPLAY="$display" polybar --config="$work/polybar.ini" idle >"$work/polybar.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  measure "polybar" "$pid"
  kill "$pid" 2>/dev/null || true
}

for backend in $BACKENDS; do
  run_bar "$backend"
done
run_polybar

echo
echo "Idle for ${DURATION}s after ${SETTLE}s to settle (per minute):"
printf '%-22s %11s %13s %10s\n' "program" "RSS" "CPU time" "switches"
for line in "${results[@]}"; do echo "$line"; done
