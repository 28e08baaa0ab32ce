#!/usr/bin/python3
"""Writes the program's icon file from the Linux icon's picture: one 32 by 32 image, 4 bits per
pixel with its 16-colour palette, and a 1-bit mask from the picture's transparency.

    make_ico.py harnvel.png harnvel.ico
"""

import struct
import sys

from PIL import Image

SIZE = 32
COLOURS = 16


def main(source, target):
    picture = Image.open(source)
    if picture.mode != "P" or picture.size != (SIZE, SIZE):
        sys.exit(f"{source}: expected a {SIZE}x{SIZE} palette picture, got {picture.mode} {picture.size}")
    palette = picture.getpalette()[:3 * COLOURS]
    palette += [0] * (3 * COLOURS - len(palette))
    transparent = picture.info.get("transparency")
    pixels = picture.load()
    if palette[:3] != [0, 0, 0]:
        sys.exit(f"{source}: palette index 0 must be black, the colour under the mask")
    if any(pixels[x, y] >= COLOURS for y in range(SIZE) for x in range(SIZE)):
        sys.exit(f"{source}: uses more than {COLOURS} colours")

    def see_through(x, y):
        return pixels[x, y] == transparent

    # Rows go bottom-up. A see-through pixel is colour 0 under a set mask bit, so that it leaves
    # the background as it is; palette index 0 of the picture is black for that reason.
    colour_rows = b"".join(
        bytes((0 if see_through(x, y) else pixels[x, y]) << 4 | (0 if see_through(x + 1, y) else pixels[x + 1, y])
              for x in range(0, SIZE, 2))
        for y in reversed(range(SIZE)))
    mask_rows = b"".join(
        sum(1 << (31 - x) for x in range(SIZE) if see_through(x, y)).to_bytes(4, "big")
        for y in reversed(range(SIZE)))
    quads = b"".join(bytes((palette[3 * i + 2], palette[3 * i + 1], palette[3 * i], 0)) for i in range(COLOURS))
    # The height of an icon's bitmap counts the colour rows and the mask rows.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(colour_rows) + len(mask_rows), 0, 0,
                         COLOURS, 0)
    image = header + quads + colour_rows + mask_rows
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, COLOURS, 0, 1, 4, len(image), 6 + 16)
    with open(target, "wb") as out:
        out.write(directory + entry + image)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
