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
node --test ./*.test.mjs
