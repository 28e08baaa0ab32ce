#!/usr/bin/python3
"""Makes the web app's icons, 192 and 512 pixels square, from the desktop icon's picture.

    make_icons.py ICON.png OUTPUT_DIR

The picture is drawn on a pixel grid, so it is enlarged by repeating pixels (192 is six times
32, 512 sixteen times) and keeps its crisp edges; the transparent surround stays transparent.
"""
import sys

from PIL import Image

SIZES = (192, 512)


def main():
    source, output_dir = sys.argv[1:3]
    picture = Image.open(source).convert("RGBA")
    for size in SIZES:
        picture.resize((size, size), Image.Resampling.NEAREST).save(
            f"{output_dir}/icon-{size}.png", optimize=True)


if __name__ == "__main__":
    main()
