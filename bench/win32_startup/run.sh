#!/usr/bin/env bash
# Start-up benchmark of Harnvel.exe under Wine in Xvfb, against a bare Win32 program that shows a
# window of the same size with one edit field and one push button under the same common-controls
# manifest, both from the same prefix with its Wine server already running.
#   Wall time: startup_rounds.exe starts the two programs in turn, alternating which goes first
#   from round to round, and times CreateProcess to the first visible window of each start (the
#   window is then closed as its close box would); medians over all starts (target: Harnvel
#   within 1.2 times the bare program).
#   Peak memory: /usr/bin/time -v over `wine PROGRAM.exe`, which under Wine runs the program in
#   that Unix process itself (the Wine server and the desktop process, shared by both programs,
#   are not counted); the largest maximum resident set over a few starts, each closed once its
#   window shows (target: within 1.3 times).
#   Size: Harnvel.exe at most 3 MB.
# Usage: [ROUNDS=20] [MEMORY_RUNS=5] bench/win32_startup/run.sh [BUILD_DIR]
#   (default build/windows, built beforehand)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/xvfb.sh"
source "$root/scripts/quietly.sh"
build="$(cd "${1:-$root/build/windows}" && pwd)"
harnvel="$build/Harnvel.exe"
bare="$build/bench/win32_startup/startup_bare_window.exe"
rounds_program="$build/bench/win32_startup/startup_rounds.exe"
closer="$build/bench/win32_startup/startup_close_window.exe"
rounds="${ROUNDS:-20}"
memory_runs="${MEMORY_RUNS:-5}"
results="$build/bench/win32_startup"

export WINEPREFIX="$build/wine/bench" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# No window manager runs in its Xvfb.
"$root/scripts/wine-prefix.sh" "$WINEPREFIX" --unmanaged

scratch="$(mktemp -d)"
xvfb_pid=
server_started=0
stop_all() {
    ((server_started == 0)) || wineserver -k 2>/dev/null || true
    [[ -z "$xvfb_pid" ]] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap stop_all EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
wait_for_xvfb "$xvfb_pid" "$scratch/display" || exit 1
quietly "starting the Wine server" wineserver -p
server_started=1

# Both programs once untimed, so that neither pays for the prefix's first use.
wine "$rounds_program" 1 "bare=$(winepath -w "$bare")" "Harnvel=$(winepath -w "$harnvel")" >/dev/null
wine "$rounds_program" "$rounds" "bare=$(winepath -w "$bare")" "Harnvel=$(winepath -w "$harnvel")" \
    | tr -d '\r' >"$results/startup-rounds.txt"

# The program started straight from the shell, under /usr/bin/time, closed once its window shows.
peak_kib() {  # PROGRAM CAPTION: the largest maximum resident set size over a few runs, in KiB
    local peak=0 kib
    for _ in $(seq "$memory_runs"); do
        /usr/bin/time -v -o "$scratch/time" wine "$1" >/dev/null 2>&1 &
        local timed=$!
        wine "$closer" "$2"
        wait "$timed"
        kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$scratch/time")
        ((kib > peak)) && peak=$kib
    done
    echo "$peak"
}
bare_kib=$(peak_kib "$bare" "Bare window")
harnvel_kib=$(peak_kib "$harnvel" "Harnvel v3 - Pellum : Ostrin")
harnvel_bytes=$(stat -c %s "$harnvel")

/usr/bin/python3 - "$results/startup-rounds.txt" "$bare_kib" "$harnvel_kib" "$harnvel_bytes" <<'PY'
import statistics, sys
times = {"bare": [], "Harnvel": []}
for line in open(sys.argv[1]):
    name, milliseconds, exit_code = line.split()
    times[name].append(float(milliseconds))
bare, harnvel = statistics.median(times["bare"]), statistics.median(times["Harnvel"])
bare_kib, harnvel_kib, size = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
time_ratio, memory_ratio = harnvel / bare, harnvel_kib / bare_kib
print(f"{len(times['bare'])} starts each, alternating")
print(f"start to first shown window, median: bare {bare:.1f} ms, Harnvel {harnvel:.1f} ms, "
      f"ratio {time_ratio:.3f} (target <= 1.2: {'met' if time_ratio <= 1.2 else 'MISSED'})")
print(f"peak memory: bare {bare_kib / 1024:.1f} MiB, Harnvel {harnvel_kib / 1024:.1f} MiB, "
      f"ratio {memory_ratio:.3f} (target <= 1.3: {'met' if memory_ratio <= 1.3 else 'MISSED'})")
print(f"Harnvel.exe: {size} bytes, {size / 1048576:.2f} MiB (target <= 3 MiB: {'met' if size <= 3 * 1048576 else 'MISSED'})")
PY
