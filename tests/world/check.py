#!/usr/bin/env python3
"""The acceptance checks of one world run (world.sh OUT): every kind shows the world's data for it,
with dates, times and the holidays' region as the world's locale has them; no tile or panel text
reads like a broken binding, a prompt to connect a source the world provides, an escape of a
calendar file or an event called off; no tile text is cut off or spills out of its tile, none of
the program's own fixed texts is shortened with an ellipsis (the world's data may be), the meeting
reminder reached the notification server with its title, start and Join action, and the program
reported nothing to the sanitizers.

    check.py OUT        prints one line per failure; exits 1 when any check failed
"""
import datetime
import json
import os
import re
import sys

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations", "tamsel_de.ts")

# kind -> texts the tile (or, after "panel:", its panel) must hold, each as a part of one text.
# A kind whose data cannot be in the world names why instead (a text, not a list). A kind known
# to fail is Fails(where it is mended, texts): its faults are listed but not counted, and it must
# still fail, so that the entry goes once the fault is mended.
class Fails:
    def __init__(self, owner, texts):
        self.owner, self.texts = owner, texts


EXPECTED = {
    # Time and date: the world fixes no clock, so only the checks that apply to every tile.
    "clock": "shows the machine's time",
    "flipClock": "shows the machine's time",
    "analogClockLight": "hands and the machine's date",
    "analogClockDark": "hands and the machine's date",
    "analogClockLightSmall": "hands, no text",
    "analogClockDarkSmall": "hands, no text",
    "date": "shows the machine's date",
    "yearProgress": "shows the machine's date",
    "monthProgress": "shows the machine's date",
    "dayProgress": "shows the machine's time",
    "moonPhase": "computed from the date",
    "stopwatch": "a timer the user starts",
    "pomodoro": "a timer the user starts",
    "worldClock": ["Lisbon", "Tokyo"],
    "countdown": ["12 days", "Regatta"],
    "yourYear": ["Your year", "panel:{date:1990-MM-15}"],
    # Weather for the city the geocoder serves; sunrise and sunset are computed from its place.
    "weather": ["17°", "Porto Lume"],
    "hourlyForecast": ["Now", "17°"],
    "wind": ["15 km/h", "NW wind"],
    "uvIndex": ["UV · Moderate"],
    "sunriseSunset": ["{morning}", "{afternoon}"],
    "daytime": ["{morning}", "{afternoon}"],
    "night": ["{morning}", "{afternoon}"],
    # Calendar and tasks as calendar programs write them, read from the default folder or the
    # calendar server: titles without their escapes, the meeting's link found in its description.
    "calendar": ["Harbour Review, East Quay", "Join", "panel:Lantern Festival", "panel:Tide Standup",
                 "panel:Net Mending; Dock 2"],
    "events": ["Harbour Review", "panel:Lantern Festival", "panel:Tide Standup", "panel:Net Mending; Dock 2"],
    "agenda": ["Harbour Review"],
    "agendaList": ["Harbour Review"],
    # Its join button is an icon with no text; the calendar tile's "Join" and the reminder's
    # action prove the link found.
    "nextMeeting": ["Harbour Review"],
    "week": "weekdays, with a dot on the days that have events; no titles",
    "dayPlan": ["panel:Harbour Review", "panel:Net Mending; Dock 2"],
    # Due as a date today, and as a time early tomorrow in the world's zone.
    "reminders": ["Mend the sails", "panel:Order rope, 40 m", "panel:{date:today}", "panel:{date:tomorrow}"],
    "holidays": ["Lantern Night", "panel:Harbour Day", "panel:Public holidays · {region}"],
    # Markets and money.
    "stocks": ["QUAY", "123.45"],
    "stocksCompact": ["QUAY", "123.45"],
    "crypto": ["BTC", "70,322", "panel:ETH"],
    "converter": ["1 EUR = 1.1234 USD"],
    # Deliveries from the parcel service.
    "deliveries": ["Blue Lantern"],
    # Desktop services on the buses, and the sound server.
    "nowPlaying": ["Harbour Lights", "The Quay Singers"],
    "devices": ["64%", "42%", "panel:Trail Mouse", "panel:Studio Headphones"],
    "airpods": ["Studio Headphones", "Connected"],
    "batteryHealth": "reads the battery's files under /sys, which the world cannot replace; the machine has none",
    "vpn": ["Quay Office VPN", "panel:Quay Office VPN"],
    "audioOutput": ["World Speakers", "World Headset"],
    "micMute": ["On · 100%"],
    "ipAddress": ["198.51.100.77", "panel:Portugal"],
    "siteStatus": ["1 site up", "panel:127.0.0.1"],
    # Files and records.
    "contact": ["AQ"],
    "clipboard": ["brass compass"],
    "qrCode": ["panel:brass compass"],
    "photos": [" of 2"],
    "downloads": "file icons, no text",
    "shelf": "file icons, no text",
    "apps": ["panel:Opened 12 times"],
    "bookmarks": ["Tide Tables"],
    "todos": ["Tar the hull"],
    "notes": ["Check the tide at dawn", "panel:Check the tide at dawn"],
    "habits": ["Knot practice"],
    "projects": ["Refit the Skiff", "Sand the keel"],
    "aiUsage": ["Claude Code", "Codex · 5h", "37%", "panel:OpenRouter"],
    # Asked through the probe; the local model server writes the reply in pieces.
    "ask": ["Ask", "panel:When does the tide turn?", "panel:The tide turns at six in the evening."],
    "mail": ["3 unread"],
    # Nothing from outside: the machine's own state, or what the user does.
    "system": "the machine's own load",
    "cpuChart": "the machine's own load",
    "ramChart": "the machine's own load",
    "storage": "the machine's own disks",
    "network": "the machine's own traffic",
    "networkChart": "the machine's own traffic",
    "download": "the machine's own traffic",
    "upload": "the machine's own traffic",
    "mirroring": "no second display",
    "appSwitcher": "the windows on screen; the world opens none",
    "keepAwake": "a switch",
    "toggles": "switches, no text",
    "screenshot": "buttons, no data",
    "colorPicker": "colours the user picks",
    "water": "the user's own count",
    "drinks": "the user's own log",
    "emoji": "the user's favourites",
    "ascii": "a fixed table",
    "devTools": "tools for the user's input",
    "voiceMemo": "recordings the user makes",
    "quick": "a composer",
    "webSearch": "a search field",
    "fileSearch": "a search field",
    "translate": "needs the offline translator's language pairs, which the world does not install",
}

