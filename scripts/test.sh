#!/usr/bin/env bash
# Builds Harnvel in every configuration, warnings stopping the build, and runs every test:
#   main      the whole program and all tests (the window ones on Qt's offscreen platform and Xvfb),
#             at the Release type a user builds
#   wasm      the browser front end into build/web, the core's and the rules' tests as WebAssembly under Node
#   web page  the built page in headless Chromium, beside the configurations that follow
#   sanitize  the numeric core's tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   aarch64   the numeric core's tests cross-compiled for ARM and run under qemu
#   fuzz      each libFuzzer target for a bounded time
#   windows   the Windows program cross-built with mingw-w64, the core's and its own tests under Wine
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

# CMake's four build types each have a GCC build here: main Release, sanitize Debug, aarch64
# RelWithDebInfo, windows MinSizeRel (which also compiles fastest of the Windows builds).
configure_and_test main -DCMAKE_BUILD_TYPE=Release
configure_and_test wasm -DCMAKE_BUILD_TYPE=Release -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake" -DHARNVEL_WEB_DIR="$root/build/web"

# The page tests spend much of their time waiting for the browser, so they run beside the other
# configurations, in a process group of their own (stopped with them if this script ends early);
# their report comes at the end.
echo "=== web page (beside what follows; its report comes at the end) ==="
page_log="$root/build/web-page-tests.log"
setsid --wait "$root/tests/web/run.sh" >"$page_log" 2>&1 </dev/null &
page_pid=$!
trap 'kill -- "-$page_pid" 2>/dev/null || true' EXIT

configure_and_test sanitize -DCMAKE_BUILD_TYPE=Debug -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF -DHARNVEL_SANITIZE=ON
configure_and_test aarch64 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake"
CXX=clang++ configure_and_test fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF \
    -DHARNVEL_FUZZ=ON
configure_and_test windows -DCMAKE_BUILD_TYPE=MinSizeRel -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
echo "=== deb ==="
HARNVEL_WERROR=ON "$root/scripts/package-deb.sh"

echo "=== web page ==="
page_status=0
wait "$page_pid" || page_status=$?
trap - EXIT
cat "$page_log"
exit "$page_status"
