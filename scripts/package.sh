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
# Debian's hardening flags, as its own packages are built with (less -g and the path map: the
# package ships stripped).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags=$(dpkg-buildflags --get CPPFLAGS; dpkg-buildflags --get CXXFLAGS)
flags=$(echo $flags | tr ' ' '\n' | grep -v -e '^-g$' -e '^-ffile-prefix-map=' | tr '\n' ' ')
ldflags=$(dpkg-buildflags --get LDFLAGS)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "${TAMSEL_JOBS:-$(nproc)}"
rm -f "$build"/tamsel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tamsel_*.deb
