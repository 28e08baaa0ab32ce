#!/usr/bin/env bash
# Ends what start-session.sh started on PREFIX: its Wine server and its Xvfb.
set -euo pipefail
prefix="$(realpath -m "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wait-until.sh"
# Gone before this ends: the next session in this prefix starts a server of its own.
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
WINEPREFIX="$prefix" timeout "$WAIT_SECONDS" wineserver -w 2>/dev/null || true
if [[ -f "$prefix.display" ]]; then
    read -r _ xvfb_pid <"$prefix.display"
    # Only the Xvfb that was started here, not a process that took its number since.
    if [[ "$(cat "/proc/$xvfb_pid/comm" 2>/dev/null)" == Xvfb ]]; then
        kill "$xvfb_pid"
    fi
    rm -f "$prefix.display"
fi
