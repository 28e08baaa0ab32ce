#!/usr/bin/env bash
# Checks the Debian package as a user meets it: installs it with apt (which brings in what it
# depends on) before anything else, starts the installed /usr/bin/Harnvel in a virtual X server,
# saves a screenshot of its window (build/deb/installed-screenshot.png) and closes it as its
# close box would, validates the installed desktop entry and metainfo, then purges the package
# and lists every file of it that is left. Exits non-zero if any of this fails.
# Usage: scripts/check-deb-install.sh [PACKAGE.deb]   (default: builds it with package-deb.sh)
# Given a package on a bare system, it installs only the package and this check's own tools.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/deb"
if (($#)); then
    deb="$(realpath "$1")"
else
    "$root/scripts/package-deb.sh"
    deb="$(ls "$out"/harnvel_*.deb)"
fi
mkdir -p "$out"
screenshot="$out/installed-screenshot.png"
program=/usr/bin/Harnvel
app_id=org.harnvel.harnvel

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
installed() {
    dpkg-query -W -f='${Status}' harnvel 2>/dev/null | grep -q 'install ok installed'
}
installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" {print $2}' | sort
}

xvfb_pid=""
app_pid=""
number_file="$(mktemp)"
file_list="$(mktemp)"
packages_before="$(mktemp)"
cleanup() {
    local pid
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -f "$number_file" "$file_list" "$packages_before"
    # A check that stopped half-way leaves no package behind either.
    if installed; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq harnvel >/dev/null || true
    fi
}
trap cleanup EXIT

echo "=== apt-get install $deb"
installed_packages >"$packages_before"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
installed || { echo "FAILED: harnvel is not installed" >&2; exit 1; }
dpkg -L harnvel >"$file_list"
new_packages="$(installed_packages | comm -13 "$packages_before" - | grep -vx harnvel || true)"
echo "installed with it: $(echo $new_packages | wc -w) packages: $(echo $new_packages)"
missing="$(ldd "$program" | grep 'not found' || true)"
[[ -z "$missing" ]] || fail "libraries of $program not found: $missing"

echo "=== this check's own tools"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    xvfb xdotool imagemagick desktop-file-utils appstream python3 >/dev/null

echo "=== start $program"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$number_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [[ -s "$number_file" ]] && break; sleep 0.05; done
[[ -s "$number_file" ]] || { echo "FAILED: the virtual X server did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$number_file")"
# No session bus comes with the virtual display; without this, libdbus would start one of its
# own that outlives the program.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!
window=""
for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)" && [[ -n "$window" ]] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z "$window" ]]; then
    fail "the installed Harnvel showed no window"
else
    sleep 0.5  # let it paint
    import -display "$DISPLAY" -window "$window" "$screenshot"
    # A window that drew nothing is one flat colour.
    colours="$(convert "$screenshot" -format '%k' info:)"
    echo "window \"$(xdotool getwindowname "$window")\", screenshot $(identify -format '%wx%h' "$screenshot")" \
        "with $colours colours: $screenshot"
    ((colours > 100)) || fail "the window's screenshot is nearly blank ($colours colours)"
    /usr/bin/python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); import harness
harness.send_close_request(sys.argv[2], int(sys.argv[3]))' "$root/tests/e2e" "$DISPLAY" "$window"
    status=0
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "Harnvel did not end when its window was closed"
    else
        wait "$app_pid" || status=$?
        app_pid=""
        echo "closed by its close box, exit code $status"
        ((status == 0)) || fail "Harnvel ended with exit code $status"
    fi
fi

echo "=== validate the installed desktop entry and metainfo"
desktop-file-validate "/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"

echo "=== apt-get purge harnvel"
DEBIAN_FRONTEND=noninteractive apt-get purge -y harnvel
installed && fail "harnvel is still installed"
# Directories that other packages own too stay, as they should; so does the root (dpkg's "/.").
left=0
while IFS= read -r path; do
    [[ -e "$path" && "$path" != /. ]] || continue
    if [[ -d "$path" ]] && dpkg -S "$path" >/dev/null 2>&1; then
        continue
    fi
    echo "left behind: $path"
    left=$((left + 1))
done <"$file_list"
echo "files of the package left after purge: $left (of $(wc -l <"$file_list") paths it installed)"
((left == 0)) || fail "$left paths of the package left behind"

if ((failures)); then
    echo "check-deb-install: $failures failure(s)" >&2
    exit 1
fi
echo "check-deb-install: all passed"
