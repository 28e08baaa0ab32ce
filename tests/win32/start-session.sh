#!/usr/bin/env bash
# Starts a test session on a Wine prefix: start-session.sh PREFIX [wine-prefix.sh options]
# Makes the prefix, starts one Xvfb for every program of the session unless DISPLAY is set (its
# display number and process id go to PREFIX.display, where run-under-wine.sh finds them) and
# keeps one Wine server running, so that the tests' many short Wine processes share both.
# stop-session.sh ends it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/../../scripts/wine-prefix.sh" "$@"
prefix="$(realpath -m "$1")"
"$here/stop-session.sh" "$prefix"

export WINEPREFIX="$prefix" WINEDEBUG=-all
if [[ -z "${DISPLAY:-}" ]]; then
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    # Its own process group and no inherited output, so that it outlives this script quietly.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" </dev/null >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [[ -s "$scratch/display" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "$0: Xvfb did not start" >&2; exit 1; }
        sleep 0.05
    done
    [[ -s "$scratch/display" ]] || { echo "$0: Xvfb gave no display" >&2; exit 1; }
    echo "$(head -n1 "$scratch/display") $xvfb_pid" >"$prefix.display"
    export DISPLAY=":$(head -n1 "$scratch/display")"
fi
wineserver -p </dev/null >/dev/null 2>&1
# Wine's services and desktop process stay as long as the server; started by a test, they would
# hold its output open and CTest would wait for them. Started here, they hold nothing.
wine cmd /c exit </dev/null >/dev/null 2>&1
