#!/usr/bin/env bash
# Builds Harnvel and starts the calculator.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/main" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build/main" -j "$(nproc)"
echo "Built the numeric core; the window is not part of the build yet."
