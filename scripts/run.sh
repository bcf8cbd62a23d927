#!/usr/bin/env bash
# Sets up the machine, builds the program (release) and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${TAMSEL_BUILD_DIR:-build/release}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
# The desktop's portals (global shortcuts) know the program by its desktop entry,
# ~/.local/share/applications/app.tamsel.Tamsel.desktop, which starts this build.
QT_QPA_PLATFORM=offscreen "$build/src/tamsel" --install-desktop-entry
exec "$build/src/tamsel" "$@"
