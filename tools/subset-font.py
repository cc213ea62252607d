#!/usr/bin/env python3
"""Writes the part of a font that the game's texts need, for the web page, which has no system
fonts and should not make players download whole fonts.

Usage: subset-font.py TRANSLATION.ts FONT FAMILY OUTPUT
       subset-font.py --every-text FONT OUTPUT TRANSLATION.ts...

The first form keeps the characters one translation uses beyond ASCII, for the font of its
script. FONT is a font file or a collection (.ttc), where FAMILY picks the face ("Noto Sans CJK
JP"): each language draws some Han characters its own way. Fails, naming them, when the face
lacks a character the texts use. fontTools keeps the layout features that join Arabic letters.

The second form keeps, of the game's Latin font, ASCII, Latin-1, the common punctuation and
every character of every text and translation that the font draws (the script fonts draw the
rest), with its hinting, so that the texts look as with the whole font.
"""

import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Beside the texts' own characters: what a number, a version or Qt's elided text may show.
ALWAYS_LATIN = (
    {chr(c) for c in range(0x20, 0x7F)}
    | {chr(c) for c in range(0xA0, 0x100)}
    | {chr(c) for c in range(0x2010, 0x2027)}
)


def characters(ts_file, tags=("translation", "numerusform")):
    used = set()
    for element in ElementTree.parse(ts_file).getroot().iter():
        if element.tag in tags and element.text:
            used.update(element.text)
    return used


def face(font_file, family):
    fonts = TTCollection(font_file).fonts if font_file.endswith(".ttc") else [TTFont(font_file)]
    for font in fonts:
        if family is None or font["name"].getDebugName(1) == family:
            return font
    sys.exit(f"{font_file} has no face named {family!r}")


def save_subset(font, used, output, hinting):
    options = subset.Options()
    # The face keeps declaring its scripts, by which Qt finds it for them, however few of
    # their characters it keeps.
    options.prune_unicode_ranges = False
    options.prune_codepage_ranges = False
    options.hinting = hinting
    options.desubroutinize = True
    options.drop_tables += ["FFTM"]  # a font editor's timestamps
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in used])
    subsetter.subset(font)
    font.save(output)


def script_font(ts_file, font_file, family, output):
    used = {c for c in characters(ts_file) if ord(c) > 0x7E}  # ASCII is the Latin font's
    font = face(font_file, family)
    missing = sorted(c for c in used if ord(c) not in font.getBestCmap())
    if missing:
        sys.exit(f"{family} cannot draw {''.join(missing)!r} from {ts_file}")
    # No hinting: these outlines are drawn antialiased, as their own fonts are.
    save_subset(font, used, output, hinting=False)


def latin_font(font_file, output, ts_files):
    used = set(ALWAYS_LATIN)
    for ts_file in ts_files:
        used |= characters(ts_file, ("source", "translation", "numerusform"))
    font = face(font_file, None)
    drawn = font.getBestCmap()
    save_subset(font, {c for c in used if ord(c) in drawn}, output, hinting=True)


if __name__ == "__main__":
    if len(sys.argv) >= 5 and sys.argv[1] == "--every-text":
        latin_font(sys.argv[2], sys.argv[3], sys.argv[4:])
    elif len(sys.argv) == 5 and not sys.argv[1].startswith("--"):
        script_font(*sys.argv[1:])
    else:
        sys.exit(__doc__)
