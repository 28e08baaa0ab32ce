#!/usr/bin/python3
"""Writes FILE.gz beside each FILE, compressed at the highest level and dated 0, so that the same
file always gives the same bytes: a web server can send these instead of compressing.

    make_gzip.py FILE...
"""
import gzip
import sys


def main():
    for path in sys.argv[1:]:
        with open(path, "rb") as f:
            data = f.read()
        with open(path + ".gz", "wb") as f:
            f.write(gzip.compress(data, compresslevel=9, mtime=0))


if __name__ == "__main__":
    main()
