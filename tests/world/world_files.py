#!/usr/bin/env python3
"""Writes the test world's files: the program's configuration with every kind on the bar and
only what a user sets in the interface, a calendar with events of today and tasks as calendar
programs export them (in the folder the program reads by default, or with WORLD_CALENDAR=eds
in the calendar server's own files), contacts, desktop entries, pictures, a download, and the
coding assistants' logs. Times are of the moment it runs; world.sh picks the world's zone (TZ) so
that this moment is near noon there, and no run meets the day's end.

    world_files.py WORLD KINDS VALUES PORT

WORLD is the world's folder (home/, config/, data/ below it), KINDS a file with one kind a line,
VALUES where to write what the checks need to know of the run (the kinds, the event's start),
PORT the world's web server's.
"""
import datetime
import json
import os
import struct
import sys
import uuid
import zlib
import zoneinfo

NOW = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
ZONE = zoneinfo.ZoneInfo(os.environ.get("TZ", "UTC"))
TODAY = NOW.astimezone(ZONE).date()
# The meeting starts soon enough for the reminder's first check (30 s after start-up) to find it
# inside its five-minute lead.
MEETING_START = NOW + datetime.timedelta(minutes=4)
# Dates in records count seconds from this moment.
REFERENCE = datetime.datetime(2001, 1, 1, tzinfo=datetime.timezone.utc)


