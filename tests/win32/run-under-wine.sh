#!/usr/bin/env bash
# Runs a Windows program under Wine for the build and the tests:
#   run-under-wine.sh PROGRAM.exe [ARGS...]
# Wine stays quiet; the prefix is WINEPREFIX, or else the one of the build directory that holds
# the program (made on first use). The display is DISPLAY, else the Xvfb of a session that
# start-session.sh started on the prefix, else an Xvfb of the program's own, stopped when it
# ends. Exits with the program's exit code.
set -euo pipefail
(($# >= 1)) || { echo "usage: $0 PROGRAM.exe [ARGS...]" >&2; exit 2; }
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/xvfb.sh"

if [[ -z "${WINEPREFIX:-}" ]]; then
    build="$(cd "$(dirname "$1")" && pwd)"
    while [[ "$build" != / && ! -f "$build/CMakeCache.txt" ]]; do
        build="$(dirname "$build")"
    done
    if [[ "$build" == / ]]; then
        echo "$0: $1 is in no build directory; set WINEPREFIX" >&2
        exit 2
    fi
    export WINEPREFIX="$build/wine/prefix"
    "$here/../../scripts/wine-prefix.sh" "$WINEPREFIX"
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

xvfb_pid=
scratch=
stop_display() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [[ -z "$scratch" ]] || rm -rf "$scratch"
}
trap stop_display EXIT
if [[ -z "${DISPLAY:-}" && -f "$WINEPREFIX.display" ]]; then
    read -r session_display session_xvfb <"$WINEPREFIX.display"
    if [[ "$(cat "/proc/$session_xvfb/comm" 2>/dev/null)" == Xvfb ]]; then
        export DISPLAY=":$session_display"
    fi
fi
if [[ -z "${DISPLAY:-}" ]]; then
    scratch="$(mktemp -d)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    xvfb_pid=$!
    wait_for_xvfb "$xvfb_pid" "$scratch/display" || exit 1
fi

status=0
wine "$@" || status=$?
exit "$status"
