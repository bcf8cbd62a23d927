#!/usr/bin/env python3
"""Sample mode on the real program: every kind the gallery offers on the bar, on a private X
server and session bus, a fresh configuration, and no network. Reads what each tile and panel
shows through the program's text probe and checks it against the samples.

    sample_run.py <tamsel binary> [--keep <folder>]
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Kinds whose sample content is known: each listed text must be part of one of the tile's texts,
# or of its panel's when it starts with "panel:".
EXPECTED = {
    "calendar": ["Design review", "panel:Design review", "panel:Team standup"],
    "events": ["Design review"],
    "agenda": ["Design review"],
    "agendaList": ["Design review"],
    "nextMeeting": ["Design review"],
    "dayPlan": ["Design review", "panel:Design review"],
    "reminders": ["Send the invoice", "panel:Call the bank", "panel:Renew passport"],
    "devices": ["34%", "panel:iPhone", "panel:Apple Watch", "panel:AirPods Pro", "panel:Magic Mouse"],
    "airpods": ["AirPods Pro", "Connected"],
    "yourYear": ["Your year · 32"],
    "ipAddress": ["203.0.113.42", "panel:192.168.1.42"],
    "vpn": ["Work VPN", "panel:Work VPN"],
    "siteStatus": ["All 3 up", "panel:www.debian.org"],
    "drinks": ["today", "panel:Beer"],
    "weather": ["Milan"],
    "stocks": ["AAPL", "panel:Apple Inc"],
    "stocksCompact": ["AAPL"],
    "crypto": ["BTC", "panel:BTC/USD"],
    "converter": ["1 EUR = 1.0842 USD"],
    "holidays": ["panel:Christmas Day", "panel:Boxing Day", "panel:New Year's Day"],
    "nowPlaying": ["Harbour Lights", "The Quiet Hours"],
    "clipboard": ["Meeting moved to 3:30 in room 4B", "panel:https://example.com/quarterly-report"],
    "habits": ["Read 20 minutes", "Walk", "Stretch"],
    "countdown": ["Summer vacation"],
    "mail": ["7 unread"],
    "bookmarks": ["Wikipedia", "OpenStreetMap"],
    "apps": ["panel:Terminal"],
    "aiUsage": ["Claude Code · session", "panel:OpenRouter", "panel:Anthropic API"],
}

# Faults another change mends, accepted until it lands: while a tile shows one, its own texts
# are not checked against the table above (its panel still is). A note says when an entry has
# become stale.
KNOWN = {}

def early_afternoon_zone(utc):
    """A fixed-offset zone in which it is now between 13:00 and 14:00. The sample day holds
    meetings at set hours and one 35 minutes from now: only in the early afternoon is that one
    sure to be the next, whenever the run starts."""
    offset = (13 - utc.tm_hour) % 24
    if offset > 12:
        offset -= 24
    # POSIX counts hours west of Greenwich: UTC+2 is written "-2".
    return "SAMPLE%+d" % -offset


# Anything a tile or panel shows that means a value or a source is missing.
FORBIDDEN = [
    (re.compile(r"\[object"), "a script object as text"),
    (re.compile(r"\bundefined\b"), "undefined"),
    (re.compile(r"\bNaN\b"), "NaN"),
    (re.compile(r"\bnull\b"), "null"),
    (re.compile(r"Loading…|Loading\.\.\."), "still loading"),
    # A kind without samples may show its own first-run set-up (the deliveries' "Set up tracking").
    (re.compile(r"(?i)click to (connect|set up)|\bconnect your\b|\b(grant|allow) access\b"),
     "a prompt to connect a source"),
]

# The web services that have samples show them only while their address is not overridden;
# every other row points at a closed port here, so nothing could leave the machine.
SAMPLED_ROWS = {"geocoding", "forecast", "finnhub", "coingecko", "cryptoExchange", "networkTrace", "publicHolidays"}

SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:")
# A warning from the views, with its place: a script error, a binding loop, a failed assignment.
QML_WARNING = re.compile(r"^(qrc|file):/\S+:\d+")
# Warnings another change mends, accepted until it lands (by the file they come from).
KNOWN_WARNINGS = ["/Widgets/Ascii/", "/Widgets/DevTools/", "/Widgets/Projects/"]


def endpoint_ids(source_dir):
    with open(os.path.join(source_dir, "src/Support/Endpoints.h"), encoding="utf-8") as f:
        return re.findall(r'inline constexpr const char \*\w+ = "(\w+)";', f.read())


def check(kinds, records):
    """The faults in the probe's records, one line each, and notes."""
    faults, notes = [], []
    seen = [r.get("kind") for r in records]
    if seen != kinds:
        missing = [k for k in kinds if k not in seen]
        extra = [k for k in seen if k not in kinds]
        faults.append(f"records do not follow the bar: missing {missing}, unexpected {extra}")
    by_kind = {r.get("kind"): r for r in records}
    known = set()
    for kind, fault in KNOWN.items():
        record = by_kind.get(kind, {})
        if any(fault in t for t in record.get("texts", []) + record.get("panel", [])):
            known.add(kind)
            notes.append(f"{kind}: known fault {fault!r}, mended elsewhere")
        elif record:
            notes.append(f"{kind}: the known fault {fault!r} is gone; its entry can go")
    for record in records:
        kind = record.get("kind")
        for where in ("texts", "panel"):
            for text in record.get(where, []):
                if kind in known and KNOWN[kind] in text:
                    continue
                for pattern, what in FORBIDDEN:
                    if pattern.search(text):
                        faults.append(f"{kind}: {where} shows {what}: {text!r}")
    for kind, wanted in EXPECTED.items():
        record = by_kind.get(kind)
        if record is None:
            continue
        for text in wanted:
            where = "texts"
            if text.startswith("panel:"):
                where, text = "panel", text[len("panel:"):]
            elif kind in known:
                continue
            if where == "panel" and "panel" not in record:
                faults.append(f"{kind}: no panel opened")
            elif not any(text in shown for shown in record.get(where, [])):
                faults.append(f"{kind}: {where} lacks {text!r}: {record.get(where, [])}")
    return faults, notes


