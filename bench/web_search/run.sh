#!/usr/bin/env bash
# The exhaustive search in the web page, in headless Chromium: a late-game list of 10^6 sets
# pasted as a table, then from the click on "계산" to every set weighed and shown, in sets per
# second, and from a click on "멈추기" to "중단됨" shown (target: within 100 ms); in the search's
# worker (the page over HTTP) and on the page's own thread (the page opened from the file
# system), median of ROUNDS searches each.
# Usage: [ROUNDS=3] bench/web_search/run.sh [WEB_DIR]   (default build/web, from scripts/build-web.sh)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
web="$(cd "${1:-$root/build/web}" && pwd)"
[[ -d "$root/tests/web/node_modules" ]] || npm ci --prefix "$root/tests/web" --no-audit --no-fund --ignore-scripts
node "$here/search.mjs" "$web" "${ROUNDS:-3}"
