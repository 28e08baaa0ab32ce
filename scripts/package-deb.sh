#!/usr/bin/env bash
# Builds the Debian package of Harnvel (harnvel_VERSION_ARCH.deb and its debug symbols package)
# with dpkg-buildpackage and checks it with lintian, failing on any error or warning.
# Everything lands in build/deb: the packages, .buildinfo and .changes, the lintian report
# (lintian.txt) and the source copy they were built from (src/).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/deb"
"$root/scripts/install-deps.sh"

# dpkg-buildpackage writes its results next to the source tree, so it builds a copy: in a git
# checkout the files git knows of and the new ones it does not ignore, in an exported tree
# (which may lie inside another checkout's build/) everything; build/ stays out either way.
source_files() {
    if [[ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" == "$root" ]]; then
        git -C "$root" ls-files -z --cached --others --exclude-standard --deduplicate |
            while IFS= read -r -d '' file; do
                if [[ -e "$root/$file" ]]; then printf '%s\0' "$file"; fi  # deleted but not yet committed
            done
    else
        (cd "$root" && find . -path ./build -prune -o -type f -print0)
    fi
}
rm -rf "$out"
mkdir -p "$out/src"
source_files | tar -C "$root" --null -T - -cf - | tar -C "$out/src" -xf -

cd "$out/src"
dpkg-buildpackage -us -uc -b -J"$(nproc)"

changes="$out/$(dpkg-parsechangelog -S Source)_$(dpkg-parsechangelog -S Version)_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
# The .changes file names both packages and the .buildinfo, so lintian checks them all.
# (Overridden tags stay hidden: shown, lintian would count them as failures.)
lintian --fail-on error,warning --display-info "$changes" | tee "$out/lintian.txt"
echo "Packages in $out:"
ls -1 "$out"/*.deb
