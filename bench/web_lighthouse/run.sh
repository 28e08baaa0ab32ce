#!/usr/bin/env bash
# Lighthouse scores of the page as a web host serves it: build/web served by scripts/serve-web.sh
# (compressed copies to a browser that takes them), audited by Lighthouse in Debian's headless
# Chromium with its mobile defaults and with --preset=desktop, RUNS times each (default 3). Prints
# the median of each category's score and every audit that is not full in a run. Lighthouse
# comes from this folder's own lock file, installed with npm install (npm ci refuses that lock).
# Usage: [RUNS=3] [PORT=8091] bench/web_lighthouse/run.sh   (after scripts/build-web.sh)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
port="${PORT:-8091}"
runs="${RUNS:-3}"
[[ -x "$here/node_modules/.bin/lighthouse" ]] || npm install --prefix "$here" --no-audit --no-fund --ignore-scripts --loglevel=error
reports="$(mktemp -d)"
PORT="$port" "$root/scripts/serve-web.sh" >/dev/null 2>&1 &
server=$!
trap 'kill "$server"; rm -rf "$reports"' EXIT
url="http://127.0.0.1:$port/harnvel.html"
for _ in $(seq 50); do
    curl -fso /dev/null "$url" && break
    sleep 0.2
done
# Chromium refuses to start as root with its sandbox on.
flags="--headless=new --disable-gpu"
[[ "$(id -u)" == 0 ]] && flags="$flags --no-sandbox"
for preset in mobile desktop; do
    for run in $(seq "$runs"); do
        extra=()
        [[ "$preset" == desktop ]] && extra=(--preset=desktop)
        "$here/node_modules/.bin/lighthouse" "$url" "${extra[@]}" --quiet --chrome-path=/usr/bin/chromium \
            --chrome-flags="$flags" --output=json --output-path="$reports/$preset-$run.json"
    done
done
node "$here/summary.mjs" "$reports"