def write(path, text, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = text if isinstance(text, bytes) else text.encode()
    with open(path, "wb") as f:
        f.write(data)
    os.chmod(path, mode)
    return path


def stamp(moment):
    return moment.strftime("%Y%m%dT%H%M%SZ")


def local(day, hour, minute=0):
    """The instant of a wall-clock time of the world's zone."""
    return datetime.datetime.combine(day, datetime.time(hour, minute), tzinfo=ZONE).astimezone(datetime.timezone.utc)


def escape(text):
    """A TEXT value as calendar programs write it: backslash, comma, semicolon and line break escaped."""
    return text.replace("\\", "\\\\").replace(",", "\\,").replace(";", "\\;").replace("\n", "\\n")


def fold(line):
    """Lines longer than 75 octets go on in lines that start with a space, cut wherever the octets
    run out (inside a word or a link), never inside a character."""
    data, pieces = line.encode(), []
    while len(data) > 75:
        cut = 75
        while (data[cut] & 0xC0) == 0x80:
            cut -= 1
        pieces.append(data[:cut])
        data = b" " + data[cut:]
    pieces.append(data)
    return b"\r\n".join(pieces).decode()


def ics(*components):
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Harbour Office//Calendar 4.2//EN", "CALSCALE:GREGORIAN"]
    for component in components:
        lines += component
    lines.append("END:VCALENDAR")
    return "".join(fold(line) + "\r\n" for line in lines)


def event(uid, summary, *times, **props):
    return ["BEGIN:VEVENT", "UID:" + uid, "DTSTAMP:" + stamp(NOW), "SUMMARY:" + escape(summary), *times,
            *(name + ":" + value for name, value in props.items()), "END:VEVENT"]


def todo(uid, summary, due, *extra):
    return ["BEGIN:VTODO", "UID:" + uid, "DTSTAMP:" + stamp(NOW), "SUMMARY:" + escape(summary), due, *extra,
            "END:VTODO"]


def calendar_components():
    """The world's events and tasks by name: what the tiles show, and what they must not."""
    day = TODAY.strftime("%Y%m%d")
    date = lambda d: d.strftime("%Y%m%d")
    tomorrow = TODAY + datetime.timedelta(days=1)
    events = {
        # A web calendar's meeting: the link only in the description, a line break right after it.
        "harbour-review": event(
            "harbour-review@world", "Harbour Review, East Quay",
            "DTSTART:" + stamp(MEETING_START), "DTEND:" + stamp(MEETING_START + datetime.timedelta(minutes=30)),
            LOCATION=escape("East Quay, Berth 4; Loft"),
            DESCRIPTION=escape("Harbour Office · Join with Harbour Meet: https://harbour.zoom.us/j/4815162342\n"
                               "Dial-in: +351 21 000 0000, 4815#\nTide tables: S:\\Quay\\Tides\\2026")),
        # Daily, late in the world's afternoon: after the meeting, so the meeting stays the next one.
        "tide-standup": event(
            "tide-standup@world", "Tide Standup", "DTSTART:" + stamp(local(TODAY - datetime.timedelta(days=7), 18, 30)),
            "DTEND:" + stamp(local(TODAY - datetime.timedelta(days=7), 18, 45)), RRULE="FREQ=DAILY"),
        # Floating: a wall-clock time of whatever zone the reader is in; its length as a duration.
        "net-mending": event(
            "net-mending@world", "Net Mending; Dock 2", "DTSTART:" + day + "T160000", DURATION="PT45M"),
        "lantern-festival": event(
            "lantern-festival@world", "Lantern Festival", "DTSTART;VALUE=DATE:" + day,
            "DTEND;VALUE=DATE:" + date(tomorrow)),
        # Neither of these may show: a meeting called off, and a series whose last day was dropped.
        "dredging-survey": event(
            "dredging-survey@world", "Dredging Survey", "DTSTART:" + stamp(local(TODAY, 14)),
            "DTEND:" + stamp(local(TODAY, 15)), STATUS="CANCELLED"),
        "pilot-briefing": event(
            "pilot-briefing@world", "Pilot Briefing", "DTSTART:" + stamp(local(TODAY - datetime.timedelta(days=5), 15)),
            "DTEND:" + stamp(local(TODAY - datetime.timedelta(days=5), 15, 30)),
            "EXDATE:" + stamp(local(TODAY, 15)), RRULE="FREQ=DAILY;UNTIL=" + stamp(local(TODAY, 23, 59))),
    }
    tasks = {
        "mend-the-sails": todo("mend-the-sails@world", "Mend the sails", "DUE;VALUE=DATE:" + day,
                               "STATUS:NEEDS-ACTION"),
        # Due early in the world's morning: a reader that takes the time for UTC may name another day.
        "order-rope": todo("order-rope@world", "Order rope, 40 m", "DUE:" + stamp(local(tomorrow, 0, 30)),
                           "STATUS:NEEDS-ACTION"),
        "coil-the-lines": todo("coil-the-lines@world", "Coil the lines", "DUE;VALUE=DATE:" + day,
                               "STATUS:COMPLETED", "COMPLETED:" + stamp(NOW - datetime.timedelta(hours=1)),
                               "PERCENT-COMPLETE:100"),
    }
    return events, tasks


def png(width, height, rgb):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def desktop_entry(name, exec_line, icon, *extra):
    return "\n".join(["[Desktop Entry]", "Type=Application", "Name=" + name, "Exec=" + exec_line, "Icon=" + icon,
                      *extra]) + "\n"


def records(items):
    # Record lists are stored as JSON text in the defaults' data type.
    return {"$text": json.dumps(items, separators=(",", ":"))}


def record_id(name):
    return str(uuid.uuid5(uuid.NAMESPACE_URL, "tamsel-world:" + name)).upper()


def main(world, kinds_file, values_file, web_port, model_port):
    home = os.path.join(world, "home")
    data = os.path.join(world, "data")
    config = os.path.join(world, "config")

    # Calendar: one calendar of events and one list of tasks, as calendar programs export them.
    events, tasks = calendar_components()
    if os.environ.get("WORLD_CALENDAR") == "eds":
        # The calendar server's own files: its built-in calendar and task list hold everything.
        write(os.path.join(data, "evolution", "calendar", "system", "calendar.ics"), ics(*events.values()))
        write(os.path.join(data, "evolution", "tasks", "system", "tasks.ics"), ics(*tasks.values()))
    else:
        # A vdir in the folder the program reads by default, one file a component.
        for folder, name, components in (("harbour", "Harbour", events), ("tasks", "Ship's Tasks", tasks)):
            write(os.path.join(data, "calendars", folder, "displayname"), name)
            for uid, component in components.items():
                write(os.path.join(data, "calendars", folder, uid + ".ics"), ics(component))
        write(os.path.join(data, "calendars", "harbour", "color"), "#2E86C1")

    # Contacts.
    write(os.path.join(data, "contacts", "ada-quayside.vcf"),
          "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:ada-quayside@world\r\nFN:Ada Quayside\r\nN:Quayside;Ada;;;\r\n"
          "TEL;TYPE=CELL:+351 912 345 678\r\nEMAIL:ada@quayside.example\r\nEND:VCARD\r\n")

    # Desktop entries: two applications and the player's.
    apps = os.path.join(data, "applications")
    pinned = [
        write(os.path.join(apps, "world-charts.desktop"), desktop_entry("Chart Room", "true", "accessories-text-editor")),
        write(os.path.join(apps, "world-logbook.desktop"), desktop_entry("Logbook", "true", "accessories-calculator")),
    ]
    write(os.path.join(apps, "worldplayer.desktop"),
          desktop_entry("World Player", "true", "multimedia-player", "Categories=AudioVideo;Player;"))

    # GNOME Shell's record of use: the player in front for a while, at a time the shell did not keep.
    write(os.path.join(data, "gnome-shell", "application_state"),
          '<?xml version="1.0"?>\n<application-state>\n  <context id="">\n'
          '    <application id="worldplayer.desktop" open-window-count="0" score="12.5" last-seen="0"/>\n'
          '  </context>\n</application-state>\n')

    # Files under the home folder.
    write(os.path.join(home, "Pictures", "harbour-dawn.png"), png(64, 48, (230, 140, 60)))
    write(os.path.join(home, "Pictures", "quay-at-night.png"), png(48, 64, (30, 50, 110)))
    download = write(os.path.join(home, "Downloads", "tide-tables.pdf"), b"%PDF-1.4\n% tide tables\n")
    write(os.path.join(home, "Documents", "rope-inventory.txt"), "Rope: 12 coils\n")

    # A Maildir: two messages delivered, one read and one left unread in cur/, a file on its way in.
    maildir = os.path.join(home, "Maildir")
    message = "From: ada@quayside.example\nSubject: Tide tables\n\nHigh water at six.\n"
    write(os.path.join(maildir, "new", "1765900000.M1P1.quay"), message)
    write(os.path.join(maildir, "new", "1765900060.M2P1.quay"), message)
    write(os.path.join(maildir, "cur", "1765800000.M3P1.quay:2,S"), message)
    write(os.path.join(maildir, "cur", "1765800060.M4P1.quay:2,F"), message)
    write(os.path.join(maildir, "tmp", "1765900120.M5P1.quay"), message)

    # The coding assistants' logs: a reply of now, and rate-limit windows.
    reply = {"type": "assistant", "timestamp": NOW.strftime("%Y-%m-%dT%H:%M:%S.000Z"),
             "message": {"id": "msg_world_1", "role": "assistant",
                         "usage": {"input_tokens": 1200, "output_tokens": 3400, "cache_creation_input_tokens": 5000,
                                   "cache_read_input_tokens": 20000}}}
    write(os.path.join(home, ".claude", "projects", "harbour", "session.jsonl"), json.dumps(reply) + "\n")
    limits = {"timestamp": NOW.strftime("%Y-%m-%dT%H:%M:%S.000Z"), "type": "event_msg",
              "payload": {"type": "token_count", "rate_limits": {
                  "primary": {"used_percent": 37.0, "window_minutes": 300, "resets_in_seconds": 7200},
                  "secondary": {"used_percent": 12.0, "window_minutes": 10080, "resets_in_seconds": 400000}}}}
    write(os.path.join(home, ".codex", "sessions", TODAY.strftime("%Y/%m/%d"), "rollout-world.jsonl"),
          json.dumps(limits) + "\n")

    kinds = [line.strip() for line in open(kinds_file) if line.strip()]
    defaults = {
        "enabledWidgets": kinds,
        "city": "Porto Lume",
        "meetingReminders": True,
        "stockSymbols": "QUAY",
        "deliverySource": "parcel",
        "worldClocks": "Europe/Lisbon, Asia/Tokyo",
        "pinnedApps": pinned,
        "shelf": [download],
        "monitoredSites": ["http://127.0.0.1:%s/parcelWeb" % web_port],
        "favoriteContact": {"$text": json.dumps({"name": "Ada Quayside", "phone": "+351 912 345 678",
                                                 "email": "ada@quayside.example"})},
        "bookmarks": records([{"id": record_id("bookmark"), "title": "Tide Tables",
                               "url": "https://tides.example.org/porto-lume"}]),
        "todos": records([{"id": record_id("todo"), "text": "Tar the hull", "done": False}]),
        "habits": records([{"id": record_id("habit"), "name": "Knot practice", "doneDays": []}]),
        "projects": records([{"id": record_id("project"), "name": "Refit the Skiff", "nextStep": "Sand the keel",
                              "progress": 0.4, "colorIndex": 2,
                              "updated": (NOW - REFERENCE).total_seconds(),
                              "tasks": []}]),
        "birthday": {"$date": "1990-%s-15T12:00:00.000Z" % NOW.strftime("%m")},
        "quickNote": "Check the tide at dawn",
        "countdownTitle": "Regatta",
        "askServer": "http://127.0.0.1:%s" % model_port,
        "countdownDate": {"$date": (NOW + datetime.timedelta(days=12)).strftime("%Y-%m-%dT%H:%M:%S.000Z")},
    }
    write(os.path.join(config, "tamsel", "defaults.json"), json.dumps(defaults, indent=1) + "\n")

    with open(values_file, "w") as f:
        json.dump({"kinds": kinds, "now": NOW.isoformat(), "meetingStart": MEETING_START.isoformat(),
                   "meetingTime": MEETING_START.astimezone(ZONE).strftime("%H:%M"), "today": TODAY.isoformat(),
                   "locale": os.environ.get("LC_ALL") or os.environ.get("LANG", "C"),
                   "calendar": os.environ.get("WORLD_CALENDAR", "folder")}, f, indent=1)


if __name__ == "__main__":
    main(*sys.argv[1:6])