# Texts no tile or panel may show anywhere: broken bindings, and prompts to connect or set up a
# source the world provides.
FORBIDDEN = [
    (re.compile(r"\[object"), "a broken binding"),
    (re.compile(r"\bundefined\b"), "a broken binding"),
    (re.compile(r"\bNaN\b"), "a broken number"),
    (re.compile(r"\bnull\b"), "a broken binding"),
    (re.compile(r"Click to set up|Click to look again|Calendar can.t be read|Loading…"), "a source the world provides"),
    (re.compile(r"^No "), "a source the world provides"),
    (re.compile(r"\\[,;nN\\]"), "an escape of the calendar file"),
    (re.compile(r"Dredging Survey|Pilot Briefing|Coil the lines"), "an event called off or a task done"),
]
# What the world's locale decides: the order of a date's fields, the clock's hours, the region
# whose holidays are asked for. The world runs in one of these (values.json names it).
LOCALES = {
    "C": {"date": "{b} {d}, {Y}", "hours": 12, "region": "US", "regionName": "United States",
          "morning": re.compile(r"\d:\d\d AM"), "afternoon": re.compile(r"\d:\d\d PM")},
    "en_GB": {"date": "{d} {b} {Y}", "hours": 24, "region": "GB", "regionName": "United Kingdom",
              "morning": re.compile(r"\b(0\d|1[01]):\d\d\b"), "afternoon": re.compile(r"\b(1[2-9]|2[0-3]):\d\d\b")},
}
MONTHS = {"C": "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split(),
          "en_GB": "Jan Feb Mar Apr May Jun Jul Aug Sept Oct Nov Dec".split()}
DAY_PERIOD = re.compile(r"\b(AM|PM)\b")
PLACE = re.compile(r"\{(\w+)(?::([\w-]+))?\}")
# (kind, text) pairs that the forbidden list would catch and that are right in the world.
ALLOWED = {
    "apps": {"No suggestions yet — Tamsel learns as you use your computer."},
    "batteryHealth": {"No battery in this computer"},
    "mirroring": {"No display by cable"},
}

SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")


# QML's own errors: a binding that reads itself, a name it cannot resolve, a value of the wrong
# type. Each leaves part of a view empty or wrong.
QML_ERROR = re.compile(r"^qrc:/\S+: (TypeError|ReferenceError|QML \w+: Binding loop|Unable to assign)")


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def locale_of(values):
    """The key of LOCALES for the run's locale ("en_GB.UTF-8" -> "en_GB")."""
    name = values.get("locale", "C").split(".")[0]
    return name if name in LOCALES else "C"


def local_date(values, day):
    locale = locale_of(values)
    return LOCALES[locale]["date"].format(b=MONTHS[locale][day.month - 1], d=day.day, Y=day.year)


def short_time(values, hhmm):
    """The locale's short time of a time of day written "HH:MM"."""
    if locale_of(values) != "C":
        return hhmm
    hour, minute = map(int, hhmm.split(":"))
    return f"{hour % 12 or 12}:{minute:02d} {'AM' if hour < 12 else 'PM'}"


def localised(expected, values):
    """An entry of EXPECTED with the locale's texts put in: {date:today}, {date:tomorrow},
    {date:1990-MM-15} (this month), {region}, and {morning} and {afternoon}: a time before and
    one after noon as the locale's clock writes them."""
    if isinstance(expected, (str, Fails)):
        return expected
    conf, today = LOCALES[locale_of(values)], datetime.date.fromisoformat(values["today"])

    def fill(match):
        name, arg = match.groups()
        if name == "region":
            return conf["regionName"]
        if arg == "today":
            return local_date(values, today)
        if arg == "tomorrow":
            return local_date(values, today + datetime.timedelta(days=1))
        return local_date(values, datetime.date.fromisoformat(arg.replace("MM", "%02d" % today.month)))

    wants = []
    for want in expected:
        where = "panel:" if want.startswith("panel:") else ""
        text = want.removeprefix("panel:")
        wants.append(conf[text[1:-1]] if text in ("{morning}", "{afternoon}") else where + PLACE.sub(fill, text))
    return wants


def plain(text):
    """Spaces as typed: ICU puts narrow and no-break spaces in times and dates."""
    return text.replace("\u202f", " ").replace("\u00a0", " ")


def tile_faults(kind, tile, expected):
    texts, panel = [plain(t) for t in tile.get("texts", [])], [plain(t) for t in tile.get("panel", [])]
    faults = []
    for where, shown in (("tile", texts), ("panel", panel)):
        for text in shown:
            for pattern, why in FORBIDDEN:
                if pattern.search(text) and text not in ALLOWED.get(kind, ()):
                    faults.append(f"{kind}: {where} reads {text!r} ({why})")
    for want in [] if isinstance(expected, str) else expected:
        if isinstance(want, re.Pattern):
            if not any(want.search(text) for text in texts):
                faults.append(f"{kind}: tile shows no time like {want.pattern!r} (it reads {texts})")
            continue
        where, shown = ("panel", panel) if want.startswith("panel:") else ("tile", texts)
        want = want.removeprefix("panel:")
        if not any(want in text for text in shown):
            faults.append(f"{kind}: {where} lacks {want!r} (it reads {shown})")
    return faults


def check_tiles(records, values, failures):
    tiles = {}
    for record in records:
        if "kind" in record:
            tiles.setdefault(record["kind"], record)
    for kind in values["kinds"]:
        tile, expected = tiles.get(kind), localised(EXPECTED.get(kind), values)
        if tile is None:
            failures.append(f"{kind}: not on the bar")
        elif expected is None:
            failures.append(f"{kind}: no entry in the table (texts {tile.get('texts')}, panel {tile.get('panel')})")
        elif isinstance(expected, Fails):
            faults = tile_faults(kind, tile, expected.texts)
            for fault in faults:
                print(f"expected failure, mended on {expected.owner}: {fault}")
            if not faults:
                failures.append(f"{kind}: passes now; drop its expected failure ({expected.owner})")
        else:
            failures.extend(tile_faults(kind, tile, expected))


