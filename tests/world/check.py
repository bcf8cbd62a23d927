#!/usr/bin/env python3
"""The acceptance checks of one world run (world.sh OUT): every kind shows the world's data for it,
no tile or panel text reads like a broken binding or a prompt to connect a source the world
provides, the meeting reminder reached the notification server with its Join action, and the
program reported nothing to the sanitizers.

    check.py OUT        prints one line per failure; exits 1 when any check failed
"""
import json
import os
import re
import sys

# kind -> texts the tile (or, after "panel:", its panel) must hold, each as a part of one text.
# A kind whose data cannot be in the world names why instead (a text, not a list); a kind known
# to fail names the branch that mends it ("fails:"), and then must fail, so that the entry goes
# once it is mended.
EXPECTED = {
    # Time and date: the world fixes no clock, so only the checks that apply to every tile.
    "clock": "shows the machine's time",
    "flipClock": "shows the machine's time",
    "analogClockLight": "hands, no text",
    "analogClockDark": "hands, no text",
    "analogClockLightSmall": "hands, no text",
    "analogClockDarkSmall": "hands, no text",
    "date": "shows the machine's date",
    "yearProgress": "shows the machine's date",
    "monthProgress": "shows the machine's date",
    "dayProgress": "shows the machine's time",
    "yourYear": "shows the machine's date",
    "daytime": "shows the machine's time",
    "night": "shows the machine's time",
    "stopwatch": "a timer the user starts",
    "pomodoro": "a timer the user starts",
    "worldClock": ["Lisbon", "Tokyo"],
    "countdown": ["Regatta"],
    "moonPhase": "computed from the date",
    # Weather, for the city the geocoder serves.
    "weather": ["17°", "Porto Lume"],
    "hourlyForecast": ["17°"],
    "wind": ["Porto Lume"],
    "sunriseSunset": ["Porto Lume"],
    "uvIndex": ["Porto Lume"],
    # Calendar and tasks from the vdir folder.
    "calendar": ["Harbour Review"],
    "agenda": ["Harbour Review"],
    "agendaList": ["Harbour Review", "Lantern Festival"],
    "nextMeeting": ["Harbour Review"],
    "week": ["Harbour Review"],
    "dayPlan": ["Harbour Review"],
    "events": ["Harbour Review"],
    "reminders": ["Mend the sails"],
    "holidays": ["Lantern Night"],
    # Markets and money.
    "stocks": ["QUAY", "123.45"],
    "stocksCompact": ["QUAY", "123.45"],
    "crypto": ["BTC"],
    "converter": ["EUR"],
    # Deliveries from the parcel service.
    "deliveries": ["Blue Lantern"],
    "amazon": ["Blue Lantern"],
    # Desktop services on the buses.
    "nowPlaying": ["Harbour Lights", "The Quay Singers"],
    "devices": ["Trail Mouse"],
    "airpods": ["Studio Headphones"],
    "batteryHealth": ["81"],
    "vpn": ["Quay Office VPN"],
    "audioOutput": ["World Speakers", "panel:World Headset"],
    "micMute": ["World Microphone"],
    "network": "the machine's own traffic",
    "networkChart": "the machine's own traffic",
    "download": "the machine's own traffic",
    "upload": "the machine's own traffic",
    "ipAddress": ["198.51.100.77"],
    # Files and records.
    "contact": ["Ada Quayside"],
    "clipboard": ["brass compass"],
    "downloads": ["tide-tables.pdf"],
    "shelf": ["tide-tables.pdf"],
    "bookmarks": ["Tide Tables"],
    "todos": ["Tar the hull"],
    "habits": ["Knot practice"],
    "aiUsage": ["Claude Code"],
    "siteStatus": ["127.0.0.1"],
    # The machine's own state.
    "system": "the machine's own load",
    "cpuChart": "the machine's own load",
    "ramChart": "the machine's own load",
    "storage": "the machine's own disks",
}

# Texts no tile or panel may show anywhere: broken bindings, and prompts to connect or set up a
# source the world provides.
FORBIDDEN = [
    (re.compile(r"\[object"), "a broken binding"),
    (re.compile(r"\bundefined\b"), "a broken binding"),
    (re.compile(r"\bNaN\b"), "a broken number"),
    (re.compile(r"\bnull\b"), "a broken binding"),
    (re.compile(r"Click to connect|Click to set up|Loading…"), "a source the world provides"),
    (re.compile(r"^No "), "a source the world provides"),
]
# (kind, text) pairs that the forbidden list would catch and that are right in the world.
ALLOWED = {}

SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def check_tiles(records, kinds, failures):
    tiles = {}
    for record in records:
        if "kind" in record:
            tiles.setdefault(record["kind"], record)
    for kind in kinds:
        tile = tiles.get(kind)
        if tile is None:
            failures.append(f"{kind}: not on the bar")
            continue
        texts, panel = tile.get("texts", []), tile.get("panel", [])
        for where, shown in (("tile", texts), ("panel", panel)):
            for text in shown:
                for pattern, why in FORBIDDEN:
                    if pattern.search(text) and text not in ALLOWED.get(kind, ()):
                        failures.append(f"{kind}: {where} reads {text!r} ({why})")
        expected = EXPECTED.get(kind)
        if expected is None:
            failures.append(f"{kind}: no entry in the table (texts {texts}, panel {panel})")
            continue
        if isinstance(expected, str):
            continue
        for want in expected:
            where, shown = ("panel", panel) if want.startswith("panel:") else ("tile", texts)
            want = want.removeprefix("panel:")
            if not any(want in text for text in shown):
                failures.append(f"{kind}: {where} lacks {want!r} (it reads {shown})")


def check_reminder(notifications, failures):
    for note in notifications:
        if note.get("summary") == "Harbour Review":
            labels = [pair[1] for pair in note.get("actions", []) if len(pair) == 2]
            if "Join" not in labels:
                failures.append(f"reminder: no Join action (actions {note.get('actions')})")
            return
    failures.append(f"reminder: the notification server got no reminder for Harbour Review ({len(notifications)} notifications)")


def main(out):
    failures = []
    values = json.load(open(os.path.join(out, "values.json")))
    records = read_lines(os.path.join(out, "texts.jsonl"))
    if not records or records[-1] != {"done": True}:
        failures.append("probe: the texts file is missing or unfinished")
    check_tiles(records, values["kinds"], failures)
    check_reminder(read_lines(os.path.join(out, "notifications.jsonl")), failures)
    with open(os.path.join(out, "tamsel.log"), encoding="utf-8", errors="replace") as f:
        for line in f:
            if SANITIZER.search(line):
                failures.append("sanitizer: " + line.strip())
                break
    for failure in failures:
        print(failure)
    print(f"world: {len(values['kinds'])} kinds, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
