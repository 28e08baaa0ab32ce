#!/usr/bin/env bash
# Starts a test session on a Wine prefix: start-session.sh PREFIX [wine-prefix.sh options]
# Makes the prefix, starts one Xvfb for every program of the session unless DISPLAY is set (its
# display number and process id go to PREFIX.display, where run-under-wine.sh finds them) and
# keeps one Wine server running, so that the tests' many short Wine processes share both.
# stop-session.sh ends it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/xvfb.sh"
source "$here/../../scripts/quietly.sh"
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
    wait_for_xvfb "$xvfb_pid" "$scratch/display" || exit 1
    echo "$(head -n1 "$scratch/display") $xvfb_pid" >"$prefix.display"
fi
quietly "starting the Wine server" wineserver -p
# Wine's services and desktop process stay as long as the server; started by a test, they would
# hold its output open and CTest would wait for them. Started here, they hold nothing.
quietly "starting Wine's services" wine cmd /c exit
