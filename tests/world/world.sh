#!/usr/bin/env bash
# One run of the real program in a desktop of its own: private session and system buses with the
# desktop stand-ins, a sound server, a secret store with test keys, a loopback web server for every
# endpoint row, XDG folders with known data, a clipboard owner and an X server. Everything lives
# under a temporary folder and is stopped on exit.
#
#   tests/world/world.sh [--check] OUT
#   tests/world/world.sh --languages "de ru" OUT   (the tests run one language a world)
#   tests/world/world.sh --run OUT COMMAND...
#
# Leaves in OUT: texts.jsonl (the tiles' texts), notifications.jsonl and calls.jsonl (what the
# desktop stand-ins got), requests.log (the web server's), model_requests.log (the local model's
# chat requests), tamsel.log (the program's output) and
# timing (seconds from start to the probe's file). Exits non-zero when the world could not be set
# up or the program did not write its texts in time; with --check, also when check.py finds a
# fault in what the program showed.
#
# With --languages, the program runs once per interface language instead, in the same world, and
# leaves OUT/<language>/texts.jsonl (the tiles' and every settings page's texts), tamsel.log and
# exit-status, for check_language.py.
#
# Environment: TAMSEL_BINARY (default: the test build's program), TAMSEL_BUILD_DIR (build/test),
# WORLD_QUIT=1 (the program is ended by `tamsel --quit` rather than a signal),
# WORLD_DESKTOP (default: the build's world_desktop),
# WORLD_DELAY (seconds the program waits before the probe reads the tiles), WORLD_KEEP=1 (keep the
# world's folder, for a look at it afterwards), WORLD_KINDS (the kinds on the bar: "default" for the
# program's own defaults, or kinds separated by commas; every kind when unset), WORLD_LOCALE (the
# world's locale, C.UTF-8 when unset; one the machine lacks is generated), WORLD_CALENDAR=eds
# (the calendar server runs on the world's bus and holds its events and tasks; without it no
# calendar server is on the bus and they are in the calendar folder).
#
# The waits for the program's first frame and texts have no fixed budget that load could exceed:
# each lasts while the program uses the processor, and fails when it used none for WORLD_STALL seconds (90) or after
# WORLD_CEILING seconds in all (600).
#
# With --run, the world is set up as usual and then COMMAND runs in it instead of the program and
# its probe (the benchmarks start the program that way); the world is stopped when COMMAND ends or
# the script is stopped, and the script exits with COMMAND's status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
check=0 run=0
languages=
[ "${1:-}" = --check ] && { check=1; shift; }
[ "${1:-}" = --languages ] && { languages=${2:?usage: world.sh --languages "de ru" OUT}; shift 2; }
[ "${1:-}" = --run ] && { run=1; shift; }
out=${1:?usage: world.sh [--check] OUT | --languages LANGS OUT | --run OUT COMMAND...}
[ $run = 0 ] || { shift; [ $# -gt 0 ] || { echo "world: --run needs a command" >&2; exit 2; }; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
build=${TAMSEL_BUILD_DIR:-$root/build/test}
case $build in /*) ;; *) build=$root/$build ;; esac
binary=${TAMSEL_BINARY:-$build/src/tamsel}
delay=${WORLD_DELAY:-12}

WORLD=$(mktemp -d /tmp/tamsel-world.XXXXXX)
pids=()
# Whether $1 is a child of ours still running. A number whose process has ended (and was
# reaped) may since belong to another program on a busy machine, another test's X server, say:
# only our running children are ever signalled.
running() { [[ " $(jobs -pr | tr '\n' ' ') " == *" $1 "* ]]; }
cleanup() {
  local rc=$? p i
  # Newest first: the program before the services it uses.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do running "${pids[i]}" && kill -TERM "${pids[i]}" 2>/dev/null || true; done
  for p in "${pids[@]}"; do
    for i in $(seq 50); do running "$p" || break; sleep 0.1; done
    running "$p" && kill -KILL "$p" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  [ "${WORLD_KEEP:-0}" = 1 ] && echo "world: kept $WORLD" >&2 || rm -rf "$WORLD"
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() { echo "world: $*" >&2; exit 1; }
# Waits up to $1 seconds for a command to succeed.
await() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

[ -x "$binary" ] || fail "no program at $binary"
started=$EPOCHREALTIME
home=$WORLD/home
mkdir -p "$home" "$WORLD/run" "$WORLD/config/tamsel" "$WORLD/data" "$WORLD/cache" "$WORLD/desktop"
chmod 700 "$WORLD/run"
# The world's zone puts its clock near noon (11:00 to 13:00), whatever the hour in UTC: the day's
# events and tasks are then today's for the whole run, and no meeting meets the day's end.
# (Etc/GMT-N is N hours east of UTC.)
offset=$((12 - 10#$(date -u +%H)))
offset=$((offset > 11 ? 11 : offset))
if [ $offset -gt 0 ]; then zone=Etc/GMT-$offset; elif [ $offset -lt 0 ]; then zone=Etc/GMT+$((-offset)); else zone=UTC; fi
locale=${WORLD_LOCALE:-C.UTF-8}
case $locale in
  C | C.* | POSIX) ;;
  *)
    # A locale the machine lacks is generated once into the build folder, where the C library
    # then finds it (LOCPATH); built aside and moved in whole, for runs side by side.
    if ! locale -a 2>/dev/null | grep -qix "$(sed 's/\.UTF-8$/.utf8/I' <<<"$locale")"; then
      export LOCPATH=$build/locales
      if [ ! -d "$LOCPATH/$locale" ]; then
        mkdir -p "$LOCPATH/.new.$$" && localedef -i "${locale%%.*}" -f UTF-8 "$LOCPATH/.new.$$/$locale" ||
          fail "could not generate the locale $locale"
        mv -T "$LOCPATH/.new.$$/$locale" "$LOCPATH/$locale" 2>/dev/null || true
        rm -rf "$LOCPATH/.new.$$"
      fi
    fi
    ;;
esac
export HOME=$home XDG_RUNTIME_DIR=$WORLD/run XDG_CONFIG_HOME=$WORLD/config XDG_DATA_HOME=$WORLD/data \
  XDG_CACHE_HOME=$WORLD/cache XDG_DATA_DIRS=$WORLD/data:/usr/local/share:/usr/share TZ=$zone LANG=$locale LC_ALL=$locale
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS PULSE_SERVER TAMSEL_DEMO \
  XDG_CURRENT_DESKTOP XDG_SESSION_TYPE SESSION_MANAGER MAILDIR NOTMUCH_CONFIG

# Buses ------------------------------------------------------------------------------------------
start_bus() { # name variable
  dbus-daemon --config-file="$here/$1-bus.conf" --nofork --address="unix:path=$WORLD/$1-bus" \
    --print-address=3 3>"$WORLD/$1-bus.address" >/dev/null 2>>"$WORLD/buses.log" &
  pids+=($!)
  await 30 test -s "$WORLD/$1-bus.address" || fail "the $1 bus did not start"
  printf -v "$2" '%s' "$(head -n1 "$WORLD/$1-bus.address")"
}
start_bus session DBUS_SESSION_BUS_ADDRESS
start_bus system DBUS_SYSTEM_BUS_ADDRESS
export DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS

# Desktop stand-ins ------------------------------------------------------------------------------
desktop=${WORLD_DESKTOP:-$(find "$build" -name world_desktop -type f -perm -u+x 2>/dev/null | head -n1)}
if [ -n "$desktop" ]; then
  mkfifo "$WORLD/desktop.ready"
  "$desktop" "$WORLD/desktop" >"$WORLD/desktop.ready" 2>"$WORLD/desktop.log" &
  pids+=($!)
  read -r -t 10 line <"$WORLD/desktop.ready" && [ "$line" = ready ] || fail "the desktop stand-ins did not start"
else
  echo "world: no desktop stand-ins built; their tiles will have no data" >&2
fi

# Sound server -----------------------------------------------------------------------------------
mkdir -p "$WORLD/pulse/home"
cat >"$WORLD/pulse/default.pa" <<EOF
load-module module-native-protocol-unix socket=$WORLD/pulse/native auth-anonymous=1
load-module module-null-sink sink_name=world_speakers sink_properties="device.description='World Speakers' device.class=sound"
load-module module-null-sink sink_name=world_headset sink_properties="device.description='World Headset' device.class=sound"
load-module module-null-source source_name=world_mic description="World Microphone"
set-default-sink world_speakers
set-default-source world_mic
EOF
HOME=$WORLD/pulse/home XDG_CONFIG_HOME=$WORLD/pulse/home DBUS_SESSION_BUS_ADDRESS= \
  pulseaudio -n -F "$WORLD/pulse/default.pa" --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
  --log-target=stderr --log-level=error 2>"$WORLD/pulse.log" &
pids+=($!)
export PULSE_SERVER=unix:$WORLD/pulse/native
await 30 pactl info >/dev/null 2>&1 || fail "the sound server did not start"

# Secret store with the world's keys -------------------------------------------------------------
# Unlocked with a throwaway password and no display, so it never prompts.
printf 'world' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$WORLD/keyring.log" 2>&1 &
pids+=($!)
probe=$build/tests/secret_store_probe
"$probe" wait >/dev/null || fail "no secret service on the session bus"
"$probe" put >/dev/null <<'EOF' || fail "could not store the keys"
finnhub world-finnhub-key
coingecko world-coingecko-key
parcel world-parcel-key
17track world-17track-key
anthropic-admin world-anthropic-key
openai-admin world-openai-key
openrouter world-openrouter-key
deepseek world-deepseek-key
EOF

# Web --------------------------------------------------------------------------------------------
: >"$out/requests.log"
python3 "$here/web_server.py" --port-file "$WORLD/web.port" --log "$out/requests.log" &
pids+=($!)
await 30 test -s "$WORLD/web.port" || fail "the web server did not start"
port=$(cat "$WORLD/web.port")
for id in $(sed -n 's/^inline constexpr const char \*[A-Za-z0-9_]* = "\([A-Za-z0-9_]*\)";.*/\1/p' "$root/src/Support/Endpoints.h"); do
  export "TAMSEL_ENDPOINT_${id^^}=http://127.0.0.1:$port/$id"
done

# The local language model, at the address the settings name.
: >"$out/model_requests.log"
python3 "$here/model_server.py" --port-file "$WORLD/model.port" --log "$out/model_requests.log" &
pids+=($!)
await 30 test -s "$WORLD/model.port" || fail "the model server did not start"

# Files ------------------------------------------------------------------------------------------
QT_QPA_PLATFORM=offscreen TAMSEL_LIST_KINDS=1 "$binary" >"$WORLD/kinds" 2>/dev/null || fail "the program listed no kinds"
python3 "$here/world_files.py" "$WORLD" "$WORLD/kinds" "$out/values.json" "$port" "$(cat "$WORLD/model.port")"
if [ -n "${WORLD_KINDS:-}" ]; then
  python3 - "$WORLD/config/tamsel/defaults.json" "$WORLD_KINDS" "$out/values.json" <<'EOF'
import json, sys
path, kinds, values_path = sys.argv[1:4]
defaults = json.load(open(path))
if kinds == "default":
    defaults.pop("enabledWidgets", None)
else:
    defaults["enabledWidgets"] = [k for k in kinds.replace(",", " ").split() if k]
    # The checks look for these kinds only.
    values = json.load(open(values_path))
    values["kinds"] = defaults["enabledWidgets"]
    json.dump(values, open(values_path, "w"), indent=1)
json.dump(defaults, open(path, "w"), indent=1)
EOF
fi

# Calendar server ------------------------------------------------------------------------------
# Its registry and calendar factory, on the world's bus, reading the files written above.
if [ "${WORLD_CALENDAR:-}" = eds ]; then
  # The factory would leave after ten seconds without a client, as on a desktop whose bus starts
  # it again on the next call; this bus starts nothing.
  for service in "evolution-source-registry" "evolution-calendar-factory --keep-running"; do
    GSETTINGS_BACKEND=memory /usr/libexec/$service >>"$WORLD/calendar-server.log" 2>&1 &
    pids+=($!)
  done
  owned() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'; }
  await 60 owned org.gnome.evolution.dataserver.Sources5 || fail "the calendar server's registry did not start"
  await 60 owned org.gnome.evolution.dataserver.Calendar8 || fail "the calendar server's factory did not start"
fi

# X server -------------------------------------------------------------------------------------
# -noreset: a server resetting after its last client drops one that connects meanwhile.
mkfifo "$WORLD/x.fd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$WORLD/x.fd" >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 number <"$WORLD/x.fd" || fail "the X server did not start"
export DISPLAY=:$number
if [ $run = 1 ]; then
  export QT_QPA_PLATFORM=xcb
  "$@" &
  pids+=($!)
  status=0
  wait $! || status=$?
  exit $status
fi
# The program ------------------------------------------------------------------------------------
run_env() {
  TAMSEL_FIRST_FRAME=1 QT_QPA_PLATFORM=xcb TAMSEL_SNAPSHOT_DELAY=$delay \
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} exec "$@"
}
# Waits for `grep -q PATTERN FILE` while the program PID makes progress: its processor time
# grows. A loaded machine slows it down; only a program that stalls or ends fails.
#   await_program PID WHAT PATTERN FILE
await_program() {
  local pid=$1 what=$2 pattern=$3 file=$4 start=$SECONDS moved=$SECONDS ticks= now
  until grep -q "$pattern" "$file" 2>/dev/null; do
    running "$pid" || fail "the program ended early (see ${file%/*}/tamsel.log)"
    now=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo gone)
    [ "$now" = "$ticks" ] || { ticks=$now; moved=$SECONDS; }
    [ $((SECONDS - moved)) -lt "${WORLD_STALL:-90}" ] ||
      fail "no $what: the program used no processor time for ${WORLD_STALL:-90} s"
    [ $((SECONDS - start)) -lt "${WORLD_CEILING:-600}" ] || fail "no $what within ${WORLD_CEILING:-600} s"
    sleep 1
  done
}
ended() { ! running "$1"; }
# Stops the program $1 and records how it ended in $2. With WORLD_QUIT=1 it is asked to, as a
# user would, with `tamsel --quit`, and must end within 20 s.
stop_bar() {
  local status=0 i
  if [ "${WORLD_QUIT:-0}" = 1 ]; then
    "$binary" --quit >>"$out/quit.log" 2>&1 || fail "tamsel --quit failed (see $out/quit.log)"
    await 20 ended "$1" || fail "tamsel --quit did not end the program within 20 s"
  fi
  running "$1" && kill -TERM "$1" 2>/dev/null || true
  for i in $(seq 200); do running "$1" || break; sleep 0.1; done
  running "$1" && kill -KILL "$1" 2>/dev/null || true
  wait "$1" || status=$?
  echo "$status" >"$2"
}
if [ -n "$languages" ]; then
  # One world for every language: each run starts from the world's settings, with only the
  # recorded choice added (a run stores what it names in its own language, such as a profile).
  cp "$WORLD/config/tamsel/defaults.json" "$WORLD/defaults.json"
  for language in $languages; do
    mkdir -p "$out/$language"
    python3 -c 'import json, sys
