#!/usr/bin/env bash
# Start-up benchmark of the web page: the time until harnvel.html is ready for input (edt1 has the
# focus, which the page gives only once it can calculate) against a static page that shows the
# same picture, one field and one button, in the same headless Chromium, loaded alternately
# from a local server; prints both medians and their ratio (target: at most 1.2).
# SCREEN=phone loads both on a 360 by 740 phone with touch instead of a desktop screen. VISIT=first
# times first visits instead: each load in a fresh browser profile (empty cache, no service worker
# yet), both pages served by scripts/serve_web.py, as serve-web.sh serves the page.
# Usage: [RUNS=21] [SCREEN=desktop|phone] [VISIT=repeat|first] bench/web_startup/run.sh [WEB_DIR]
#        (default build/web)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
web="$(cd "${1:-$root/build/web}" && pwd)"
[[ -d "$root/tests/web/node_modules" ]] || npm ci --prefix "$root/tests/web" --no-audit --no-fund --ignore-scripts
node "$here/startup.mjs" "$web" "$here/static" "${RUNS:-21}" "${SCREEN:-desktop}" "${VISIT:-repeat}"
