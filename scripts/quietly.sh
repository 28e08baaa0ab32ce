# Sourced by the scripts that run chatty set-up commands (Wine's above all).
# quietly WHAT COMMAND...: runs COMMAND with no input and its output kept in a file, shown only
# when it fails, headed by WHAT, so that a failed set-up step says which one and why. Returns
# COMMAND's status. A file, not a pipe, since a Wine server started by COMMAND keeps its output
# open long after COMMAND ends.
quietly() {
    local what="$1" log status=0
    shift
    log="$(mktemp)"
    "$@" </dev/null >"$log" 2>&1 || status=$?
    if ((status != 0)); then
        echo "$0: $what failed with status $status:" >&2
        cat "$log" >&2
    fi
    rm -f "$log"
    return "$status"
}
