#!/usr/bin/env bash
# Builds Harnvel and starts the calculator.
# With no display (neither DISPLAY nor WAYLAND_DISPLAY set) it starts a virtual X server,
# shows the calculator there, saves a screenshot of its window and keeps both running
# until interrupted (Ctrl+C), then stops the two processes it started.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/main"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)"
program="$build/qt/shell/Harnvel"

# Qt keeps per-user runtime files in XDG_RUNTIME_DIR and warns when it is unset, as it is for
# root or outside a login session; such a session gets a private one for this run.
runtime_dir=""
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    runtime_dir="$(mktemp -d)"  # mode 0700
    export XDG_RUNTIME_DIR="$runtime_dir"
fi

xvfb_pid=""
app_pid=""
number_file=""
stop() {
    local pid
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    app_pid="" xvfb_pid=""
    [[ -z "$number_file" ]] || rm -f "$number_file"
    [[ -z "$runtime_dir" ]] || rm -rf "$runtime_dir"
}
trap 'stop; exit 130' INT TERM
trap stop EXIT

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    "$program"
    exit
fi

number_file="$(mktemp)"
# Xvfb picks a free display number itself and reports it once it accepts clients.
# Both children run in sessions of their own, so Ctrl+C reaches only this script, which
# then closes the calculator before its display goes away.
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$number_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [[ -s "$number_file" ]] && break; sleep 0.05; done
[[ -s "$number_file" ]] || { echo "The virtual X server did not start." >&2; exit 1; }
export DISPLAY=":$(head -n1 "$number_file")"

# No session bus comes with the virtual display; without this, libdbus would start one of
# its own that outlives the calculator.
DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}" QT_QPA_PLATFORM=xcb setsid "$program" &
app_pid=$!
window=""
for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)" && [[ -n "$window" ]] && break
    kill -0 "$app_pid" 2>/dev/null || { echo "Harnvel ended before showing its window." >&2; exit 1; }
    sleep 0.1
done
[[ -n "$window" ]] || { echo "Harnvel showed no window." >&2; exit 1; }
sleep 0.5  # let it paint

screenshot="$build/harnvel-screenshot.png"
import -display "$DISPLAY" -window "$window" "$screenshot"
echo "No display found: Harnvel runs in a virtual X server on display $DISPLAY."
echo "Screenshot of its window: $screenshot"
echo "Press Ctrl+C to stop it."
wait "$app_pid"
