#!/usr/bin/env bash
# Serves build/web (made by scripts/build-web.sh) with Python's http.server on 127.0.0.1, port
# 8080 unless PORT says otherwise, until interrupted. Files the build has compressed (FILE.gz)
# go compressed to a browser that takes gzip, as a web host sends them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port="${PORT:-8080}"
site="$root/build/web"
if [[ ! -f "$site/harnvel.html" ]]; then
    echo "No $site/harnvel.html: run scripts/build-web.sh first." >&2
    exit 1
fi
echo "Serving http://127.0.0.1:$port/harnvel.html (Ctrl+C stops)"
exec /usr/bin/python3 "$root/scripts/serve_web.py" "$port" "$site"
