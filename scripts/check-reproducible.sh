#!/usr/bin/env bash
# Builds the release files of the committed HEAD twice, with scripts/release.sh in two fresh
# clones in different folders, under a different umask, time zone and locale, at two different
# times, and compares every file byte for byte. Names each file that differs, and where (with
# diffoscope when it is installed; its reports are kept next to the clones). Exits 1 if any does.
#   build/reproducible/first and build/reproducible/second-run/of-the-build: the two clones
# (folder names without spaces: compiler flags that carry the build folder cannot hold one)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="$(git -C "$root" rev-parse HEAD)"
base="$root/build/reproducible"
rm -rf "$base"
mkdir -p "$base"

build_in() {
    local dir="$1" mask="$2"; shift 2
    echo "=== release.sh in $dir (umask $mask, $*) ==="
    git clone -q --no-checkout "$root" "$dir"
    git -C "$dir" checkout -q --detach "$commit"
    (cd "$dir" && umask "$mask" && env "$@" ./scripts/release.sh)
}
build_in "$base/first" 022 TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
build_in "$base/second-run/of-the-build" 077 TZ=Pacific/Kiritimati LANG=POSIX LC_ALL=POSIX

first="$base/first/build/release"
second="$base/second-run/of-the-build/build/release"
mapfile -t names < <( (cd "$first" && ls -A; cd "$second" && ls -A) | LC_ALL=C sort -u)
differing=0
for name in "${names[@]}"; do
    if [[ ! -f "$first/$name" || ! -f "$second/$name" ]]; then
        echo "ONLY IN ONE BUILD: $name"
        differing=$((differing + 1))
    elif cmp -s "$first/$name" "$second/$name"; then
        echo "identical: $name"
    else
        echo "DIFFERS: $name"
        cmp "$first/$name" "$second/$name" || true
        if command -v diffoscope >/dev/null; then
            diffoscope --text "$base/$name.diffoscope.txt" "$first/$name" "$second/$name" || true
            echo "  diffoscope's report: $base/$name.diffoscope.txt"
            head -n 40 "$base/$name.diffoscope.txt"
        fi
        differing=$((differing + 1))
    fi
done
if ((differing)); then
    echo "$differing of ${#names[@]} release files differ between the two builds"
    exit 1
fi
echo "All ${#names[@]} release files are identical in both builds"
