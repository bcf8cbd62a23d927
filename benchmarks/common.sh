# Pieces the benchmark scripts share; sourced, not run. Each script cds to the repository root
# first. JOBS limits the build (default: every core); SKIP_BUILD=1 uses the release tree as it is.
#
# The bar runs in the test world (tests/world/world.sh: the desktop's services on private buses, a
# secret store, a sound server, the world's files and loopback web answers), as a user's bar runs
# on real data; MODE=sample runs it in sample mode (TAMSEL_DEMO=1) with the recorded answers of
# benchmarks/loopback_server.py instead. The world's helper programs come from the test build
# (WORLD_BUILD_DIR, default build/test), built here when missing.

need() { command -v "$1" >/dev/null 2>&1; }
sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

bench_work=$(mktemp -d)
bench_mode=${MODE:-world}
case $bench_mode in world | sample) ;; *) echo "bench: MODE is world or sample, not $bench_mode" >&2; exit 2 ;; esac
# Every process started here leads a process group of its own (bench_spawn), so whatever it
# starts in turn (bus daemons, a secret store, X servers) is stopped with it.
bench_pids=()
bench_spawn() {
  setsid "$@" &
  bench_pids+=($!)
}
bench_stop() {
  local p i
  kill -TERM "$1" 2>/dev/null || return 0
  for i in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL -- "-$1" 2>/dev/null || true
}
bench_cleanup() {
  local i
  # Newest first, each leader given its time to stop its own, then its whole group.
  for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do bench_stop "${bench_pids[i]}"; done
  for i in "${bench_pids[@]}"; do kill -TERM -- "-$i" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$bench_work"
}
trap bench_cleanup EXIT
trap 'exit 130' INT TERM

# The machine's load averages (1, 5 and 15 minutes) as one text.
load_average() { awk '{ print $1 " " $2 " " $3 }' /proc/loadavg; }

# LOAD=moving: a background process that changes the machine's CPU load every few seconds, as a
# desktop's programs do, so the bar's gauges move; busy for 0-4 s of every 4 s.
start_load_mover() {
  bench_spawn bash -c 'while :; do
      busy=$((RANDOM % 5))
      [ $busy -gt 0 ] && timeout "$busy" bash -c "while :; do :; done"
      sleep $((4 - (busy > 4 ? 4 : busy))).$((RANDOM % 10))
    done'
}

