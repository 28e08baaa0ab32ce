#!/usr/bin/env bash
# End-to-end test of Harnvel.exe under a window manager, run as a user runs it on a desktop:
#   under-openbox.sh HARNVEL.exe PROBE.exe PREFIX ARTEFACT_DIR
# Starts an Xvfb and openbox of its own and runs the program there through run-under-wine.sh,
# which should pick its prefix for a display with a window manager, PREFIX. Typing goes through
# the X server, as a keyboard's would; harnvel_probe.exe (PROBE.exe) reads the window from inside
# Wine. Checks: the window is listed in _NET_CLIENT_LIST, not kept off the taskbar or pager;
# the first focus is in edt1; after the error dialog, typing reaches the field; iconified and
# activated again by the window manager, the field has the focus and the selection it had;
# Alt+F4 ends the program with exit code 0. Screenshots go to ARTEFACT_DIR. Everything it
# starts it stops by its id.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/xvfb.sh"
(($# == 4)) || { echo "usage: $0 HARNVEL.exe PROBE.exe PREFIX ARTEFACT_DIR" >&2; exit 2; }
harnvel="$1" probe="$2" prefix="$(realpath -m "$3")" artefacts="$4"
caption="Harnvel v3 - Pellum : Ostrin"
mkdir -p "$artefacts"
unset WINEPREFIX WAYLAND_DISPLAY

scratch="$(mktemp -d)"
xvfb_pid= openbox_pid= program_pid=
stop_all() {
    # The program's group, when it is still running: the wrapper and the Wine process below it.
    [[ -z "$program_pid" ]] || kill -- "-$program_pid" 2>/dev/null || true
    [[ -z "$program_pid" ]] || wait "$program_pid" 2>/dev/null || true
    # Wine's server for the prefix ends by itself a few seconds after its last program.
    WINEPREFIX="$prefix" timeout "$WAIT_SECONDS" wineserver -w 2>/dev/null || true
    [[ -z "$openbox_pid" ]] || { kill "$openbox_pid" 2>/dev/null || true; wait "$openbox_pid" 2>/dev/null || true; }
    [[ -z "$xvfb_pid" ]] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap stop_all EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
wait_for_xvfb "$xvfb_pid" "$scratch/display" || exit 1
openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
wait_until "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || fail "openbox did not start"

# The client windows of the window manager whose title is $1.
client_named() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ','); do
        if [[ "$(xprop -id "$id" _NET_WM_NAME 2>/dev/null)" == *"= \"$1\"" ]]; then
            echo "$id"
        fi
    done
}
active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p'; }
same_window() { [[ -n "$1" && -n "$2" ]] && (($1 == $2)); }
probe() { WINEPREFIX="$prefix" WINEDEBUG=-all wine "$probe" "$@" 2>/dev/null | tr -d '\r'; }
screenshot() { import -window root "$artefacts/$1.png"; }

# The prefix run-under-wine.sh picks on a display with a window manager, made before the program
# starts so that the wait for its window is only the program's start.
"$here/../../scripts/wine-prefix.sh" "$prefix"

# Its own process group, so that a failing test can end the wrapper and Wine's process below it.
setsid "$here/../win32/run-under-wine.sh" "$harnvel" </dev/null >"$artefacts/program.log" 2>&1 &
program_pid=$!

window=
wait_until 'window="$(client_named "$caption")"; [[ -n "$window" ]]' ||
    fail "the window is not in _NET_CLIENT_LIST"
echo "managed: window $window in _NET_CLIENT_LIST"
state="$(xprop -id "$window" _NET_WM_STATE)"
[[ "$state" != *SKIP_TASKBAR* && "$state" != *SKIP_PAGER* ]] || fail "the window is kept off the taskbar: $state"
wait_until 'same_window "$(active_window)" "$window"' || fail "the window did not become active"
wait_until '[[ "$(probe focus)" == "edt1 0 1" ]]' || fail "first focus: $(probe focus)"
screenshot openbox_start

# An empty first field, then Shift+Tab to the calculate button and Enter: the error dialog.
xdotool key BackSpace shift+Tab Return
dialog=
wait_until 'dialog="$(client_named Harnvel)"; [[ -n "$dialog" ]]' || fail "no error dialog"
wait_until 'same_window "$(active_window)" "$dialog"' || fail "the error dialog did not become active"
screenshot openbox_error_dialog
xdotool key Return
wait_until '[[ -z "$(client_named Harnvel)" ]]' || fail "the error dialog stayed"
wait_until 'same_window "$(active_window)" "$window"' || fail "the window did not become active after the dialog"
wait_until '[[ "$(probe focus)" == btn2 ]]' || fail "focus after the dialog: $(probe focus)"
xdotool key Tab
xdotool type 53
wait_until '[[ "$(probe text edt1)" == 53 ]]' || fail "typing after the dialog: edt1 shows '$(probe text edt1)'"
echo "typing after the error dialog reached edt1"

# Iconified and activated again by the window manager.
xdotool windowminimize "$window"
wait_until '[[ "$(xprop -id "$window" WM_STATE)" == *Iconic* ]]' || fail "the window was not iconified"
xdotool windowactivate "$window"
wait_until 'same_window "$(active_window)" "$window"' || fail "the window did not come back"
wait_until '[[ "$(probe focus)" == "edt1 2 2" ]]' || fail "focus after iconify: $(probe focus)"
xdotool type 4
wait_until '[[ "$(probe text edt1)" == 534 ]]' || fail "typing after iconify: edt1 shows '$(probe text edt1)'"
echo "after the window manager's iconify and activation the focus was back in edt1"
screenshot openbox_restored

xdotool key alt+F4
status=0
# Ended, it stays a zombie until waited for.
wait_until '! ps -o stat= -p "$program_pid" | grep -qv Z' || fail "Alt+F4 did not end the program"
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "exit code $status after Alt+F4"
echo "Alt+F4 ended the program with exit code 0"
