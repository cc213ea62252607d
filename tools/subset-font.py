#!/usr/bin/env python3
"""Writes the part of a font that one translation of the game needs: the characters its texts
use, and nothing else, for the web page, which has no system fonts and should not make players
download a whole CJK or Arabic font.

Usage: subset-font.py TRANSLATION.ts FONT FAMILY OUTPUT

FONT is a font file or a collection (.ttc), where FAMILY picks the face ("Noto Sans CJK JP"):
each language draws some Han characters its own way. Fails, naming them, when the face lacks a
character the texts use. fontTools keeps the layout features that join Arabic letters.
"""

import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def characters(ts_file):
    """Every character of the translated texts beyond ASCII, which the Latin font draws."""
    used = set()
    for element in ElementTree.parse(ts_file).getroot().iter():
        if element.tag in ("translation", "numerusform") and element.text:
            used.update(c for c in element.text if ord(c) > 0x7E)
    return used


def face(font_file, family):
    fonts = TTCollection(font_file).fonts if font_file.endswith(".ttc") else [TTFont(font_file)]
    for font in fonts:
        if font["name"].getDebugName(1) == family:
            return font
    sys.exit(f"{font_file} has no face named {family!r}")


def main(ts_file, font_file, family, output):
    used = characters(ts_file)
    font = face(font_file, family)
    missing = sorted(c for c in used if ord(c) not in font.getBestCmap())
    if missing:
        sys.exit(f"{family} cannot draw {''.join(missing)!r} from {ts_file}")
    options = subset.Options()
    # The face keeps declaring its scripts, by which Qt finds it for them, however few of
    # their characters it keeps. No hinting: the page draws at one size, antialiased.
    options.prune_unicode_ranges = False
    options.prune_codepage_ranges = False
    options.hinting = False
    options.desubroutinize = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in used])
    subsetter.subset(font)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
