#!/usr/bin/env python3
"""Checks each shipped translation against the code as it is now: lupdate
finds no text without a finished translation, no translation is left in
English (but for the few words the languages share), and every translation
keeps the placeholders (%1, %n) of its English text and its mnemonic ('&');
and the language's content folder holds every help text, the reminder and
the title pictures that the English folder holds.

usage: check_translations.py LUPDATE SOURCE_ROOT TS_FILE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n")
MNEMONIC = re.compile(r"&(?!&)\S")
FOLDERS = ["app", "config", "platform", "simframe", "sims"]
# Texts that read the same in English and in one of the languages: names,
# units, placeholders and words the languages share. Any other translation
# equal to its English text was left untranslated.
SAME_AS_ENGLISH = {
    "%1 eV, %2 nm", "T(n )", "Version %1", "CODE", "N", "NAME", "&OK", "&No", "NO", "Min", "Max",
    "&Simulation", "1 &Photon", "&Diffusion", "Diffusion", "&Emission", "Emission", "Experiment",
    "&Continuum", "Continuum", "&Interaction", "Interaction", "Interactions", "Information", "Question", "Error",
}


def full_text(element):
    """An element's text across the <byte/> elements that lupdate writes for a CR."""
    return "".join(element.itertext()) if element is not None else ""


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def problems_in(ts_file, lupdate, root):
    with tempfile.TemporaryDirectory() as scratch:
        current = os.path.join(scratch, os.path.basename(ts_file))
        shutil.copy(ts_file, current)
        # The copy brought up to date with the code: a new or changed text
        # comes in unfinished, a text the code dropped goes.
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h", "-I", root,
                        *[os.path.join(root, f) for f in FOLDERS], "-ts", current], check=True)
        tree = ET.parse(current)
    found = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = full_text(message.find("source"))
            where = f"{name}: {source!r}"
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where} has no finished translation")
                continue
            forms = [full_text(f) for f in translation.iter("numerusform")] or [full_text(translation)]
            for form in forms:
                if not form.strip():
                    found.append(f"{where} is translated as nothing")
                elif placeholders(form) != placeholders(source) and not (
                        message.get("numerus") == "yes" and placeholders(form) == [p for p in placeholders(source) if p != "%n"]):
                    found.append(f"{where}: {form!r} does not keep the placeholders {placeholders(source)}")
                elif bool(MNEMONIC.search(source)) != bool(MNEMONIC.search(form)):
                    found.append(f"{where}: {form!r} and the English differ in having a mnemonic '&'")
                elif form == source and source not in SAME_AS_ENGLISH:
                    found.append(f"{where} is left in English")
    return found


def missing_content(ts_file, root):
    language = os.path.basename(ts_file)[len("helioflux_"):-len(".ts")]
    content = os.path.join(root, "resources", "content")
    english = sorted(f for f in os.listdir(content)
                     if os.path.isfile(os.path.join(content, f)) and not f.startswith("."))
    translated = os.path.join(content, language)
    have = set(os.listdir(translated)) if os.path.isdir(translated) else set()
    return [f"content/{language}/ lacks {name}" for name in english if name not in have]


def main():
    lupdate, root, *ts_files = sys.argv[1:]
    failed = False
    for ts_file in ts_files:
        problems = problems_in(ts_file, lupdate, root) + missing_content(ts_file, root)
        for p in problems:
            print(f"{os.path.basename(ts_file)}: {p}")
        failed = failed or bool(problems)
        if not problems:
            print(f"{os.path.basename(ts_file)}: complete")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