# Builds the program in release mode (as scripts/run.sh does); sets $bar_binary.
build_bar() {
  bash scripts/setup.sh
  local build=${TAMSEL_BUILD_DIR:-build/release}
  if [ "${SKIP_BUILD:-0}" != 1 ]; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_TESTS=OFF >/dev/null 2>&1 ||
      cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_TESTS=OFF
    cmake --build "$build" -j "${JOBS:-$(nproc)}" --target tamsel >/dev/null
  fi
  if [ "$bench_mode" = world ]; then
    world_build=${WORLD_BUILD_DIR:-build/test}
    case $world_build in /*) ;; *) world_build=$PWD/$world_build ;; esac
    if [ "${SKIP_BUILD:-0}" != 1 ] || [ ! -x "$world_build/tests/world_desktop" ]; then
      [ -f "$world_build/build.ninja" ] || (TAMSEL_TEST_BUILD_DIR=$world_build && source scripts/test-build.sh)
      cmake --build "$world_build" -j "${JOBS:-$(nproc)}" --target world_desktop secret_store_probe clipboard_probe >/dev/null
    fi
  fi
  case $build in
    /*) bar_binary="$build/src/tamsel" ;;
    *) bar_binary="$PWD/$build/src/tamsel" ;;
  esac
}

# A private X server on a display number it picks itself; sets $x_display.
start_x() {
  local fifo="$bench_work/displayfd.$1"
  mkfifo "$fifo"
  # Not bench_spawn: the shell itself would block opening the pipe before any reader.
  setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  bench_pids+=($!)
  local number
  read -r -t 10 number <"$fifo"
  x_display=":$number"
}

# The loopback server with the recorded web answers; sets $server_port and $server_log.
start_server() {
  server_log="$bench_work/requests.log"
  : >"$server_log"
  bench_spawn python3 benchmarks/loopback_server.py --port-file "$bench_work/port" --log "$server_log"
  local i
  for i in $(seq 100); do [ -s "$bench_work/port" ] && break; sleep 0.05; done
  server_port=$(cat "$bench_work/port")
}

# The kinds of a set: "default" (none written: the program's own defaults), "all" (every kind
# the gallery offers), or kinds separated by commas or blanks. Prints a JSON array, or nothing.
kinds_json() {
  local set=$1 kinds
  case $set in
    default) return 0 ;;
    all) kinds=$(TAMSEL_LIST_KINDS=1 QT_QPA_PLATFORM=offscreen "$bar_binary" 2>/dev/null) ;;
    *) kinds=$(tr ', ' '\n\n' <<<"$set" | sed '/^$/d') ;;
  esac
  printf '%s\n' "$kinds" | awk 'BEGIN { printf "[" } NF { printf "%s\"%s\"", (n++ ? ", " : ""), $1 } END { printf "]" }'
}

# The number of kinds a set puts on the bar.
kinds_count() {
  local json
  json=$(kinds_json "$1")
  if [ -z "$json" ]; then echo 6; else grep -o '"[^"]*"' <<<"$json" | wc -l; fi
}

# Starts the bar with a fresh configuration holding the set of kinds; sets $bar_pid, $bar_log,
# $bar_requests (the web server's log) and $bar_started (the wall-clock time, in seconds, just
# before the program itself was started). In the world (the default), the world's own data and X
# server; in sample mode, sample data on the display $x_display with the loopback server of
# start_server. $bar_cache, when set, is the cache folder to use (kept between runs; sample mode).
# start_bar NAME SET [extra environment assignments...]
start_bar() {
  local name=$1 set=$2
  shift 2
  local home="$bench_work/$name" kinds
  mkdir -p "$home"
  bar_log="$bench_work/$name.log"
  if [ "$bench_mode" = world ]; then
    local world_kinds=
    case $set in all) ;; default) world_kinds=default ;; *) world_kinds=$(kinds_json "$set" | tr -d '[]" ') ;; esac
    bar_requests="$home/world/requests.log"
    WORLD_KINDS=$world_kinds TAMSEL_BINARY="$bar_binary" TAMSEL_BUILD_DIR="$world_build" \
      bench_spawn bash tests/world/world.sh --run "$home/world" \
      bash -c 'echo $$ $EPOCHREALTIME >"$0"; exec env "$@"' "$home/pid" "$@" "$bar_binary" \
      >"$bar_log" 2>&1
  else
    local cache=${bar_cache:-$home/cache}
    mkdir -p "$home/config/tamsel" "$home/data" "$cache" "$home/runtime"
    chmod 700 "$home/runtime"
    kinds=$(kinds_json "$set")
    # The calendar reads its own empty folder: the desktop's calendar server would otherwise be
    # started on the private bus, and its processes would run beside the measurement.
    {
      echo '{'
      [ -n "$kinds" ] && echo "  \"enabledWidgets\": $kinds,"
      echo '  "city": "Milan, Lombardy, Italy",'
      echo '  "calendarBackend": "folder"'
      echo '}'
    } >"$home/config/tamsel/defaults.json"
    local endpoints=() id
    for id in $(sed -n 's/^inline constexpr const char \*[A-Za-z0-9_]* = "\([A-Za-z0-9_]*\)";.*/\1/p' src/Support/Endpoints.h); do
      endpoints+=("TAMSEL_ENDPOINT_${id^^}=http://127.0.0.1:$server_port/$id")
    done
    bar_requests=$server_log
    # A private session bus, so nothing reaches the user's own; the pid file names the bar itself.
    bench_spawn env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS HOME="$home" DISPLAY="$x_display" QT_QPA_PLATFORM=xcb \
      XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$cache" \
      XDG_RUNTIME_DIR="$home/runtime" TAMSEL_DEMO=1 "${endpoints[@]}" "$@" \
      dbus-run-session -- bash -c 'echo $$ $EPOCHREALTIME >"$0"; exec "$1"' "$home/pid" "$bar_binary" \
      >"$bar_log" 2>&1
  fi
  local leader=${bench_pids[-1]} i
  # The world takes some seconds to set up.
  for i in $(seq 1200); do
    [ -s "$home/pid" ] && break
    kill -0 "$leader" 2>/dev/null || { echo "bench: the bar did not start; its output:" >&2; cat "$bar_log" >&2; exit 1; }
    sleep 0.1
  done
  read -r bar_pid bar_started <"$home/pid"
  bar_leader=$leader
}

# polybar with a clock, CPU, memory and network module at 1-2 s, on $x_display; sets $polybar_pid.
start_polybar() {
  if ! need polybar; then
    echo "bench: installing polybar" >&2
    export DEBIAN_FRONTEND=noninteractive
    sudo_if_needed apt-get -o DPkg::Lock::Timeout=300 update -qq
    sudo_if_needed apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends polybar >/dev/null
  fi
  local iface
  iface=$(ip -o link show 2>/dev/null | awk -F': ' '$2 != "lo" { print $2; exit }' | cut -d@ -f1)
  iface=${iface:-lo}
  cat >"$bench_work/polybar.ini" <<EOF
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
  DISPLAY="$x_display" bench_spawn polybar --config="$bench_work/polybar.ini" idle >"$bench_work/polybar.log" 2>&1
  polybar_pid=${bench_pids[-1]}
}

# Readings of one process ------------------------------------------------------------------

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Context switches of each thread, "tid count" a line.
thread_switches() {
  local status
  for status in /proc/"$1"/task/*/status; do
    awk -v t="${status%/status}" '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { sub(/.*\//, "", t); print t, n + 0 }' "$status" 2>/dev/null
  done
}
# Switches since a thread_switches reading: threads that ended in between are left out (their
# counts went with them), threads started since count whole.
switches_since() {
  local pid=$1 before=$2
  thread_switches "$pid" | awk -v before="$before" 'BEGIN { n = split(before, b, "\n"); for (i = 1; i <= n; i++) { split(b[i], f, " "); base[f[1]] = f[2] } }
    { total += $2 - ($1 in base ? base[$1] : 0) } END { print total + 0 }'
}
status_kb() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }
open_fds() { find "/proc/$1/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l; }
ticks_per_second=$(getconf CLK_TCK)
