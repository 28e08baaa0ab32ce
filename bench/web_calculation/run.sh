#!/usr/bin/env bash
# One calculation in the web page: from the click on the calculate button to the four results
# painted, in headless Chromium, median of 100 clicks (target: under 2 ms), and the same for a
# page that does no more than read a field and write four results (what the browser takes).
# Usage: [CLICKS=100] bench/web_calculation/run.sh [WEB_DIR]   (default build/web, from scripts/build-web.sh)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
web="$(cd "${1:-$root/build/web}" && pwd)"
[[ -d "$root/tests/web/node_modules" ]] || npm ci --prefix "$root/tests/web" --no-audit --no-fund --ignore-scripts
node "$here/calculation.mjs" "$web" "${CLICKS:-100}"
