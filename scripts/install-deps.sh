#!/usr/bin/env bash
# Installs the Debian packages of debian-packages.txt that are not installed yet.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mapfile -t wanted < <(grep -v -e '^#' -e '^[[:space:]]*$' "$here/debian-packages.txt")
# A package for another architecture (name:arch, Debian's multiarch) needs that
# architecture enabled before apt can find it.
native="$(dpkg --print-architecture)"
for package in "${wanted[@]}"; do
    if [[ "$package" == *:* ]]; then
        arch="${package##*:}"
        if [[ "$arch" != "$native" ]] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            dpkg --add-architecture "$arch"
        fi
    fi
done
# A name that an installed package provides counts as installed too (Node.js packages from
# outside Debian carry npm and conflict with Debian's npm).
provided="$(dpkg-query -W -f='${Status}|${Provides}\n' | sed -n 's/^install ok installed|//p' | tr ',' '\n' \
    | sed 's/^ *//; s/ *(.*//; s/:any$//')"
missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        && ! grep -qxF "$package" <<<"$provided"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
