#!/usr/bin/python3
"""Draws the program icon: a gold-rimmed crimson shield with a silver sword, 32 by 32 pixels,
16 colours (4-bit palette) on a transparent surround.

Run from anywhere; writes harnvel.png next to this script. The output is committed."""

from pathlib import Path

from PIL import Image, ImageDraw

SIZE = 32
SCALE = 8  # drawn large, then reduced, so the edges get in-between shades

# Index 0 is the transparent surround; the other fifteen are the picture's colours.
PALETTE = [
    (0, 0, 0),
    (20, 12, 16), (58, 10, 18), (104, 16, 26), (150, 28, 36), (196, 52, 48),
    (92, 64, 20), (150, 110, 34), (210, 166, 58), (246, 214, 120),
    (70, 76, 88), (128, 136, 150), (184, 192, 204), (232, 236, 242), (255, 255, 255),
]


def shield(draw, inset, fill):
    s = SCALE
    left, right, top = (2 + inset) * s, (30 - inset) * s, (2 + inset) * s
    shoulder, tip = (17 - inset / 2) * s, (30 - inset) * s
    draw.polygon(
        [(left, top), (right, top), (right, shoulder), (SIZE * s / 2, tip), (left, shoulder)],
        fill=fill)


def draw_large():
    s = SCALE
    image = Image.new("RGBA", (SIZE * s, SIZE * s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    shield(draw, 0, (20, 12, 16, 255))  # dark outline
    shield(draw, 1, (210, 166, 58, 255))  # gold rim
    shield(draw, 2.5, (104, 16, 26, 255))  # crimson field
    shield(draw, 4, (150, 28, 36, 255))  # lit centre of the field
    # The sword: blade, edge highlight, cross-guard, grip and pommel.
    draw.polygon([(15 * s, 8 * s), (17 * s, 8 * s), (17 * s, 24 * s), (16 * s, 27 * s), (15 * s, 24 * s)],
                 fill=(184, 192, 204, 255))
    draw.rectangle([15 * s, 8 * s, 16 * s - 1, 24 * s], fill=(232, 236, 242, 255))
    draw.rectangle([10 * s, 6 * s, 22 * s - 1, 8 * s - 1], fill=(246, 214, 120, 255))
    draw.rectangle([15 * s, 3 * s, 17 * s - 1, 6 * s - 1], fill=(92, 64, 20, 255))
    draw.ellipse([14 * s, 1 * s, 18 * s - 1, 4 * s - 1], fill=(210, 166, 58, 255))
    return image


def nearest(colour):
    return min(range(1, len(PALETTE)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], colour)))


def main():
    large = draw_large().resize((SIZE, SIZE), Image.Resampling.BOX)
    icon = Image.new("P", (SIZE, SIZE), 0)
    icon.putpalette([channel for colour in PALETTE for channel in colour])
    for y in range(SIZE):
        for x in range(SIZE):
            r, g, b, a = large.getpixel((x, y))
            if a >= 128:  # a one-bit mask: each pixel is either picture or surround
                icon.putpixel((x, y), nearest((r, g, b)))
    icon.save(Path(__file__).with_name("harnvel.png"), bits=4, transparency=0, optimize=False)


if __name__ == "__main__":
    main()
