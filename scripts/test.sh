#!/usr/bin/env bash
# Builds Harnvel in every configuration, warnings stopping the build, and runs every test:
#   main      the whole program and all tests (the window ones on Qt's offscreen platform and Xvfb),
#             at the Release type a user builds
#   sanitize  the numeric core's tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   aarch64   the numeric core's tests cross-compiled for ARM and run under qemu
#   fuzz      each libFuzzer target for a bounded time
#   windows   the Windows program cross-built with mingw-w64, the core's and its own tests under Wine
#   wasm      the browser front end into build/web, the core's and the rules' tests as WebAssembly under Node
#   web page  the built page in headless Chromium
#   deb       the Debian package, built with dpkg-buildpackage and checked by lintian
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
"$root/scripts/install-deps.sh"

jobs="$(nproc)"
configure_and_test() {
    local dir="$1"; shift
    echo "=== $dir ==="
    cmake -S "$root" -B "$root/build/$dir" -G Ninja -DHARNVEL_WERROR=ON "$@"
    cmake --build "$root/build/$dir" -j "$jobs"
    ctest --test-dir "$root/build/$dir" --output-on-failure -j "$jobs"
}

configure_and_test main -DCMAKE_BUILD_TYPE=Release
configure_and_test sanitize -DCMAKE_BUILD_TYPE=Debug -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF -DHARNVEL_SANITIZE=ON
configure_and_test aarch64 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake"
CXX=clang++ configure_and_test fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF \
    -DHARNVEL_FUZZ=ON
configure_and_test windows -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
configure_and_test wasm -DCMAKE_BUILD_TYPE=Release -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake" -DHARNVEL_WEB_DIR="$root/build/web"
echo "=== web page ==="
"$root/tests/web/run.sh"
echo "=== deb ==="
HARNVEL_WERROR=ON "$root/scripts/package-deb.sh"
