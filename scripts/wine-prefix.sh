#!/usr/bin/env bash
# Makes a Wine prefix for running and testing the Windows program:
#   wine-prefix.sh PREFIX [--unmanaged] [--classic] [--dpi N]
# Tahoma and Tahoma Bold (fonts-wine) with NanumGothic linked behind them for Hangul, and Marlett
# (fonts-wine), whose symbols Wine draws the caption buttons and the system menu with. Windows
# are managed by the display's window manager, or with --unmanaged, for a display without one,
# placed by Wine itself. Optionally the classic look (no visual style) or another pixel density.
# Does nothing when PREFIX was already made with the same options by this same script. The
# parts every prefix shares are made once, in "base" beside PREFIX, and copied.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/quietly.sh"

usage() { echo "usage: $0 PREFIX [--unmanaged] [--classic] [--dpi N]" >&2; exit 2; }
(($# >= 1)) || usage
prefix="$(realpath -m "$1")"
shift
unmanaged=0
classic=0
dpi=96
while (($#)); do
    case "$1" in
        --unmanaged) unmanaged=1 ;;
        --classic) classic=1 ;;
        --dpi) (($# >= 2)) || usage; dpi="$2"; shift ;;
        *) usage ;;
    esac
    shift
done
[[ "$dpi" =~ ^[1-9][0-9]*$ ]] || usage

# A prefix made by another version of this script is made again, so that its changes apply.
script="script=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)"
options="unmanaged=$unmanaged classic=$classic dpi=$dpi $script"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# No display is needed to make a prefix; an inherited one would only slow wineboot down.
unset DISPLAY

# Runs its arguments under one Wine server for PREFIX, ended at the end however they end, so
# that the registry is written to the prefix. Left to itself the server ends whenever its last
# program has gone, between two steps, and on a busy machine the next step's program can then
# fail to start.
under_one_server() {
    export WINEPREFIX="$1"; shift
    quietly "starting the Wine server" wineserver -p
    trap 'wineserver -k 2>/dev/null || true; wineserver -w' EXIT
    "$@"
    wineserver -k
    wineserver -w
    trap - EXIT
}

reg() { quietly "wine reg add $*" wine reg add "$@" /f; }

# What every prefix has: Wine's own files and the faces with their links.
make_base() {
    quietly "making the prefix (wineboot -i)" wineboot -i
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf /usr/share/wine/fonts/marlett.ttf "$fonts/"
    cp /usr/share/fonts/truetype/nanum/NanumGothic.ttf /usr/share/fonts/truetype/nanum/NanumGothicBold.ttf "$fonts/"
    local fontlink='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
    reg "$fontlink" /v Tahoma /t REG_MULTI_SZ /d 'NanumGothic.ttf,NanumGothic'
    reg "$fontlink" /v 'Tahoma Bold' /t REG_MULTI_SZ /d 'NanumGothicBold.ttf,NanumGothic'
}

# What only this prefix has.
make_options() {
    if ((unmanaged)); then
        # Without a window manager, a managed window waits about two seconds for it at each close.
        reg 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N
    fi
    if ((classic)); then
        reg 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive /t REG_SZ /d 0
    fi
    if ((dpi != 96)); then
        reg 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi"
    fi
}

# Makes PREFIX with STEPS unless it was made with the same OPTIONS (the stamp), under a lock:
# tests running at the same time may ask for the same prefix, and one makes it as the others wait.
made() {
    local prefix="$1" options="$2" steps="$3" lock
    exec {lock}>"$prefix.lock"
    flock "$lock"
    if [[ ! -f "$prefix/harnvel-prefix.stamp" || "$(cat "$prefix/harnvel-prefix.stamp")" != "$options" ]]; then
        if [[ -e "$prefix" ]]; then
            # Made with other options, or never finished: start again from nothing.
            WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
            rm -rf "$prefix"
        fi
        "$steps" "$prefix"
        echo "$options" >"$prefix/harnvel-prefix.stamp"
    fi
    exec {lock}>&-
}

# wineboot is the slow step: the prefixes beside each other are copies of one base, made once.
base="$(dirname "$prefix")/base"
new_base() { mkdir "$1"; under_one_server "$1" make_base; }
new_prefix() {
    made "$base" "$script" new_base
    cp -a "$base" "$1"
    rm "$1/harnvel-prefix.stamp"
    under_one_server "$1" make_options
}
mkdir -p "$(dirname "$prefix")"
made "$prefix" "$options" new_prefix
