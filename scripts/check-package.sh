#!/usr/bin/env bash
# Proves the Debian package whole, as root on a machine that may be thrown away (CI): builds it,
# validates its desktop entry, metainfo and the package itself, installs it with apt, runs the
# test world's acceptance run on the installed /usr/bin/tamsel (ended by `tamsel --quit`), then
# removes it and checks that nothing of it is left in /usr. Needs the test build (scripts/test.sh)
# for the world's stand-ins and probes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
fail() { echo "package: $*" >&2; exit 1; }
[ "$(id -u)" = 0 ] || fail "installs the package: run as root"
mkdir -p build
bash scripts/package.sh >build/package.log 2>&1 || { tail -n 40 build/package.log >&2; fail "the package did not build"; }
deb=$(tail -n 1 build/package.log)
[ -f "$deb" ] || fail "no package built"
echo "package: $deb, $(du -k "$deb" | cut -f1) kB"
dpkg-deb --field "$deb" Depends Recommends Installed-Size

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
dpkg-deb -x "$deb" "$files"
desktop-file-validate "$files/usr/share/applications/app.tamsel.Tamsel.desktop"
appstreamcli validate --no-net --pedantic "$files/usr/share/metainfo/app.tamsel.Tamsel.metainfo.xml"
# No error or warning; the info tags it still shows are read in CI's log.
lintian --fail-on error,warning --display-info "$deb"

apt-get install -y -o DPkg::Lock::Timeout=300 "$root/$deb" >/dev/null
dpkg-query -L tamsel >"$files/installed"
out=${1:-build/package/world}
TAMSEL_BINARY=/usr/bin/tamsel TAMSEL_BUILD_DIR=${TAMSEL_TEST_BUILD_DIR:-build/test} WORLD_QUIT=1 \
  bash tests/world/world.sh --check "$out"
apt-get remove -y -o DPkg::Lock::Timeout=300 tamsel >/dev/null
left=$(while read -r path; do [ -f "$path" ] || [ -L "$path" ] && echo "$path"; done <"$files/installed"; true)
[ -z "$left" ] || fail "left behind after removal: $left"
! dpkg-query -W tamsel >/dev/null 2>&1 || [ "$(dpkg-query -W -f '${Status}' tamsel)" = "deinstall ok config-files" ] ||
  fail "still installed after removal"
echo "package: installed, ran the world, removed cleanly"
