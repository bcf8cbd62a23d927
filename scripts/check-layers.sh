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

# In that module every type is usable everywhere by name, so the same rule is checked on the
# types each QML file uses (an object `Name {`, an attached or singleton `Name.`, a typed
# `property Name`): each type is placed by its .qml file or by the C++ header that registers it.
# Shared QML pieces live beside the bar's chrome, so families may use the bar's and the settings'
# types as well. Kind names in the kind table are strings, not uses.
# file <TAB> type <TAB> why it stays for now
qml_allowed=$(cat <<'LIST'
src/Bar/DockBarHost.qml	TripAlertTile	the bar shows the devices family's trip battery alert as a tile of its own, before the kinds
src/Bar/DockBarHost.qml	TripBatteryAlerts	the bar shows the trip alert tile while the devices family has an alert
src/Bar/DockBarView.qml	WidgetEditing	the bar's edit mode is the settings window's widget editing
src/Bar/EditableTile.qml	WidgetEditing	a tile's remove button and drag follow the settings window's widget editing
src/Bar/DateTimeField.qml	FormStyle	the daily editors' date field is drawn as the settings forms' fields
src/Widgets/AIUsage/AIUsageSettings.qml	AskPrefs	the AI page also holds the address of the Ask family's local model server
src/Widgets/VPN/VPNWidget.qml	NetworkInfoService	the VPN tile asks the network family for the public address
LIST
)
printf '%s\n' "$qml_allowed" | python3 -c '
import os, re, sys

def layer(path):
    parts = path.split("/")[1:]
    if len(parts) == 1:
        return "top"
    return "family " + parts[1] if parts[0] == "Widgets" else parts[0]

# What a QML file in one layer may use besides its own layer: the include rule, with the bar
# and the settings open to the families.
def may(user, used):
    if user == used or user == "Settings" or used == "top":
        return used != "top" or user != "Platform"
    if user.startswith("family "):
        return used in ("Bar", "Settings", "Support", "Platform")
    if user == "Bar":
        return used in ("Support", "Platform")
    return user == "Support" and used == "Platform"

defined = {}
qml_files = []
for folder, _, names in os.walk("src"):
    for name in sorted(names):
        path = os.path.join(folder, name)
        if name.endswith(".qml"):
            qml_files.append(path)
            defined.setdefault(name[:-4], set()).add(path)
        elif name.endswith(".h"):
            cls = None
            for line in open(path, encoding="utf-8"):
                m = re.match(r"\s*(?:class|struct)\s+(?:\w+\s+)?(\w+)\s*(?:final\s*)?[:{]", line)
                if m:
                    cls = m.group(1)
                m = re.search(r"\bQML_NAMED_ELEMENT\((\w+)\)", line)
                if m:
                    defined.setdefault(m.group(1), set()).add(path)
                elif cls and re.search(r"\bQML_(ELEMENT|SINGLETON)\b", line):
                    defined.setdefault(cls, set()).add(path)

allowed = {}
for line in sys.stdin:
    f = line.rstrip("\n").split("\t")
    if len(f) >= 2:
        allowed[(f[0], f[1])] = False

# Strings and comments go; the newlines they held stay, for line numbers.
noise = re.compile(r"\"(?:\\.|[^\"\\\n])*\"|\x27(?:\\.|[^\x27\\\n])*\x27|`[^`]*`|//[^\n]*|/\*.*?\*/", re.S)
uses = re.compile(r"\b([A-Z]\w*)\s*[{.]|\bproperty\s+([A-Z]\w*)\b")
bad = False
for path in sorted(qml_files):
    text = noise.sub(lambda m: "\"\"" if m.group(0)[0] in "\"\x27`" else "\n" * m.group(0).count("\n"),
                     open(path, encoding="utf-8").read())
    seen = set()
    for m in uses.finditer(text):
        name = m.group(1) or m.group(2)
        if name in seen or name not in defined:
            continue
        seen.add(name)
        for home in sorted(defined[name]):
            if may(layer(path), layer(home)):
                continue
            if (path, name) in allowed:
                allowed[(path, name)] = True
                continue
            print("layering: %s:%d: %s (%s)" % (path, text.count("\n", 0, m.start()) + 1, name, home))
            bad = True
for (path, name), used in sorted(allowed.items()):
    if not used:
        print("layering: allowed but no longer there: %s -> %s" % (path, name))
        bad = True
sys.exit(1 if bad else 0)
' || status=1
exit $status
