#!/usr/bin/env bash
# The program's one clock, measured on the running program with 10,000 entries:
#  - wake-ups of the GUI thread per second (its voluntary context switches) over 60 s, with a
#    window shown and with both hidden as in the tray, while three entries complete; and how late
#    each completion reached the mascot host after its due second;
#  - the GUI thread's longest gap while three entries complete with ZMemo and a mascot host that
#    accept and never answer, and with a missing, a broken and a playing sound file (the first
#    completion builds the process's first media pipeline; the home folder is new, so GStreamer
#    also builds its plugin registry then, as on a new user's first completion).
# About seven minutes. Usage: xvfb-run -a env QT_QPA_PLATFORM=xcb bash bench/clock.sh [build folder]
# The fake ZMemo needs port 21923 to itself.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" -j2 --target norvane mbrlink norvane_sound clock_probe chime >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 700 "$work/runtime" "$work/home"

# A data folder: 10,000 entries from an hour on, and one entry due at each of the given seconds
# from now. Settings follow as SECTION.key=value.
folder() {
    local dir=$work/$1 start
    shift
    mkdir -p "$dir"
    cp "$build/bin/norvane" "$build/bin/clock_probe" "$build/bin/libmbrlink.so" "$build/bin/libnorvane_sound.so" "$dir/"
    start=$(date +%s)
    {
        awk -v start="$start" 'BEGIN {
            for (i = 0; i < 10000; i++)
                printf "0\t%s\t%d\texp005\t海上護衛任務 第%d艦隊\t\t\t\t0\t5400\r\n",
                    strftime("%Y/%m/%d %H:%M:%S", start + 3600 + 60 * i), 1 + i % 3, 1 + i % 4
        }'
        for due in $DUE; do
            awk -v t=$((start + due)) 'BEGIN { printf "0\t%s\t3\t\t完了 %s\t\t\t\t0\t0\r\n",
                strftime("%Y/%m/%d %H:%M:%S", t), strftime("%H:%M:%S", t) }'
            echo $((start + due)) >>"$dir/due"
        done
    } | iconv -f UTF-8 -t CP932 >"$dir/norvane.dat"
    printf '%s\n' EVENT.autoSet=False "$@" | awk '{
        dot = index($0, "."); section = substr($0, 1, dot - 1); lines[section] = lines[section] substr($0, dot + 1) "\r\n"
    } END { for (section in lines) printf "[%s]\r\n%s", section, lines[section] }' >"$dir/norvane.ini"
    echo "$dir"
}

peer() { # port mode name: starts a peer; its port is then in $work/name.port
    python3 bench/peer.py "$1" "$2" "$work/$3.port" "$work/$3.log" >/dev/null 2>&1 &
    pids+=($!)
    while [ ! -s "$work/$3.port" ]; do sleep 0.1; done
}
hold() { # a named mutex of an outside program, held as long as the benchmark runs
    # A record lock, which the program's open-file-description check sees; flock(1) it would not.
    python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "a")
fcntl.lockf(f, fcntl.LOCK_EX)
time.sleep(100000)' "$XDG_RUNTIME_DIR/$1.lock" >/dev/null 2>&1 &
    pids+=($!)
}

switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$1/status"; }

# Wake-ups over 60 s, from 5 s after the start; then how late each completion reached the host.
wakeups() { # label folder program [env...]
    local label=$1 dir=$2 program=$3 pid before after
    shift 3
    : >"$work/host.log"
    env "$@" "$dir/$program" >/dev/null 2>&1 &
    pid=$!
    sleep 5
    before=$(switches $pid)
    sleep 60
    after=$(switches $pid)
    kill -TERM $pid
    wait $pid || true
    awk -v n=$((after - before)) -v label="$label" 'BEGIN { printf "%-34s %.2f wake-ups/s\n", label, n / 60 }'
    paste "$dir/due" "$work/host.log" | awk 'NF == 2 { late = $2 - $1; if (late > worst) worst = late; n++ }
        END { printf "%-34s %d of 3, latest %.0f ms after its second\n", "  completions reached the host:", n, worst * 1000 }'
}

# A PulseAudio server of the benchmark's own with one null sink; PULSE_SERVER=unix:$work/pulse/native.
sound_server() {
    mkdir -m 700 "$work/pulse"
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/pulse" XDG_RUNTIME_DIR="$work/pulse" \
        XDG_CONFIG_HOME="$work/pulse/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/pulse/no-bus" \
        pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        --realtime=no --high-priority=no --log-level=error -L module-null-sink \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" >/dev/null 2>&1 &
    pids+=($!)
    while [ ! -S "$work/pulse/native" ]; do sleep 0.1; done
}

# The longest gap of the GUI thread over 27 s in which three entries complete.
stalls() { # label folder [env...]
    local out
    out=$(env "${@:3}" NORVANE_PROBE_STALLS=27 timeout 34 "$2/clock_probe" 2>/dev/null | grep 'longest gap' || true)
    printf '%-34s %s\n' "$1" "${out#longest gap of the GUI thread: }"
}

peer 0 answer host
host=$(cat "$work/host.port")
hold sakura
echo "== Wake-ups of the GUI thread ($QT_QPA_PLATFORM platform), sound off (goal <= 1.2/s shown, <= 0.1/s hidden)"
DUE="20 35 50"
wakeups "main window shown:" \
    "$(folder shown BEEP.USEWAV=False COM.sendSSTP=True COM.PORTSSTP="$host")" norvane
wakeups "hidden as in the tray:" \
    "$(folder hidden BEEP.USEWAV=False COM.sendSSTP=True COM.PORTSSTP="$host")" clock_probe NORVANE_PROBE_HIDE=1
# Under X every repaint of the countdowns waits once more: Qt's backing store asks the X server
# for a reply before it paints over the image that the server may still be reading. Without a
# display server only the clock itself wakes the thread.
wakeups "main window shown, no display server:" \
    "$(folder offscreen BEEP.USEWAV=False COM.sendSSTP=True COM.PORTSSTP="$host")" norvane QT_QPA_PLATFORM=offscreen

echo "== Longest gap of the GUI thread while three entries complete (goal <= 16 ms; the probe's own timer is 1 ms)"
peer 0 silent mascot
silent=$(cat "$work/mascot.port")
peer 21923 silent zmemo
hold TMemoManWndMutex
DUE="8 14 20"
stalls "ZMemo and mascot never answer:" \
    "$(folder hung BEEP.USEWAV=False COM.sendDSCP=True COM.sendSSTP=True COM.PORTSSTP="$silent")"
stalls "sound file missing:" "$(folder missing BEEP.USEWAV=True)"
broken=$(folder broken BEEP.USEWAV=True)
echo "this is a text, not a sound" >"$broken/beep1.wav"
stalls "sound file broken:" "$broken"
sound_server
playing=$(folder playing BEEP.USEWAV=True)
cp "$build/bin/beep1.wav" "$playing/"
stalls "sound file plays (null sink):" "$playing" PULSE_SERVER="unix:$work/pulse/native"
