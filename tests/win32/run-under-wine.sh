#!/usr/bin/env bash
# Runs a Windows program under Wine for the build and the tests:
#   run-under-wine.sh PROGRAM.exe [ARGS...]
# Wine stays quiet. The display is DISPLAY, else the Xvfb of a session that start-session.sh
# started on the prefix, else an Xvfb of the program's own, stopped when it ends. The prefix is
# WINEPREFIX, or else one of the build directory that holds the program, made on first use:
# wine/desktop when a window manager runs on the display, which then manages the program's
# windows as it does native ones (taskbar entry, Alt+Tab, Alt+F4, the focus after a dialog);
# wine/prefix, the tests' prefix, where Wine places the windows itself, when none runs.
# Exits with the program's exit code.
set -euo pipefail
(($# >= 1)) || { echo "usage: $0 PROGRAM.exe [ARGS...]" >&2; exit 2; }
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/xvfb.sh"

build=
if [[ -z "${WINEPREFIX:-}" ]]; then
    build="$(cd "$(dirname "$1")" && pwd)"
    while [[ "$build" != / && ! -f "$build/CMakeCache.txt" ]]; do
        build="$(dirname "$build")"
    done
    if [[ "$build" == / ]]; then
        echo "$0: $1 is in no build directory; set WINEPREFIX" >&2
        exit 2
    fi
fi
tests_prefix="${WINEPREFIX:-$build/wine/prefix}"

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
window_manager=0
if [[ -n "${DISPLAY:-}" ]]; then
    # A window manager that follows the desktop conventions names its window on the root window.
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        window_manager=1
    fi
elif [[ -f "$tests_prefix.display" ]]; then
    read -r session_display session_xvfb <"$tests_prefix.display"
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

if [[ -z "${WINEPREFIX:-}" ]]; then
    if ((window_manager)); then
        export WINEPREFIX="$build/wine/desktop"
        "$here/../../scripts/wine-prefix.sh" "$WINEPREFIX"
    else
        export WINEPREFIX="$tests_prefix"
        "$here/../../scripts/wine-prefix.sh" "$WINEPREFIX" --unmanaged
    fi
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

status=0
wine "$@" || status=$?
exit "$status"
