#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test. CTest's summary is the last thing it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=${TAMSEL_TEST_BUILD_DIR:-build/test}
jobs=${TAMSEL_JOBS:-$(nproc)}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# clang builds with the sanitizers in about half the time gcc takes. -g1: line tables only, all
# that sanitizer reports need, at a fraction of full debug information.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMSEL_SANITIZE=ON -DTAMSEL_TESTS=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$build" -j "$jobs"

# D-Bus tests get a private session bus; nothing reaches the user's own.
cd "$build"
exec dbus-run-session -- ctest --output-on-failure --no-tests=error -j "$jobs" "$@"
