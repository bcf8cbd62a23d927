#!/usr/bin/env bash
# Includes run one way: the app (with its developer snapshot hooks) -> settings -> the bar ->
# widget families -> Support -> Platform;
# Preferences, the kinds and the setting enumerations at the top of src/ serve all but Platform,
# and a family reaches no other family. Prints every #include and QML import that runs the other
# way, and fails; the few that need a design change are listed below, each with its reason.
set -euo pipefail
cd "$(dirname "$0")/.."

# file <TAB> included path <TAB> why it stays for now
allowed=$(cat <<'LIST'
src/Platform/SecretServiceStore.cpp	Support/ReadFailures.h	the secret store's failed reads leave their line like every other source's
src/Widgets/Weather/SunModel.cpp	Widgets/MoonPhase/MoonPhase.h	the sun tile shows the moon phase family's own reckoning
src/Widgets/Devices/TripBatteryAlerts.cpp	Widgets/Calendar/EventKitService.h	trip alerts read the calendar family's events, and hold it open while they are on
src/Widgets/VPN/VPNService.cpp	Widgets/NetworkInfo/NetworkInfoService.h	the VPN tile asks the network family for the public address
LIST
)

status=0
{ find src -type f -name '*.h' -printf 'FILE %P\n'; printf '%s\n' "$allowed" | sed 's/^/ALLOW\t/'; \
  grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' src; } |
awk '
function layer(p,    n, a) {
    n = split(p, a, "/")
    if (n == 1) return p ~ /^(main\.cpp|TamselApp\.|AppDelegate\.|TrayMenu\.|Snapshot(Hooks|Plan)\.)/ ? "app" : "top"
    return a[1] == "Widgets" ? "family " a[2] : a[1]
}
# What a layer may include besides itself and the shared files at the top of src/.
function may(from, to) {
    if (from == to || from == "app") return 1
    if (to == "app") return 0
    if (to == "top") return from != "Platform"
    if (from == "Settings") return 1
    if (from == "top" || from == "Bar") return to ~ /^(family |Support$|Platform$)/
    if (from ~ /^family /) return to == "Support" || to == "Platform"
    if (from == "Support") return to == "Platform"
    return 0
}
$1 == "FILE" { header[$2] = 1; next }
/^ALLOW\t/ { split($0, f, "\t"); if (f[3] != "") ok[f[2] "\t" f[3]] = 0; next }
{
    file = $0; sub(/:.*/, "", file); rel = substr(file, 5)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    dir = rel; sub(/[^\/]*$/, "", dir)
    if ((dir inc) in header) next        # its own folder
    if (!(inc in header)) next           # generated or outside src/
    if (may(layer(rel), layer(inc))) next
    if ((file "\t" inc) in ok) { ok[file "\t" inc] = 1; next }
    print "layering: " $0; bad = 1
}
END {
    for (k in ok) if (!ok[k]) { split(k, f, "\t"); print "layering: allowed but no longer there: " f[1] " -> " f[2] }
    exit bad
}' || status=1

# The QML files form one module; an import of a folder would step around the rule above.
if grep -rnE --include='*.qml' '^[[:space:]]*import[[:space:]]+"' src; then
    echo "layering: QML files import the module, never a folder" >&2
    status=1
fi
exit $status
