#!/usr/bin/python3
"""Makes the web app's icons, 192 and 512 pixels square, from the desktop icon's picture, and a
maskable one of 512 pixels, which the system may cut to any shape.

    make_icons.py ICON.png OUTPUT_DIR

The picture is drawn on a pixel grid, so it is enlarged by repeating pixels (192 is six times
32, 512 sixteen times) and keeps its crisp edges; the transparent surround stays transparent.
The maskable icon has no transparency: the picture, nine times enlarged, sits within the middle
circle that every mask keeps (four fifths of the width across), on the dark page's colour.
"""
import sys

from PIL import Image

SIZES = (192, 512)
MASKABLE_SIZE = 512
MASKABLE_SCALE = 9
DARK_PAGE = (0x12, 0x12, 0x12, 255)


def main():
    source, output_dir = sys.argv[1:3]
    picture = Image.open(source).convert("RGBA")
    for size in SIZES:
        picture.resize((size, size), Image.Resampling.NEAREST).save(
            f"{output_dir}/icon-{size}.png", optimize=True)
    inner = picture.resize((picture.width * MASKABLE_SCALE, picture.height * MASKABLE_SCALE),
                           Image.Resampling.NEAREST)
    maskable = Image.new("RGBA", (MASKABLE_SIZE, MASKABLE_SIZE), DARK_PAGE)
    offset = ((MASKABLE_SIZE - inner.width) // 2, (MASKABLE_SIZE - inner.height) // 2)
    maskable.alpha_composite(inner, offset)
    maskable.convert("RGB").save(f"{output_dir}/icon-maskable-512.png", optimize=True)


if __name__ == "__main__":
    main()
