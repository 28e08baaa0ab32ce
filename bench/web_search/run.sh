#!/usr/bin/env bash
# The items' search in the web page, in headless Chromium, in its workers (the page over HTTP, as
# many as the browser has cores) and on the page's own thread (the page opened from the file
# system): the 10 best of bench/planner_search/late_game.tsv from the click on "계산" to every set
# settled and the best sets shown (target within 2 s), with the sets weighed; a list of 10^6 sets
# in sets per second and from a click on "멈추기" to "중단됨" (target within 100 ms), median of
# ROUNDS searches each; and the script heap and WebAssembly memory of the page and its workers
# after a forced garbage collection, after the 100th search against after the 10th (target
# within 5 %).
# Usage: [ROUNDS=3] [SEARCHES=100] bench/web_search/run.sh [WEB_DIR]   (default build/web)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
web="$(cd "${1:-$root/build/web}" && pwd)"
[[ -d "$root/tests/web/node_modules" ]] || npm ci --prefix "$root/tests/web" --no-audit --no-fund --ignore-scripts
node "$here/search.mjs" "$web" "${ROUNDS:-3}" "${SEARCHES:-100}" "$root/bench/planner_search/late_game.tsv"