source, path, language = sys.argv[1:]
defaults = json.load(open(source))
defaults["AppleLanguages"] = [language]
json.dump(defaults, open(path, "w"), indent=1)' "$WORLD/defaults.json" "$WORLD/config/tamsel/defaults.json" "$language"
    rm -f "$out/$language/texts.jsonl"
    TAMSEL_TILE_TEXTS="$out/$language/texts.jsonl" TAMSEL_SETTINGS_TEXTS=1 run_env "$binary" >"$out/$language/tamsel.log" 2>&1 &
    bar=$!
    pids+=($bar)
    await_program $bar "texts from the program" '"done"' "$out/$language/texts.jsonl"
    stop_bar $bar "$out/$language/exit-status"
  done
  awk -v a="$started" -v e="$EPOCHREALTIME" 'BEGIN { printf "total %.1f\n", e - a }' >"$out/timing"
  cat "$out/timing" >&2
  exit 0
fi
rm -f "$out/texts.jsonl"
ready=$EPOCHREALTIME
# The tiles are read once the copy below is made (and the program's delay has passed).
TAMSEL_TILE_TEXTS="$out/texts.jsonl" TAMSEL_TILE_TEXTS_AFTER="$WORLD/copied" \
  TAMSEL_PANEL_PROMPT="ask=When does the tide turn?" run_env "$binary" >"$out/tamsel.log" 2>&1 &
