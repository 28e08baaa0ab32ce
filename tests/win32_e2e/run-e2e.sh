#!/usr/bin/env bash
# Runs the end-to-end driver in a Wine prefix and an Xvfb of its own:
#   run-e2e.sh [--classic] [--dpi N] [--locale NAME] PREFIX ARTEFACT_DIR DRIVER.exe HARNVEL.exe \
#              FAILING_START.exe [GoogleTest options...]
# The prefix is made (or reused) with the given look and density; --locale starts the driver,
# and so the programs it starts, with LC_ALL=NAME. While the driver runs, this script answers its
# screenshot requests (NAME.wanted in ARTEFACT_DIR) with NAME.bmp of the whole display, and at
# the end keeps them as NAME.png. Everything it starts it stops by its id. Exits with the
# driver's exit code.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/xvfb.sh"
source "$here/../../scripts/quietly.sh"
usage() { echo "usage: $0 [--classic] [--dpi N] [--locale NAME] PREFIX ARTEFACT_DIR DRIVER.exe HARNVEL.exe FAILING_START.exe [GoogleTest options...]" >&2; exit 2; }

# No window manager runs in its Xvfb.
prefix_options=(--unmanaged)
locale=
while (($#)); do
    case "$1" in
        --classic) prefix_options+=(--classic) ;;
        --dpi) (($# >= 2)) || usage; prefix_options+=(--dpi "$2"); shift ;;
        --locale) (($# >= 2)) || usage; locale="$2"; shift ;;
        *) break ;;
    esac
    shift
done
(($# >= 5)) || usage
prefix="$(realpath -m "$1")" artefacts="$(realpath -m "$2")" driver="$3" harnvel="$4" failing="$5"
shift 5

"$here/../../scripts/wine-prefix.sh" "$prefix" "${prefix_options[@]}"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$artefacts"
rm -f "$artefacts"/*.wanted "$artefacts"/*.bmp

scratch="$(mktemp -d)"
xvfb_pid=
answer_pid=
server_started=0
stop_all() {
    [[ -z "$answer_pid" ]] || { kill "$answer_pid" 2>/dev/null || true; wait "$answer_pid" 2>/dev/null || true; }
    # The next run in this prefix starts a server of its own: this one must have gone first.
    ((server_started == 0)) || { wineserver -k 2>/dev/null || true; timeout "$WAIT_SECONDS" wineserver -w 2>/dev/null || true; }
    [[ -z "$xvfb_pid" ]] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap stop_all EXIT

# -noreset keeps Xvfb from resetting each time its last client leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
wait_for_xvfb "$xvfb_pid" "$scratch/display" || exit 1

# One Wine server for all of the driver's programs, stopped at the end.
quietly "starting the Wine server" wineserver -p
server_started=1

answer_screenshots() {
    while sleep 0.05; do
        for wanted in "$artefacts"/*.wanted; do
            [[ -e "$wanted" ]] || continue
            name="${wanted%.wanted}"
            import -window root "bmp3:$name.bmp.part" && mv "$name.bmp.part" "$name.bmp"
            rm -f "$wanted"
        done
    done
}
answer_screenshots &
answer_pid=$!

windows_path() { winepath -w "$1" 2>/dev/null; }
status=0
env ${locale:+LC_ALL="$locale"} wine "$driver" "$@" \
    "$(windows_path "$harnvel")" "$(windows_path "$artefacts")" "$(windows_path "$failing")" || status=$?

for image in "$artefacts"/*.bmp; do
    [[ -e "$image" ]] || continue
    convert "$image" "${image%.bmp}.png" && rm -f "$image"
done
exit "$status"
