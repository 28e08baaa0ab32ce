# Sourced by the scripts that start a virtual X server of their own with
#   Xvfb -displayfd 3 ... 3>NUMBER_FILE &
# Xvfb picks a free display itself and writes its number to NUMBER_FILE once it accepts clients.
source "$(dirname "${BASH_SOURCE[0]}")/wait-until.sh"

# wait_for_xvfb PID NUMBER_FILE: waits for that, then exports DISPLAY.
wait_for_xvfb() {
    local pid="$1" number_file="$2"
    wait_until "[[ -s '$number_file' ]] || ! kill -0 $pid 2>/dev/null"
    [[ -s "$number_file" ]] || { echo "$0: Xvfb gave no display within $WAIT_SECONDS s" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$number_file")"
}
