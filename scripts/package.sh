#!/usr/bin/env bash
# Builds the Debian package: the program in release mode, installed under /usr, packed by CPack
# with its run-time libraries found by dpkg-shlibdeps. Prints the package's path last.
#
#   bash scripts/package.sh          # leaves build/package/tamsel_<version>_<arch>.deb
#
# Install it with `sudo apt-get install ./build/package/tamsel_*.deb`; a newer package installs
# over it the same way; `sudo apt-get remove tamsel` takes it away.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${TAMSEL_PACKAGE_BUILD_DIR:-build/package}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# clang compiles the program in about half the time g++ takes.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "${TAMSEL_JOBS:-$(nproc)}"
rm -f "$build"/tamsel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tamsel_*.deb
