#!/usr/bin/env python3
"""Writes the pseudo-language: every text of a Qt Linguist file, with
accented letters and 40% longer, so that a test can see where a longer
translation would be cut off. Placeholders (%1, %n), the mnemonic after '&'
and line breaks stay as they are.

usage: make_pseudo.py SOURCE.ts PSEUDO.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = str.maketrans("aeiouycnAEIOUYCN", "áéíóúýçñÁÉÍÓÚÝÇÑ")
# Placeholders, a mnemonic with its letter, "&&", line breaks: kept whole.
KEPT = re.compile(r"%L?\d+|%n|&&|&.|\r\n|\n")


def pseudo_line(line: str) -> str:
    if not line.strip():
        return line
    lead = len(line) - len(line.lstrip(" "))
    trail = len(line) - len(line.rstrip(" "))
    body = line[lead:len(line) - trail]
    parts, last = [], 0
    for m in KEPT.finditer(body):
        parts.append(body[last:m.start()].translate(ACCENTS))
        parts.append(m.group(0))
        last = m.end()
    parts.append(body[last:].translate(ACCENTS))
    # Two brackets and a filler make the line at least 40% longer.
    extra = max(math.ceil(len(body) * 0.4) - 2, 1)
    return " " * lead + "[" + "".join(parts) + "·" * extra + "]" + " " * trail


def pseudo(text: str) -> str:
    return "\r\n".join("\n".join(pseudo_line(l) for l in chunk.split("\n")) for chunk in text.split("\r\n"))


def main() -> int:
    source, target = sys.argv[1], sys.argv[2]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
