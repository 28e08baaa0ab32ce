#!/usr/bin/env python3
"""Zips the files under a folder the same way every time: members in sorted order, each dated
SOURCE_DATE_EPOCH (the time of the commit, when set), with plain read permissions and nothing of
the machine that made it.

    make-zip.py OUT.zip FOLDER
"""
import os
import sys
import time
import zipfile

EARLIEST_ZIP_DATE = 315532800  # 1980-01-01, the first date a zip member can carry


def main(out, folder):
    stamp = max(int(os.environ.get("SOURCE_DATE_EPOCH", EARLIEST_ZIP_DATE)), EARLIEST_ZIP_DATE)
    date = time.gmtime(stamp)[:6]
    paths = sorted(
        os.path.relpath(os.path.join(parent, name), folder).replace(os.sep, "/")
        for parent, _, names in os.walk(folder)
        for name in names
    )
    with zipfile.ZipFile(out, "w") as archive:
        for path in paths:
            member = zipfile.ZipInfo(path, date)
            member.create_system = 3  # Unix, so that the permissions below are read
            member.external_attr = 0o100644 << 16
            member.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, path), "rb") as source:
                archive.writestr(member, source.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
