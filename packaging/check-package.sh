#!/usr/bin/env bash
# Makes the Debian package from a finished build's binaries and checks it the way Debian's tools and
# a first start would: its fields and files, lintian, the AppStream and desktop entries, then the
# program unpacked into a temporary root and started under Xvfb with a temporary HOME. It must find
# its library and its chime there, keep its data under HOME/.local/share/norvane and end whole on
# SIGTERM.
# Usage: bash packaging/check-package.sh BUILD_FOLDER
set -euo pipefail

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# Polls a command for up to $1 seconds.
within() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The program's run, inside Xvfb: "$0" run ROOT WORK.
if [ "${1:-}" = run ]; then
    root=$2 work=$3
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
    unset XDG_DATA_HOME XDG_CONFIG_HOME
    mkdir -p "$HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    data=$HOME/.local/share/norvane
    program=$root/usr/bin/norvane
    pid=""
    trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true' EXIT # a failed check leaves nothing running

    # Started once its window shows: start-up is over then.
    start() {
        "$program" 2>>"$work/stderr" &
        pid=$!
        within 30 xdotool search --onlyvisible --pid "$pid" >/dev/null || fail "no window: $(cat "$work/stderr")"
    }
    # Exit status 0 within 20 seconds, and no process of the package left behind.
    end_whole() {
        kill -TERM "$pid"
        within 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "still running 20 s after SIGTERM"
        local status=0
        wait "$pid" || status=$?
        pid=""
        [ "$status" -eq 0 ] || fail "exit status $status after SIGTERM: $(cat "$work/stderr")"
        for exe in /proc/[0-9]*/exe; do
            [[ "$(readlink "$exe" 2>/dev/null)" != "$root"/* ]] || fail "left running: $exe"
        done
    }
    maps_library() {
        grep -q " $root/usr/lib/norvane/libmbrlink.so$" "/proc/$pid/maps"
    }

    # A first start: a new data folder under HOME with the installed chime in it.
    start
    cmp "$root/usr/share/norvane/beep1.wav" "$data/beep1.wav" || fail "the new data folder lacks the chime"
    end_whole
    for file in norvane.ini norvane.dat nvkazu.dat newpriset.dat category2.dat subcat2.dat nvlog.dat; do
        [ -f "$data/$file" ] || fail "$file was not written to $data"
    done
    [ "$(ls -A "$root/usr/bin")" = norvane ] || fail "files written beside the program: $(ls -A "$root/usr/bin")"

    # A second start with an entry falling due while ZMemo notification is on: the completion
    # loads the library from the private folder.
    sed -i 's/^sendDSCP=.*\r$/sendDSCP=True\r/' "$data/norvane.ini"
    printf '0\t%s\t1\t\tpackage check\t\t\t\t0\t10\r\n' "$(date -d '+10 seconds' '+%Y/%m/%d %H:%M:%S')" \
        >"$data/norvane.dat"
    start
    within 40 maps_library || fail "the library was not loaded from usr/lib/norvane: $(cat "$work/stderr")"
    end_whole
    exit 0
fi

build=$(realpath "${1:?the build folder}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" || fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/out/norvane_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "no package in $work/out: $(cat "$work/cpack.log")"

fields=$(dpkg-deb --field "$deb")
field() { sed -n "s/^$1: //p" <<<"$fields"; }
[[ "$(field Depends)" == *libqt6widgets6* ]] || fail "Depends lacks the Qt libraries: $(field Depends)"
for recommended in gstreamer1.0-pulseaudio "fonts-noto-cjk | fonts-ipafont-gothic" qt6-wayland; do
    [[ "$(field Recommends)" == *"$recommended"* ]] || fail "Recommends lacks $recommended: $(field Recommends)"
done
[ "$(field Suggests)" = gnome-shell-extension-appindicator ] || fail "Suggests: $(field Suggests)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ -z "$(field Homepage)" ] || fail "a Homepage field: $(field Homepage)"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for path in usr/bin/norvane usr/lib/norvane/libmbrlink.so usr/lib/norvane/libnorvane_sound.so usr/share/norvane/beep1.wav \
    usr/share/applications/org.norvane.Norvane.desktop usr/share/metainfo/org.norvane.Norvane.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/norvane.svg usr/share/man/man1/norvane.1.gz \
    usr/share/doc/norvane/copyright usr/share/doc/norvane/changelog.Debian.gz; do
    grep -qx "./$path" <<<"$contents" || fail "$path is not in the package"
done
! grep -q "^./usr/bin/libmbrlink" <<<"$contents" || fail "the library lies in usr/bin"

# Every tag that remains is named, with its reason, in the README.
lintian --fail-on error,warning "$deb" || fail "lintian"

root=$work/root
dpkg-deb -x "$deb" "$root"
for binary in "$root/usr/bin/norvane" "$root/usr/lib/norvane/libmbrlink.so"; do
    [[ "$(file -b "$binary")" == *", stripped"* ]] || fail "$binary is not stripped"
done
# The whole tree, so that the entry's launchable must name the desktop entry that is there. A
# software centre loads every address the entry names, so it names none the project does not hold.
appstreamcli validate-tree --no-net --strict "$root"
metainfo=$root/usr/share/metainfo/org.norvane.Norvane.metainfo.xml
! grep -q "https\?://" "$metainfo" || fail "an address in the AppStream entry"
# Line breaks inside a Japanese sentence would show as stray spaces.
! grep -Pzq '<p xml:lang="ja">[^<]*\n' "$metainfo" || fail "a line break in a Japanese paragraph"
desktop_report=$(desktop-file-validate "$root"/usr/share/applications/org.norvane.Norvane.desktop 2>&1) ||
    fail "desktop-file-validate: $desktop_report"
[ -z "$desktop_report" ] || fail "desktop-file-validate: $desktop_report"

xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" run "$root" "$work"
echo "check-package: $(basename "$deb") is clean and runs from its own folders"
