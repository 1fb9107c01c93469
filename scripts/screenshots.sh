#!/usr/bin/env bash
# Takes the README's screenshots of the main window (also at 1.5 times the size and in English), the compact
# window, the two tool windows and each page of the preferences: the real program, started under
# Xvfb in a temporary folder with sample entries and counters. Windows are found by their own names
# (frmTop, frmMini ...), which the program gives them as their X11 window role.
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
write_data nvkazu.dat $'7\t0\t遠征成功10回' $'2\t0\t補給艦3隻/5隻/50隻撃沈' $'18\t0\tボス到達24回(あ号条件1)' \
    $'1\t0\t近代化改修2回/15回' $'0\t0\t' $'0\t0\t'

# The window of the program pid whose role is name, once it shows: "window_named PID NAME".
window_named() {
    local window
    for _ in $(seq 300); do
        for window in $(xdotool search --onlyvisible --pid "$1" '' 2>/dev/null); do
            if [ "$(xprop -id "$window" WM_WINDOW_ROLE 2>/dev/null)" = "WM_WINDOW_ROLE(STRING) = \"$2\"" ]; then
                echo "$window"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "screenshots: the window $2 did not show: $(cat "$work/errors")" >&2
    return 1
}

shoot() { # boot mode, window name, output picture
    printf '[BOOT]\r\nMODE=%s\r\n' "$1" >"$work/program/norvane.ini"
    "$work/program/norvane" >/dev/null 2>>"$work/errors" &
    local pid=$! window
    window=$(window_named "$pid" "$2")
    sleep 2 # a few ticks, so the countdowns run
    import -window "$window" "$3"
    kill -TERM "$pid"
    wait "$pid"
}
# The tool windows and the entry dialog open from the main window's buttons, which takes a pointer
# and a keyboard.
shoot_tools() {
    printf '[BOOT]\r\nMODE=0\r\n' >"$work/program/norvane.ini"
    "$work/program/norvane" >/dev/null 2>>"$work/errors" &
    local pid=$! main repair counter entry
    main=$(window_named "$pid" frmTop)
    xdotool mousemove --window "$main" 452 16 click 1 mousemove 0 0 # the plus: the entry dialog
    entry=$(window_named "$pid" frmTime)
    sleep 0.5
    choose() { # the drop-down list at x, y of the dialog, then lines down
        xdotool mousemove --window "$entry" "$1" "$2" click 1 mousemove 0 0
        sleep 0.3
        xdotool key --delay 100 $(printf 'Down %.0s' $(seq "$3")) Return
        sleep 0.3
    }
    choose 150 162 2 # the category: 遠征
    choose 190 190 5 # the sub-category: an expedition
    xdotool mousemove --window "$entry" 184 134 click 1 mousemove 0 0 # 転写: its duration and name
    sleep 0.3
    import -window "$entry" docs/time-entry.png
    xdotool key Escape
    # Each tool window opens over the main window's left part, clear of the next button.
    xdotool mousemove --window "$main" 536 16 click 1 mousemove 0 0 # the crane: the calculator
    repair=$(window_named "$pid" frmRepair)
    sleep 0.5
    # Level 50, the third class, 10 of 30 hit points, then the button.
    xdotool type --delay 50 50
    xdotool key --delay 50 Tab Down Down Tab
    xdotool type --delay 50 10
    xdotool key Tab
    xdotool type --delay 50 30
    xdotool key --delay 50 Tab space
    sleep 0.5
    import -window "$repair" docs/repair-calculator.png
    xdotool mousemove --window "$main" 508 16 click 1 mousemove 0 0 # the tally counter
    counter=$(window_named "$pid" frmCount)
    sleep 0.5
    import -window "$counter" docs/tally-counter.png
    kill -TERM "$pid"
    wait "$pid"
}
# The preferences open from the main window's wrench; each list click then moves one line down.
shoot_preferences() {
    printf '[BOOT]\r\nMODE=0\r\n' >"$work/program/norvane.ini"
    "$work/program/norvane" >/dev/null 2>>"$work/errors" &
    local pid=$! main pref
    main=$(window_named "$pid" frmTop)
    xdotool mousemove --window "$main" 480 16 click 1 mousemove 0 0 # the wrench
    pref=$(window_named "$pid" frmPref)
    next_line() { # the list at x, y of the dialog
        xdotool mousemove --window "$pref" "$1" "$2" click 1 mousemove 0 0
        sleep 0.3
        xdotool key --delay 100 Down Return
        sleep 0.5
    }
    sleep 0.5
    import -window "$pref" docs/pref-general.png
    next_line 78 19 # the page list: カテゴリ編集
    import -window "$pref" docs/pref-categories.png
    next_line 78 49  # the panel list: サブカテゴリ
    next_line 108 99 # the category list: 遠征
    import -window "$pref" docs/pref-subcategories.png
    next_line 78 19 # ZMemo連携
    import -window "$pref" docs/pref-zmemo.png
    next_line 78 19 # 伺か連携
    import -window "$pref" docs/pref-sstp.png
    xdotool key Escape
    kill -TERM "$pid"
    wait "$pid"
}
shoot 0 frmTop docs/main-window.png
shoot 1 frmMini docs/compact-window.png
QT_SCALE_FACTOR=1.5 shoot 0 frmTop docs/main-window-1.5x.png
LANGUAGE=en shoot 0 frmTop docs/main-window-en.png
echo "docs/main-window.png, docs/compact-window.png, docs/main-window-1.5x.png and docs/main-window-en.png written"
shoot_tools
echo "docs/time-entry.png, docs/repair-calculator.png and docs/tally-counter.png written"
shoot_preferences
echo "docs/pref-*.png written"
