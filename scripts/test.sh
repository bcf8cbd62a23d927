#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test. CTest's summary is the last thing it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

source scripts/test-build.sh
cmake --build "$build" -j "$jobs"

# D-Bus tests get a private session bus; nothing reaches the user's own. Twice as many tests as
# cores: many of them spend part of their time waiting on a peer (a bus reply, a child process, a
# server), and a core left idle meanwhile is time lost.
cd "$build"
exec dbus-run-session -- ctest --output-on-failure --no-tests=error -j "$(( jobs * 2 ))" "$@"
