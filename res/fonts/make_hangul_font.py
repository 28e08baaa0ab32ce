#!/usr/bin/python3
"""Cuts from a Korean font only the characters the window draws, under a family name of
its own, so that start-up opens a few kilobytes instead of a whole CJK font.

    /usr/bin/python3 make_hangul_font.py CHARACTERS_FILE SOURCE.ttf OUTPUT.ttf FAMILY

The outlines, hinting and metrics stay as they are, so the characters look exactly as the
source font draws them. The copyright and licence records are kept; the family is renamed,
as a changed font must not go by the original's name.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# FreeType's auto-hinter sets its CJK blue zones and stem widths from these characters of
# a font, Hangul included; without them the cut would be hinted differently from the
# source font. They are FreeType's reference characters for its "hani" script.
CJK_REFERENCE = (
    "田囗"
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说"
    "主些因它想意理生當看着置者自著裡过还进進過道還里面"
)

# Family, full name, unique id, PostScript name, typographic family.
RENAMED_IDS = (1, 3, 4, 6, 16)


def rename(font, family):
    style = font["name"].getDebugName(2) or "Regular"
    names = {1: family, 3: f"{family} {style}", 4: f"{family} {style}",
             6: f"{family}-{style}".replace(" ", ""), 16: family}
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in RENAMED_IDS]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def main():
    characters_file, source, output, family = sys.argv[1:5]
    with open(characters_file, encoding="utf-8") as f:
        characters = f.read().replace("\n", "") + CJK_REFERENCE
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.hinting = True
    options.notdef_outline = True
    # Tables only a font editor reads.
    options.drop_tables += ["TSI0", "TSI1", "TSI2", "TSI3", "TSI5"]
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    rename(font, family)
    font.save(output)


if __name__ == "__main__":
    main()
