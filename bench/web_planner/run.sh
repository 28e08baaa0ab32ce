#!/usr/bin/env bash
# The planner in the web page, in headless Chromium, medians of 100: the worth table after a
# "계산" (ten more calculations and the table written; target under 1 ms) and build B's results
# after a keystroke in one of B's fields (target within 1 ms of its input event).
# Usage: [ROUNDS=100] bench/web_planner/run.sh [WEB_DIR]   (default build/web, from scripts/build-web.sh)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
web="$(cd "${1:-$root/build/web}" && pwd)"
[[ -d "$root/tests/web/node_modules" ]] || npm ci --prefix "$root/tests/web" --no-audit --no-fund --ignore-scripts
node "$here/planner.mjs" "$web" "${ROUNDS:-100}"