def check_fit(records, own_texts, failures):
    """Tiles and settings pages alike: no text cut off or spilling out of its tile, its page or the
    pill or button it sits on, and none of the program's own texts (a sidebar entry, a tile's
    label) shortened with an ellipsis."""
    for record in records:
        where = record.get("kind") or (f"settings {record['settings']}" if "settings" in record else None)
        if where is None:
            continue
        for text in record.get("clipped", []):
            failures.append(f"{where}: {text!r} is cut off or spills out of its tile, pill or page")
        for text in record.get("elided", []):
            if text in own_texts:
                failures.append(f"{where}: the program's own text {text!r} is shortened with an ellipsis")


def fixed_sources(path):
    """The English texts of the catalogue that hold no placeholder: shown as they stand."""
    from check_language import PLACEHOLDER, read_catalogue  # it imports this module in turn
    return {source for source, _ in read_catalogue(path) if source and not PLACEHOLDER.search(source)}


def check_locale(records, values, requests, failures):
    """A 24-hour locale's tiles name no day period; the holidays asked for are the locale's region's."""
    conf = LOCALES[locale_of(values)]
    if conf["hours"] == 24:
        for record in records:
            for text in record.get("texts", []) + record.get("panel", []):
                if DAY_PERIOD.search(plain(text)):
                    failures.append(f"{record.get('kind')}: {text!r} has a 12-hour clock in {values['locale']}")
    if "holidays" in values["kinds"]:
        asked = re.findall(r"NextPublicHolidays/(\w+)", requests)
        if set(asked) != {conf["region"]}:
            failures.append(f"holidays: asked for the regions {sorted(set(asked))}, not {conf['region']} of {values['locale']}")


def check_reminder(notifications, values, failures):
    for note in notifications:
        if "Harbour Review" in note.get("summary", ""):
            labels = [pair[1] for pair in note.get("actions", []) if len(pair) == 2]
            if "Join" not in labels:
                failures.append(f"reminder: no Join action (actions {note.get('actions')})")
            if note["summary"] != "Harbour Review, East Quay":
                failures.append(f"reminder: the title reads {note['summary']!r}")
            if short_time(values, values["meetingTime"]) not in plain(note.get("body", "")):
                failures.append(f"reminder: the body {note.get('body')!r} lacks the start "
                                f"{short_time(values, values['meetingTime'])!r}")
            return
    failures.append(f"reminder: the notification server got no reminder for Harbour Review ({len(notifications)} notifications)")


def check_model_requests(path, failures):
    requests = [json.loads(line) for line in open(path) if line.strip()] if os.path.exists(path) else []
    if len(requests) != 1:
        failures.append(f"ask: the local model got {len(requests)} chat requests, not 1")
    elif not requests[0].get("stream") or requests[0].get("model") != "world-tiny":
        failures.append(f"ask: the chat request asked for no stream or another model ({requests[0]})")


def main(out):
    failures = []
    values = json.load(open(os.path.join(out, "values.json")))
    records = read_lines(os.path.join(out, "texts.jsonl"))
    if not records or records[-1] != {"done": True}:
        failures.append("probe: the texts file is missing or unfinished")
    check_tiles(records, values, failures)
    with open(os.path.join(out, "requests.log"), encoding="utf-8") as f:
        check_locale(records, values, f.read(), failures)
    check_fit(records, fixed_sources(CATALOGUE), failures)
    check_reminder(read_lines(os.path.join(out, "notifications.jsonl")), values, failures)
    if "ask" in values["kinds"]:
        check_model_requests(os.path.join(out, "model_requests.log"), failures)
    qml_errors = []
    with open(os.path.join(out, "tamsel.log"), encoding="utf-8", errors="replace") as f:
        for line in f:
            if SANITIZER.search(line):
                failures.append("sanitizer: " + line.strip())
            elif QML_ERROR.search(line) and line.strip() not in qml_errors:
                qml_errors.append(line.strip())
    failures += ["qml: " + line for line in qml_errors]
    with open(os.path.join(out, "exit-status")) as f:
        status = f.read().strip()
    if status != "0":
        failures.append(f"exit: the program ended with status {status} on SIGTERM")
    for failure in failures:
        print(failure)
    print(f"world: {len(values['kinds'])} kinds, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
