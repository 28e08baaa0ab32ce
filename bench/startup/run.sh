#!/usr/bin/env bash
# Start-up benchmark: Harnvel against a minimal Qt Widgets program that shows one label,
# each started, closed at its first shown window and waited for, in one virtual X server.
# Wall time by hyperfine (targets: Harnvel's median within 1.2 times the minimal one's),
# peak memory by /usr/bin/time -v (within 1.3 times).
# The machine's speed drifts over a run, so hyperfine runs in short rounds that alternate which
# program goes first, and the medians are taken over all rounds' runs together.
# Both run in a private D-Bus session, as on a desktop; without one, libdbus would start a
# session bus of its own that outlives the benchmark.
# Usage: [ROUNDS=8] [RUNS=5] bench/startup/run.sh [BUILD_DIR]   (default build/main, built beforehand)
set -euo pipefail
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- "$0" "$@"
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$root/build/main}" && pwd)"
closer="$build/bench/startup/close_at_first_map"
minimal="$build/bench/startup/startup_minimal_label"
harnvel="$build/qt/shell/Harnvel"
results="$build/bench/startup"
rounds="${ROUNDS:-8}"
runs="${RUNS:-5}"  # per program and round

# Xvfb picks a free display number itself and reports it once it accepts clients.
# -noreset: otherwise the server resets after each client leaves and the next start pays for it.
number_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$number_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 200); do [[ -s "$number_file" ]] && break; sleep 0.05; done
[[ -s "$number_file" ]] || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(head -n1 "$number_file")"

export DISPLAY="$display" QT_QPA_PLATFORM=xcb
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

rm -f "$results"/startup-round-*.json
for round in $(seq "$rounds"); do
    if ((round % 2)); then
        order=(-n minimal "$closer $minimal" -n Harnvel "$closer $harnvel")
    else
        order=(-n Harnvel "$closer $harnvel" -n minimal "$closer $minimal")
    fi
    hyperfine --style basic --warmup 2 --runs "$runs" --export-json "$results/startup-round-$round.json" \
        "${order[@]}" >/dev/null
done

peak_kib() {  # the largest maximum resident set size over a few runs, in KiB
    local peak=0 kib report
    report="$(mktemp)"
    for _ in $(seq 10); do
        /usr/bin/time -v -o "$report" "$closer" "$1" >/dev/null 2>&1
        kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")
        ((kib > peak)) && peak=$kib
    done
    rm -f "$report"
    echo "$peak"
}
minimal_kib=$(peak_kib "$minimal")
harnvel_kib=$(peak_kib "$harnvel")

/usr/bin/python3 - "$minimal_kib" "$harnvel_kib" "$results"/startup-round-*.json <<'PY'
import json, statistics, sys
times = {"minimal": [], "Harnvel": []}
for round_file in sys.argv[3:]:
    for result in json.load(open(round_file))["results"]:
        times[result["command"]] += result["times"]
minimal, harnvel = statistics.median(times["minimal"]), statistics.median(times["Harnvel"])
print(f"{len(times['minimal'])} runs each, in {len(sys.argv) - 3} alternating rounds")
minimal_kib, harnvel_kib = int(sys.argv[1]), int(sys.argv[2])
time_ratio, memory_ratio = harnvel / minimal, harnvel_kib / minimal_kib
print(f"median wall time: minimal {minimal * 1000:.1f} ms, Harnvel {harnvel * 1000:.1f} ms, "
      f"ratio {time_ratio:.3f} (target <= 1.2: {'met' if time_ratio <= 1.2 else 'MISSED'})")
print(f"peak memory:      minimal {minimal_kib / 1024:.1f} MiB, Harnvel {harnvel_kib / 1024:.1f} MiB, "
      f"ratio {memory_ratio:.3f} (target <= 1.3: {'met' if memory_ratio <= 1.3 else 'MISSED'})")
PY
