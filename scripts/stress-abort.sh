#!/usr/bin/env bash
# Hunts rare faults of start-up and shutdown: starts the AddressSanitizer build of the program
# RUNS times (default 300) under Xvfb, each in a fresh portable folder with entries that complete
# while it runs, opens the tool windows and the preferences with xdotool at random, and ends it
# after a random life of 0-3 s with SIGTERM, SIGINT or SIGHUP. Every run must end with exit
# status 0, no sanitizer report and every file whole; a failed run's folder and log are kept.
# Not part of the test command: it takes about 5 s a run.
# Usage: bash scripts/stress-abort.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-300}
build=build-asan
if [ -z "${NORVANE_UNDER_XVFB:-}" ]; then
    bash scripts/install-deps.sh
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNORVANE_SANITIZE=ON -DNORVANE_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" -j2 --target norvane mbrlink norvane_sound chime >/dev/null
    exec xvfb-run -a -s "-screen 0 1024x768x24" env NORVANE_UNDER_XVFB=1 bash "$0" "$runs"
fi

export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
failures=$(mktemp -d /tmp/norvane-stress.XXXXXX)
signals=(TERM INT HUP)
saved=(norvane.ini norvane.dat nvkazu.dat newpriset.dat category2.dat subcat2.dat nvlog.dat)
entries=6

due() { date -d "@$(($(date +%s) + $1))" '+%Y/%m/%d %H:%M:%S'; }
write_data() { # folder, file, lines in UTF-8: TAB columns, CR LF, Shift_JIS, as the program writes
    printf '%s\n' "${@:3}" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$1/$2"
}

prepare() { # folder
    mkdir -m 700 "$1/runtime"
    cp "$build/bin/norvane" "$build/bin/libmbrlink.so" "$build/bin/libnorvane_sound.so" "$build/bin/beep1.wav" "$1/"
    local lines=() i
    for i in $(seq 0 $((entries - 1))); do
        lines+=($'0\t'"$(due $((i / 2)))"$'\t2\texp005\t遠征 '"$i"$'\t\t\t\t0\t60')
    done
    write_data "$1" norvane.dat "${lines[@]}"
}

# True once the program's handlers of the termination signals are in place: a signal before
# that ends any program by its default action.
catches_termination() { # pid
    local mask
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (((16#$mask >> 14) & 1))
}

click_around() { # until the deadline (epoch ns): the tool windows and the preferences
    local main
    main=$(xdotool search --onlyvisible --name '^Norvane - ' 2>/dev/null | head -1) || true
    [ -n "$main" ] || return 0
    local spots=("536 16" "508 16" "480 16")
    while [ "$(date +%s%N)" -lt "$1" ]; do
        read -r x y <<<"${spots[RANDOM % 3]}"
        xdotool mousemove --window "$main" "$x" "$y" click 1 2>/dev/null || true
        sleep 0.$((RANDOM % 5))
        [ $((RANDOM % 3)) -eq 0 ] && xdotool key Escape 2>/dev/null || true
    done
}

whole() { # folder: every saved file there, CR LF lines in Shift_JIS, no save left half-done
    local f
    for f in "${saved[@]}"; do
        [ -f "$1/$f" ] || { echo "missing $f"; return 1; }
        iconv -f CP932 -t UTF-8 "$1/$f" >/dev/null || { echo "undecodable $f"; return 1; }
        [ ! -s "$1/$f" ] || [ "$(tail -c 2 "$1/$f" | od -An -c | tr -d ' ')" = '\r\n' ] ||
            { echo "$f does not end with CR LF"; return 1; }
    done
    # The automatic server-time entries come on top of the prepared ones.
    [ "$(grep -c $'\texp005\t' "$1/norvane.dat")" -eq "$entries" ] || { echo "norvane.dat lost entries"; return 1; }
    local strays
    strays=$(find "$1" -maxdepth 1 -type f \( -name '*.unreadable-*' -o -name '*.undecodable-*' -o -name '*.dat.*' -o -name '*.ini.*' \))
    [ -z "$strays" ] || { echo "stray files: $strays"; return 1; }
}

failed=0
for run in $(seq "$runs"); do
    folder=$(mktemp -d /tmp/norvane-run.XXXXXX)
    prepare "$folder"
    signal=${signals[RANDOM % 3]}
    life_ms=$((RANDOM % 3001))
    XDG_RUNTIME_DIR=$folder/runtime "$folder/norvane" 2>"$folder/stderr.log" &
    pid=$!
    for _ in $(seq 200); do catches_termination "$pid" && break; sleep 0.05; done
    deadline=$(($(date +%s%N) + life_ms * 1000000))
    [ $((RANDOM % 2)) -eq 0 ] && sleep 0.5 && click_around "$deadline"
    while [ "$(date +%s%N)" -lt "$deadline" ]; do sleep 0.05; done
    kill -s "$signal" "$pid" 2>/dev/null || true
    status=0
    for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        echo "hung" >>"$folder/stderr.log"
    fi
    wait "$pid" || status=$?
    problem=""
    if [ "$status" -ne 0 ]; then
        problem="exit status $status"
    elif grep -qE 'ERROR: AddressSanitizer|runtime error:|hung' "$folder/stderr.log"; then
        problem="sanitizer report"
    elif ! why=$(whole "$folder"); then
        problem="$why"
    fi
    if [ -n "$problem" ]; then
        failed=$((failed + 1))
        mv "$folder" "$failures/run-$run"
        echo "run $run: SIG$signal after ${life_ms} ms: $problem (kept in $failures/run-$run)"
    else
        rm -rf "$folder"
    fi
done
echo "$runs runs, $failed failed"
[ "$failed" -eq 0 ] && rmdir "$failures"
[ "$failed" -eq 0 ]
