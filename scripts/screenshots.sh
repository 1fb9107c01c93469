#!/usr/bin/env bash
# Takes the README's screenshots of the main window and the compact window: the real program,
# started under Xvfb in a temporary folder with sample entries.
# Usage: bash scripts/screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ -z "${NORVANE_UNDER_XVFB:-}" ]; then
    bash scripts/install-deps.sh
    cmake --build "$build" -j2 --target norvane mbrlink >/dev/null
    exec xvfb-run -a -s "-screen 0 1024x768x24" env NORVANE_UNDER_XVFB=1 bash "$0" "$build"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime" "$work/program"
cp "$build/bin/norvane" "$build/bin/libmbrlink.so" "$work/program/"

# Written the way the program writes its files: TAB columns, CR LF, Shift_JIS.
write_data() { # file, lines in UTF-8
    printf '%s\n' "${@:2}" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$work/program/$1"
}
due() { date -d "@$(($(date +%s) + $1))" '+%Y/%m/%d %H:%M:%S'; }
write_data category2.dat $'1\t入渠\t0' $'2\t遠征\t1' $'3\t建造\t2' $'101\t任務\t3'
write_data norvane.dat \
    $'0\t'"$(due -600)"$'\t1\t\t第2艦隊 高速修復待ち\t\t\t\t0\t3600' \
    $'0\t'"$(due 1510)"$'\t1\t\t第1艦隊 旗艦 入渠\t\t\t\t0\t4200' \
    $'0\t'"$(due 2405)"$'\t101\t\t演習 相手更新を確認\t\t\t\t0\t0' \
    $'0\t'"$(due 4230)"$'\t2\texp005\t海上護衛任務 第2艦隊\t\t\t\t0\t5400' \
    $'0\t'"$(due 8850)"$'\t2\texp021\t北方鼠輸送作戦 第3艦隊\t\t\t\t0\t8400' \
    $'0\t'"$(due 10800)"$'\t3\t\t大型艦建造\t\t\t\t0\t10800' \
    $'0\t'"$(due 16200)"$'\t2\texp009\tタンカー護衛任務 第4艦隊\t\t\t\t0\t14400'

shoot() { # boot mode, output picture
    printf '[BOOT]\r\nMODE=%s\r\n' "$1" >"$work/program/norvane.ini"
    "$work/program/norvane" >/dev/null 2>&1 &
    local pid=$! id=""
    for _ in $(seq 50); do
        # Both windows carry the title; the hidden one is not viewable.
        for candidate in $(xwininfo -root -tree | awk '/"Norvane - / { print $1 }'); do
            xwininfo -id "$candidate" | grep -q IsViewable && id=$candidate
        done
        [ -n "$id" ] && break
        sleep 0.2
    done
    sleep 2 # a few ticks, so the countdowns run
    import -window "$id" "$2"
    kill -TERM "$pid"
    wait "$pid"
}
shoot 0 docs/main-window.png
shoot 1 docs/compact-window.png
echo "docs/main-window.png and docs/compact-window.png written"
