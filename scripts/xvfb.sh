# Sourced by the scripts that start a virtual X server of their own with
#   Xvfb -displayfd 3 ... 3>NUMBER_FILE &
# Xvfb picks a free display itself and writes its number to NUMBER_FILE once it accepts clients.

# wait_for_xvfb PID NUMBER_FILE: waits for that, then exports DISPLAY.
wait_for_xvfb() {
    local pid="$1" number_file="$2"
    for _ in $(seq 200); do
        [[ -s "$number_file" ]] && break
        kill -0 "$pid" 2>/dev/null || { echo "$0: Xvfb did not start" >&2; return 1; }
        sleep 0.05
    done
    [[ -s "$number_file" ]] || { echo "$0: Xvfb gave no display" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$number_file")"
}