bar=$!
pids+=($bar)
# What is on the clipboard at start-up counts as seen, so the owner copies once the bar is up.
await_program $bar "first frame" "first frame" "$out/tamsel.log"
mkfifo "$WORLD/clipboard"
"$build/tests/clipboard_probe" own "brass compass" >"$WORLD/clipboard" 2>/dev/null &
pids+=($!)
read -r -t 20 line <"$WORLD/clipboard" && [ "$line" = owned ] || fail "no clipboard owner"
touch "$WORLD/copied"

# The texts, and the meeting reminder (the first check comes 30 s after start).
await_program $bar "texts from the program" '"done"' "$out/texts.jsonl"
texts_at=$EPOCHREALTIME
[ -z "$desktop" ] || await 60 grep -q 'Harbour Review' "$WORLD/desktop/notifications.jsonl" 2>/dev/null || true
kill -0 $bar 2>/dev/null || fail "the program ended before it was stopped (see $out/tamsel.log)"
for f in notifications.jsonl calls.jsonl; do cp "$WORLD/desktop/$f" "$out/$f" 2>/dev/null || : >"$out/$f"; done
cp "$WORLD/config/tamsel/defaults.json" "$out/defaults.json"
stop_bar $bar "$out/exit-status"
awk -v a="$started" -v b="$ready" -v c="$texts_at" -v e="$EPOCHREALTIME" \
  'BEGIN { printf "setup %.1f\ntexts %.1f\ntotal %.1f\n", b - a, c - b, e - a }' >"$out/timing"
cat "$out/timing" >&2
[ $check = 0 ] || python3 "$here/check.py" "$out"
