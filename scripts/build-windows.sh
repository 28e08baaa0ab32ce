#!/usr/bin/env bash
# Cross-compiles the Windows program build/windows/Harnvel.exe (x86-64, linked statically) with
# Debian's mingw-w64, installing what it needs from the package list first.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/windows" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF
cmake --build "$root/build/windows" -j2
echo "Built $root/build/windows/Harnvel.exe"
