# Sourced by the scripts that wait for a state of what they started (a display, a window, a
# text): the one deadline of such a wait, generous so that a busy machine gives the same answer
# as a quiet one.
WAIT_SECONDS=60

# wait_until COMMAND: runs COMMAND (shell text) every tenth of a second until it succeeds or
# WAIT_SECONDS have passed; the status of its last run.
wait_until() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    until eval "$1"; do
        ((SECONDS < deadline)) || { eval "$1"; return; }
        sleep 0.1
    done
}
