#!/usr/bin/env python3
"""Checks the committed catalogues against the sources.

Each catalogue is brought up to date with lupdate in a scratch copy; then every entry must be
translated (nothing unfinished, nothing the sources no longer hold), and every translation, each
plural form included, must carry the same placeholders (%1, %L2, %n) and the same tags and
entities as its source text. The source texts themselves are checked once: every text with a
numbered placeholder and a word of its own needs a translator comment saying what the
placeholder holds (a name put into a sentence breaks the grammar of most languages unless the
translator knows it is one), and no text may speak of the other platform's products, keys or
touch screens. Prints one line per fault; the exit status is the number of faulty catalogues,
plus one when the source texts have faults.

    check-translations.py LUPDATE SOURCE_DIR TS_FILE...
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")
NUMBERED = re.compile(r"%L?[1-9]")
WORD = re.compile(r"[^\W\d_]{2,}")
# Words of the other platform and of touch screens, with what Linux says instead.
OTHER_PLATFORM = [
    (re.compile(r"\bKeychain\b"), "keyring"),
    (re.compile(r"\bDock\b"), "the desktop's dock, in lower case"),
    (re.compile(r"\bstartup disk\b", re.I), "system disk"),
    (re.compile(r"^(Wired|Compressed)$"), "what Linux reports (kernel, zswap/zram)"),
    (re.compile(r"\b(access to|in|open) Photos\b"), "the Pictures folder"),
    (re.compile(r"\bOpen Reminders\b"), "the calendar program"),
    # The other platform's calendar permission: on Linux a calendar is found or not, readable or not.
    (re.compile(r"\b(Calendar access|Access off|Click to connect)\b", re.I), "no calendar found, or it can't be read"),
    (re.compile(r"\b[Oo]pen Calendar\b(?! App)"), "your calendar app, in lower case"),
    (re.compile(r"Emoji & Symbols"), "the desktop's character map"),
    (re.compile(r"\bshortcuts found\b"), "hooks"),
    (re.compile(r"\b(press|Press) Return\b"), "Enter"),
    (re.compile(r"\bTap\b"), "click"),
    (re.compile(r"\btrackpad\b", re.I), "touchpad"),
    (re.compile(r"\bMagic Mouse\b"), "mice"),
    (re.compile(r"\b(macOS|Finder|Spotlight|Launchpad|System Settings|System Preferences|menu bar)\b"), "the Linux desktop's own word"),
    (re.compile(r"[⌘⌥]|\b(Cmd|Command|Option)[+-]"), "Ctrl, Alt or Super"),
]
MARKUP = re.compile(r"</?[A-Za-z][^>]*>|&[A-Za-z]+;|&#[0-9]+;")


def marks(text):
    return (collections.Counter(PLACEHOLDER.findall(text)),
            collections.Counter(MARKUP.findall(text)))


def describe(counter):
    return " ".join(sorted(counter.elements())) or "none"


def check_message(context, message, faults):
    source = message.findtext("source") or ""
    translation = message.find("translation")
    where = f"{context}: {source!r}"
    kind = translation.get("type") if translation is not None else "missing"
    if kind in ("unfinished", "obsolete", "vanished", "missing"):
        faults.append(f"{where} is {kind}")
        return
    if message.get("numerus") == "yes":
        forms = [form.text or "" for form in translation.findall("numerusform")]
    else:
        forms = [translation.text or ""]
    want_places, want_tags = marks(source)
    for form in forms:
        if not form.strip():
            faults.append(f"{where} has an empty translation")
            continue
        places, tags = marks(form)
        # A plural form's own number may be written as %n or %Ln, never left out.
        if set(places) != set(want_places):
            faults.append(f"{where}: placeholders {describe(want_places)} became {describe(places)} in {form!r}")
        if tags != want_tags:
            faults.append(f"{where}: tags {describe(want_tags)} became {describe(tags)} in {form!r}")


def check_source(context, message, faults):
    source = message.findtext("source") or ""
    where = f"{context}: {source!r}"
    words = WORD.findall(PLACEHOLDER.sub(" ", source))
    if NUMBERED.search(source) and words and not (message.findtext("extracomment") or "").strip():
        faults.append(f"{where} has no translator comment saying what its placeholders hold")
    for pattern, instead in OTHER_PLATFORM:
        if pattern.search(source):
            faults.append(f"{where} speaks of the other platform: say {instead}")


def check(lupdate, sources, ts_file, scratch, source_faults=None):
    copy = os.path.join(scratch, os.path.basename(ts_file))
    shutil.copyfile(ts_file, copy)
    # The English catalogue holds only the plural forms of its own source texts.
    plural_only = ["-pluralonly"] if os.path.basename(ts_file).endswith("_en.ts") else []
    run = subprocess.run([lupdate, "-silent", "-locations", "none", *plural_only, sources, "-ts", copy],
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        return [f"lupdate failed: {run.stderr.strip()}"]
    faults = []
    for context in ET.parse(copy).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            check_message(name, message, faults)
            if source_faults is not None and message.find("translation").get("type") not in ("vanished", "obsolete"):
                check_source(name, message, source_faults)
    return faults


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    lupdate, sources, ts_files = argv[1], argv[2], argv[3:]
    bad = 0
    source_faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for index, ts_file in enumerate(ts_files):
            # The sources are the same for every catalogue: checked in the first one's update.
            faults = check(lupdate, sources, ts_file, scratch, source_faults if index == 0 else None)
            for fault in faults:
                print(f"{os.path.basename(ts_file)}: {fault}")
            print(f"{os.path.basename(ts_file)}: {'ok' if not faults else f'{len(faults)} faults'}")
            bad += bool(faults)
    for fault in source_faults:
        print(f"sources: {fault}")
    print(f"sources: {'ok' if not source_faults else f'{len(source_faults)} faults'}")
    return bad + bool(source_faults)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
