#!/usr/bin/env bash
# Runs the tests with the machine kept busy, to see that they give the same answer as on a quiet one:
#   test-under-load.sh                     scripts/test.sh, the whole test command
#   test-under-load.sh CTEST_ARGUMENTS...  ctest with those arguments in each configuration built
#                                          under build/, for example
#                                          --repeat until-fail:20 -R 'shell_dialogs|e2e_'
# Beside them stress-ng keeps four CPU workers and one I/O worker busy. Its --timeout only stops
# it should this script be killed before it can; it is stopped by its process id when the tests
# end, however they end. Exits with the tests' exit code.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
command -v stress-ng >/dev/null || "$root/scripts/install-deps.sh"

stress-ng --cpu 4 --io 1 --timeout 4h --quiet &
stress_pid=$!
stop_stress() {
    kill -INT "$stress_pid" 2>/dev/null || true
    wait "$stress_pid" 2>/dev/null || true
}
trap stop_stress EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
echo "stress-ng --cpu 4 --io 1 running as process $stress_pid"

status=0
if (($# == 0)); then
    "$root/scripts/test.sh" || status=$?
else
    for build in "$root"/build/*/; do
        [[ -f "$build/CTestTestfile.cmake" ]] || continue
        echo "=== $(basename "$build") ==="
        ctest --test-dir "$build" --output-on-failure "$@" || status=$?
    done
fi
exit "$status"