def can_unshare_network():
    try:
        return subprocess.run(["unshare", "-cn", "true"], stderr=subprocess.DEVNULL).returncode == 0
    except OSError:
        return False


def main():
    tamsel = os.path.abspath(sys.argv[1])
    keep = sys.argv[sys.argv.index("--keep") + 1] if "--keep" in sys.argv else None
    source_dir = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))
    started = time.monotonic()
    work = keep or tempfile.mkdtemp(prefix="tamsel-sample-")
    os.makedirs(work, exist_ok=True)

    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("TAMSEL_", "DBUS_", "XDG_", "QT_", "WAYLAND_", "DISPLAY", "LC_", "LANG"))}
    for name in ("config", "data", "cache", "runtime"):
        os.makedirs(os.path.join(work, name), mode=0o700, exist_ok=True)
    env.update(HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"),
               XDG_CACHE_HOME=os.path.join(work, "cache"), XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
               TAMSEL_DEMO="1", LANG="en_US.UTF-8", TZ=early_afternoon_zone(time.gmtime()))
    for row in endpoint_ids(source_dir):
        if row not in SAMPLED_ROWS:
            env["TAMSEL_ENDPOINT_" + row.upper()] = "http://127.0.0.1:1"

    listed = subprocess.run([tamsel], env=dict(env, TAMSEL_LIST_KINDS="1", QT_QPA_PLATFORM="offscreen"),
                            capture_output=True, text=True, timeout=120)
    kinds = listed.stdout.split()
    if listed.returncode != 0 or not kinds:
        print("the program listed no kinds", listed.stderr, file=sys.stderr)
        return 1

    # Every offered kind on the bar; calendars from a folder of their own (empty).
    os.makedirs(os.path.join(work, "config/tamsel"), exist_ok=True)
    with open(os.path.join(work, "config/tamsel/defaults.json"), "w", encoding="utf-8") as f:
        json.dump({"widgetOrder": kinds, "enabledWidgets": kinds, "calendarBackend": "folder"}, f)

    texts = os.path.join(work, "texts.jsonl")
    if os.path.exists(texts):
        os.remove(texts)
    env.update(TAMSEL_TILE_TEXTS=texts, TAMSEL_SNAPSHOT_DELAY=os.environ.get("TAMSEL_SNAPSHOT_DELAY", "8"))

    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = f.readline().strip()
    program = None
    try:
        if not display:
            print("Xvfb did not start", file=sys.stderr)
            return 1
        env["DISPLAY"] = ":" + display
        command = ["dbus-run-session", "--", tamsel]
        isolated = can_unshare_network()
        if isolated:
            command = ["unshare", "-cn"] + command
        log = open(os.path.join(work, "program.log"), "w+", encoding="utf-8", errors="replace")
        program = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        deadline = time.monotonic() + 600
        while time.monotonic() < deadline and program.poll() is None and not os.path.exists(texts):
            time.sleep(0.2)
        running = program.poll() is None
    finally:
        if program is not None and program.poll() is None:
            os.killpg(program.pid, signal.SIGTERM)
            try:
                program.wait(30)
            except subprocess.TimeoutExpired:
                os.killpg(program.pid, signal.SIGKILL)
                program.wait()
        xvfb.terminate()
        xvfb.wait()

    faults = []
    if not running:
        faults.append(f"the program ended early, status {program.returncode}")
    log.seek(0)
    output = log.read()
    for line in output.splitlines():
        if SANITIZER.search(line):
            faults.append("sanitizer: " + line.strip())
        elif QML_WARNING.search(line) and not any(k in line for k in KNOWN_WARNINGS):
            faults.append("view warning: " + line.strip())
    records = []
    if os.path.exists(texts):
        with open(texts, encoding="utf-8") as f:
            lines = [json.loads(line) for line in f if line.strip()]
        if not lines or lines[-1] != {"done": True}:
            faults.append("the texts file does not end with the closing line")
        records = [r for r in lines if "kind" in r]
    else:
        faults.append("the program wrote no texts")
    found, notes = check(kinds, records)
    faults += found

    print(f"{len(kinds)} kinds, {len(records)} records, {'no network' if isolated else 'closed ports'}, "
          f"{time.monotonic() - started:.1f} s; files in {work}")
    for note in notes:
        print("NOTE", note)
    for fault in faults:
        print("FAULT", fault)
    if faults:
        return 1
    if not keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
