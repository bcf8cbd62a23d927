#!/usr/bin/env python3
"""The checks of one language's world run (world.sh --languages): every text on the tiles, their
panels and the settings pages reads in the chosen language, no text of a tile or a settings page is
cut off or spills out of its tile, its page or the pill or button it sits on, and none of the
program's own fixed texts there (a sidebar entry, say) is shortened with an ellipsis.

    check_language.py OUT LANGUAGE CATALOGUE   reads OUT/LANGUAGE/texts.jsonl against CATALOGUE
                                                (translations/tamsel_<language>.ts); prints one
                                                line per fault; exits 1 when there is any

A text fails when it is the English source of a catalogue entry whose translation differs (also
with its %1 and %n filled in, and as one piece of a text joined with " · "), or when it holds an
English word of the catalogue's sources that no translation in the language uses. Words of the
data the world serves (its web answers, files and desktop stand-ins) are names and pass, as do
the few words in KEPT. Words of one or two letters count only in a language written in another
script: in a Latin one they are as often the language's own ("in", "an") or its dates' ("Do").
"""
import ast
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

from check import check_fit, read_lines

HERE = os.path.dirname(os.path.abspath(__file__))

# Words that stay English in every language, and why.
KEPT = {
    "english",  # the language menu names each language in its own tongue
    "tamsel",  # the program's name
    "kb",  # kB/s: a unit symbol
    "tok",  # tokens' short unit after a compact number
    "airpods",  # the headphones widget's name, a product's name kept in every language
}
# Places whose texts are English data in every language, and why.
KEPT_PLACES = {
    "ascii panel": "Unicode's character names, which exist only in English",
}
# Mail and web addresses, names written like them ("Crypto.com") and identifiers are names.
ADDRESS = re.compile(r"[\w.+-]+@[\w.-]+|\b[\w-]+(?:\.[\w-]+)*\.(?:com|org|net|io|eu|app)\b|\b[0-9A-Fa-f]{8}(?:-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\b")

WORD = re.compile(r"[A-Za-z][A-Za-z'’]*")
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
SYNTAX = re.compile(r"[A-Z0-9_;:=+/.,-]*")


def words(text):
    return {w.lower().strip("'’") for w in WORD.findall(ADDRESS.sub(" ", text))}


def read_catalogue(path):
    """(source, [translations]) for every finished entry."""
    entries = []
    for message in ElementTree.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
            continue
        forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
        entries.append((source, [f for f in forms if f]))
    return entries


def source_pattern(source):
    """A pattern matching the source with its placeholders filled in, or None for a source with no
    word of its own (such as "%1 · %2")."""
    if not any(len(w) > 1 for w in words(PLACEHOLDER.sub(" ", source))):
        return None
    parts = PLACEHOLDER.split(source)
    return re.compile("".join(re.escape(p) + (".+?" if i < len(parts) - 1 else "") for i, p in enumerate(parts)) + r"\Z")


def string_literals(path):
    """The texts a world file serves: JSON and plain files whole, string literals of code."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    if path.endswith(".py"):
        # Docstrings describe the world, and capitals-only tokens are the syntax of its files
        # ("STATUS:COMPLETED") or names of settings: no words a tile shows.
        tree = ast.parse(text)
        docs = {id(node.value) for node in ast.walk(tree) if isinstance(node, ast.Expr)}
        return [node.value for node in ast.walk(tree)
                if isinstance(node, ast.Constant) and isinstance(node.value, str) and id(node) not in docs
                and not SYNTAX.fullmatch(node.value)]
    if path.endswith((".cpp", ".h")):
        return re.findall(r'"((?:[^"\\\n]|\\.)*)"', text)
    return [text]


def initials(text):
    """"AQ" for "Ada Quayside": tiles show a name's initials."""
    found = set()
    for name in re.findall(r"[A-Z][a-z]+(?: [A-Z][a-z]+)+", text):
        found.add("".join(part[0] for part in name.split()).lower())
    return found


def world_words():
    """Words of the data the world serves, and of the machine's processor (the system tiles)."""
    found = set()
    for folder in ("web", "desktop"):
        for name in os.listdir(os.path.join(HERE, folder)):
            if not name.endswith("Test.cpp"):
                for literal in string_literals(os.path.join(HERE, folder, name)):
                    found |= words(literal)
    for literal in string_literals(os.path.join(HERE, "world_files.py")):
        found |= words(literal) | initials(literal)
    with open(os.path.join(HERE, "world.sh"), encoding="utf-8") as f:
        for description in re.findall(r"description=['\"]([^'\"]+)", f.read()):
            found |= words(description)
    if os.path.exists("/proc/cpuinfo"):
        with open("/proc/cpuinfo", encoding="utf-8", errors="replace") as f:
            found |= words(" ".join(re.findall(r"^model name\s*:(.*)$", f.read(), re.M)))
    return found


def faults_of(text, untranslated, english, native, data, latin_is_foreign):
    faults = []
    pieces = [text] + ([p for p in text.split(" · ") if p] if " · " in text else [])
    for piece in pieces:
        for source, pattern in untranslated:
            if pattern.match(piece.strip()):
                return [f"the English source {source!r}"]
    for word in sorted(words(text) - native - data - KEPT):
        if (word in english and len(word) > 2) or (latin_is_foreign and len(word) > 1):
            faults.append(f"the English word {word!r}")
    return faults


def main(out, language, catalogue):
    entries = read_catalogue(catalogue)
    untranslated, english, native = [], set(), set()
    translations = {form for _, forms in entries for form in forms}
    # Texts shown as they stand (no placeholder); shortening one hides the program's own words.
    fixed = {form for source, forms in entries if not PLACEHOLDER.search(source) for form in forms}
    for source, forms in entries:
        for form in forms:
            native |= words(PLACEHOLDER.sub(" ", form))
        if forms and all(form != source for form in forms):
            english |= words(PLACEHOLDER.sub(" ", source))
            # A source that is also a translation ("Profile", German for profiles) proves nothing.
            if source not in translations and (pattern := source_pattern(source)) is not None:
                untranslated.append((source, pattern))
    # Longest first, so a fault names the whole text rather than a short source inside it.
    untranslated.sort(key=lambda pair: -len(pair[0]))
    data = world_words()
    # In a language written in another script every Latin word is a name, data or a gap.
    other_script = re.compile(r"[^\W\d_A-Za-z\u00C0-\u024F]")
    latin_is_foreign = sum(bool(other_script.search(forms[0])) for _, forms in entries if forms) > len(entries) / 2
    failures = []
    records = read_lines(os.path.join(out, language, "texts.jsonl"))
    if not records or records[-1] != {"done": True}:
        failures.append("probe: the texts file is missing or unfinished")
    if not any("settings" in record for record in records):
        failures.append("probe: no settings page was read")
    for record in records:
        if "kind" in record:
            places = [(record["kind"], record.get("texts", [])), (record["kind"] + " panel", record.get("panel", []))]
        elif "settings" in record:
            places = [("settings " + record["settings"], record.get("texts", []))]
        else:
            continue
        for where, texts in places:
            if where in KEPT_PLACES:
                continue
            for text in dict.fromkeys(texts):
                for fault in faults_of(text, untranslated, english, native, data, latin_is_foreign):
                    failures.append(f"{where}: {text!r} holds {fault}")
    check_fit(records, fixed, failures)
    with open(os.path.join(out, language, "exit-status")) as f:
        status = f.read().strip()
    if status != "0":
        failures.append(f"exit: the program ended with status {status} on SIGTERM")
    for failure in failures:
        print(failure)
    print(f"{language}: {len(records)} records, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
