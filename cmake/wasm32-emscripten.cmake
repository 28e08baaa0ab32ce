# The web build: WebAssembly with Debian's emscripten package. Its output runs under Node
# (the test programs, the page's build-time generators) and in the browser (the page's core).
# Node on the path may not be Debian's own, so the emscripten tools are told where Debian's
# JavaScript packages are; Node 20 runs emscripten's output only without its own fetch.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The core raises exceptions: without exception handling the first error would end the module.
# What the C++ library lacks comes from one header, forced into every source.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -include ${CMAKE_CURRENT_LIST_DIR}/libcxx-compat.hpp")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")

# -Os: with the items' searches in it, the core at -O2 took the page past 300 KB compressed
# (344 KB; 290 KB at -Os), while the planner's tables and the search stay well within their
# times at -Os (bench/web_planner, bench/web_search).
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG" CACHE STRING "Flags of the Release build type")
