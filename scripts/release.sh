#!/usr/bin/env bash
# Builds every release file of the committed sources (HEAD; changes not committed are left out)
# into build/release/:
#   harnvel-VERSION.tar.gz                  the source, as git archive of the commit
#   Harnvel-VERSION-windows-x86_64.zip      Harnvel.exe (Release, no debug information), LICENSE
#                                           and the licences of the runtime it carries
#   harnvel_VERSION-REVISION_ARCH.deb       the Debian package and its debug symbols package
#   harnvel-VERSION-web.zip                 the page and everything it loads, as build-web.sh makes it
#   SHA256SUMS                              for sha256sum -c
# Two runs on the same commit give the same bytes (scripts/check-reproducible.sh compares them):
# every date is the commit's, and the build's folder, user, clock, umask, time zone and locale
# reach no file.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

umask 022
export TZ=UTC LC_ALL=C.UTF-8
unset LANGUAGE
export SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct HEAD)"
commit="$(git -C "$root" rev-parse HEAD)"
version="$(git -C "$root" show HEAD:CMakeLists.txt |
    sed -n 's/^project(Harnvel VERSION \([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p')"
[[ -n "$version" ]] || { echo "no project(VERSION) in CMakeLists.txt" >&2; exit 1; }

out="$root/build/release"
work="$root/build/release-work"
rm -rf "$out" "$work"
mkdir -p "$out" "$work"
echo "=== Harnvel $version from $commit ==="

# The source. git archive dates every member with the commit's time, and with the settings
# below neither the user's git configuration nor the process's umask changes a member;
# gzip -n leaves out the name and time of the file it compresses.
git -C "$root" -c tar.umask=0002 -c core.autocrlf=false -c core.eol=lf \
    archive --format=tar --prefix="harnvel-$version/" "$commit" | gzip -n -9 >"$out/harnvel-$version.tar.gz"
tar -C "$work" -xzf "$out/harnvel-$version.tar.gz"
src="$work/harnvel-$version"

# The Windows program: no debug information (-s also drops what the static runtime brings), no
# build folder in its strings, and no link time in its header.
cmake -S "$src" -B "$work/windows" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=." \
    -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-s -Wl,--no-insert-timestamp"
cmake --build "$work/windows" -j2 --target Harnvel
# What goes into the zip: the program, its licence, and the licences of the GCC runtime
# (libstdc++, libgcc) and of the mingw-w64 runtime (its C runtime and winpthreads), which are
# linked into it, as Debian ships them.
zip_dir="$work/windows-zip"
mkdir -p "$zip_dir/licenses"
cp "$work/windows/Harnvel.exe" "$src/LICENSE" "$zip_dir/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$zip_dir/licenses/gcc-runtime.txt"
cp /usr/share/common-licenses/GPL-3 "$zip_dir/licenses/GPL-3.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$zip_dir/licenses/mingw-w64.txt"
/usr/bin/python3 "$src/scripts/make-zip.py" "$out/Harnvel-$version-windows-x86_64.zip" "$zip_dir"

# The page: the folder scripts/build-web.sh makes, for any static web server.
CXXFLAGS="-ffile-prefix-map=$work=." cmake -S "$src" -B "$work/wasm" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$src/cmake/wasm32-emscripten.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DHARNVEL_GUI=OFF -DHARNVEL_BENCH=OFF -DHARNVEL_WEB_DIR="$work/web"
cmake --build "$work/wasm" -j2 --target web
/usr/bin/python3 "$src/scripts/make-zip.py" "$out/harnvel-$version-web.zip" "$work/web"

# The Debian package and its debug symbols package. dpkg-buildpackage takes its dates from
# SOURCE_DATE_EPOCH and maps the build folder out of the compiled files.
"$src/scripts/package-deb.sh"
cp "$src"/build/deb/*.deb "$out/"

(cd "$out" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | sort | xargs sha256sum -- >SHA256SUMS)
echo "Release files in $out:"
cat "$out/SHA256SUMS"
