#!/usr/bin/env bash
# Page tests: the built page (build/web, from scripts/build-web.sh; HARNVEL_WEB_DIR to change)
# in Debian's headless Chromium, driven by puppeteer-core with axe-core, both installed here
# from the lock file. Screenshots go to build/web/screenshots.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
web="${HARNVEL_WEB_DIR:-$here/../../build/web}"
[[ -f "$web/harnvel.html" ]] || { echo "no page at $web/harnvel.html: run scripts/build-web.sh first" >&2; exit 1; }
cd "$here"
npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
rm -rf "$web/screenshots"
# One file at a time, each stopped after the time limit every CTest test has, so that a file that
# hangs is named and the rest still run.
failed=()
for file in ./*.test.mjs; do
    timeout --kill-after=10 540 node --test "$file" || failed+=("$file (exit $?)")
done
if ((${#failed[@]})); then
    echo "page test files that failed (exit 124: out of time): ${failed[*]}" >&2
    exit 1
fi
