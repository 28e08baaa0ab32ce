#!/usr/bin/env bash
# Builds the browser front end into build/web: harnvel.html and everything it loads (script with
# the WebAssembly core, style sheet, fonts, picture, icons, web app manifest, service worker) and
# the licence texts of what it carries. The folder works from any static web server and opened
# straight from the file system. The CMake build tree is build/wasm, where the core's tests are.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake" \
    -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF -DHARNVEL_WEB_DIR="$root/build/web"
cmake --build "$root/build/wasm" -j "$(nproc)" --target web
echo "The page: $root/build/web/harnvel.html"
