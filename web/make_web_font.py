#!/usr/bin/python3
"""Cuts a font to the page's characters, writes it as WOFF2 and writes its @font-face rule.

    make_web_font.py CHARACTERS_FILE SOURCE.ttf OUTPUT.woff2 RULE.css FAMILY WEIGHT METRICS.ttf [RANGE]

Every face takes its line metrics from METRICS.ttf (Tahoma): the window's labels are as high
as Tahoma's lines, whichever face draws a character, as on the desktop. A face cut with RANGE
(a CSS unicode-range) keeps only those characters, and its family comes after Tahoma's in the
page's font lists; the others get the printable ASCII characters too, which a user can type or
paste into a field or see in an error message. Hinting is dropped: browsers scale outlines
without it.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

PRINTABLE_ASCII = "".join(chr(c) for c in range(0x20, 0x7F))


def line_metrics(path):
    font = TTFont(path)
    em = font["head"].unitsPerEm
    os2 = font["OS/2"]
    return os2.usWinAscent / em, os2.usWinDescent / em


def declare_weight(font, weight):
    """The face says it has the weight its rule declares: the browser decides by the font's own
    weight whether to thicken it when bold is asked for."""
    font["OS/2"].usWeightClass = weight
    bold = weight >= 600
    font["OS/2"].fsSelection = (font["OS/2"].fsSelection & ~0b1100000) | (0b100000 if bold else 0b1000000)
    font["head"].macStyle = (font["head"].macStyle & ~1) | (1 if bold else 0)


def main():
    characters_file, source, output, rule, family, weight, metrics = sys.argv[1:8]
    unicode_range = sys.argv[8] if len(sys.argv) > 8 else None
    with open(characters_file, encoding="utf-8") as f:
        characters = f.read().replace("\n", "")
    if unicode_range is None:
        characters += PRINTABLE_ASCII
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    declare_weight(font, int(weight))
    font.flavor = "woff2"
    font.save(output)

    ascent, descent = line_metrics(metrics)
    with open(rule, "w", encoding="utf-8") as f:
        f.write("@font-face{font-family:\"%s\";src:url(fonts/%s) format(\"woff2\");font-weight:%s;"
                "font-display:block;ascent-override:%.4f%%;descent-override:%.4f%%;line-gap-override:0%%}\n"
                % (family, os.path.basename(output), weight, ascent * 100, descent * 100))


if __name__ == "__main__":
    main()
