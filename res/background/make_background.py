#!/usr/bin/python3
"""Draws the window's background: a dark night scene of a ruined keep under a rune
circle, 758 by 476, saved as a baseline JPEG. Seeded, so every run gives the same file.

    /usr/bin/python3 make_background.py background.jpg
"""
import math
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

WIDTH, HEIGHT = 758, 476


def sky(image):
    pixels = image.load()
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        for x in range(WIDTH):
            # A faint red glow rises from the horizon on the right.
            glow = max(0.0, 1.0 - math.hypot((x - 560) / 420, (y - 330) / 260))
            pixels[x, y] = (
                int(10 + 38 * glow ** 2),
                int(8 + 8 * glow ** 2 + 6 * (1 - t)),
                int(20 + 14 * (1 - t)),
            )


def stars(draw, rng):
    for _ in range(260):
        x, y = rng.randrange(WIDTH), rng.randrange(int(HEIGHT * 0.6))
        level = rng.randrange(40, 110)
        draw.point((x, y), fill=(level, level, level + 15))


def rune_circle(layer):
    draw = ImageDraw.Draw(layer)
    cx, cy = 600, 170
    for radius, width in ((118, 2), (100, 1), (70, 1)):
        draw.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), outline=(120, 40, 30), width=width)
    for k in range(12):
        angle = k * math.pi / 6
        x0, y0 = cx + 100 * math.cos(angle), cy + 100 * math.sin(angle)
        x1, y1 = cx + 118 * math.cos(angle), cy + 118 * math.sin(angle)
        draw.line((x0, y0, x1, y1), fill=(140, 50, 35), width=2)
    points = [(cx + 70 * math.cos(a), cy + 70 * math.sin(a))
              for a in (math.pi / 2 + k * 6 * math.pi / 7 for k in range(8))]
    draw.line(points, fill=(110, 35, 25), width=1)


def ruins(draw, rng):
    # Rolling hills, then a broken keep standing on them.
    for base, shade in ((360, (14, 12, 18)), (400, (9, 8, 12))):
        points = [(0, HEIGHT)]
        for x in range(0, WIDTH + 20, 20):
            points.append((x, base + 18 * math.sin(x / 90 + base) + rng.randrange(-6, 7)))
        points.append((WIDTH, HEIGHT))
        draw.polygon(points, fill=shade)
    keep = [(40, 400), (40, 300), (55, 300), (55, 285), (70, 285), (70, 300), (88, 300), (92, 262),
            (104, 250), (118, 262), (122, 300), (140, 300), (140, 318), (152, 322), (160, 400)]
    draw.polygon(keep, fill=(6, 5, 8))
    for x in range(680, 752, 9):
        height = rng.randrange(20, 60)
        draw.rectangle((x, 395 - height, x + 5, 400), fill=(7, 6, 9))


def embers(draw, rng):
    for _ in range(70):
        x, y = rng.randrange(WIDTH), rng.randrange(200, HEIGHT)
        r = rng.choice((1, 1, 2))
        draw.ellipse((x - r, y - r, x + r, y + r), fill=(rng.randrange(120, 200), rng.randrange(40, 80), 20))


def main(path):
    rng = random.Random(3)
    image = Image.new("RGB", (WIDTH, HEIGHT))
    sky(image)
    stars(ImageDraw.Draw(image), rng)
    # The rune circle glows: its lines are blurred over the sky, then drawn sharp on top.
    glow = Image.new("RGB", (WIDTH, HEIGHT))
    rune_circle(glow)
    mask = glow.convert("L").point(lambda v: 255 if v else 0)
    image.paste(glow.filter(ImageFilter.GaussianBlur(4)), (0, 0), mask.filter(ImageFilter.GaussianBlur(4)))
    image.paste(glow, (0, 0), mask.point(lambda v: 150 if v else 0))
    ruins(ImageDraw.Draw(image), rng)
    embers(ImageDraw.Draw(image), rng)
    image.save(path, "JPEG", quality=88, progressive=False, optimize=False)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "background.jpg")
