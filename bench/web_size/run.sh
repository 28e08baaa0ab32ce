#!/usr/bin/env bash
# Size of the web page: the gzip-compressed sizes of every file of build/web that the page loads,
# added up (target: at most 300 KB), found by loading the page over HTTP in headless Chromium.
# Usage: bench/web_size/run.sh [WEB_DIR]   (default build/web, from scripts/build-web.sh)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
web="$(cd "${1:-$root/build/web}" && pwd)"
[[ -d "$root/tests/web/node_modules" ]] || npm ci --prefix "$root/tests/web" --no-audit --no-fund --ignore-scripts
node "$here/loaded_size.mjs" "$web"
