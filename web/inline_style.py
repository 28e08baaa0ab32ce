#!/usr/bin/python3
"""Writes the page with its style sheet inside it: @STYLE@ becomes the sheet and @STYLE_HASH@ the
sheet's SHA-256 as the Content-Security-Policy names it, so that only this sheet is applied.

    inline_style.py PAGE STYLE_SHEET OUTPUT
"""
import base64
import hashlib
import sys


def main():
    page_path, style_path, output = sys.argv[1:4]
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    with open(style_path, encoding="utf-8") as f:
        style = f.read()
    for marker in ("@STYLE@", "@STYLE_HASH@"):
        if page.count(marker) != 1:
            sys.exit(f"inline_style.py: {page_path} has {page.count(marker)} {marker}, not one")
    if "</style" in style.lower():
        sys.exit(f"inline_style.py: {style_path} would end the style element early")
    digest = base64.b64encode(hashlib.sha256(style.encode("utf-8")).digest()).decode("ascii")
    page = page.replace("@STYLE_HASH@", "sha256-" + digest).replace("@STYLE@", style)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
