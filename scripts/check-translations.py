#!/usr/bin/env python3
"""Checks the committed catalogues against the sources.

Each catalogue is brought up to date with lupdate in a scratch copy; then every entry must be
translated (nothing unfinished, nothing the sources no longer hold), and every translation, each
plural form included, must carry the same placeholders (%1, %L2, %n) and the same tags and
entities as its source text. Prints one line per fault; the exit status is the number of faulty
catalogues.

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


def check(lupdate, sources, ts_file, scratch):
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
    return faults


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    lupdate, sources, ts_files = argv[1], argv[2], argv[3:]
    bad = 0
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            faults = check(lupdate, sources, ts_file, scratch)
            for fault in faults:
                print(f"{os.path.basename(ts_file)}: {fault}")
            print(f"{os.path.basename(ts_file)}: {'ok' if not faults else f'{len(faults)} faults'}")
            bad += bool(faults)
    return bad


if __name__ == "__main__":
    sys.exit(main(sys.argv))
