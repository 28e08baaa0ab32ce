#!/usr/bin/python3
"""Decodes the window's JPEG picture into a 24-bit BMP for the resource compiler, so the
program shows it without decoding anything at start-up.

    /usr/bin/python3 picture_bitmap.py background.jpg background.bmp
"""
import sys

from PIL import Image


def main(source, target):
    with Image.open(source) as image:
        image.convert("RGB").save(target, format="BMP")


if __name__ == "__main__":
    main(*sys.argv[1:])
