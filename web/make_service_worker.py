#!/usr/bin/python3
"""Writes the service worker from its template, with the files it keeps and a cache name made
from their contents, so that every build with other files gets a cache of its own.

    make_service_worker.py TEMPLATE SITE_DIR FILE...
"""
import hashlib
import json
import os
import sys


def main():
    template, site, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    names = [os.path.relpath(f, site) for f in files]
    digest = hashlib.sha256()
    for name, path in sorted(zip(names, files)):
        digest.update(name.encode() + b"\0")
        with open(path, "rb") as f:
            digest.update(f.read())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(names))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
