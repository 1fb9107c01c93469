#!/usr/bin/env bash
# Start-up of Norvane with a 10,000-entry norvane.dat and a 100,000-record nvlog.dat against a
# bare Qt window started the same way (wall time to the first exposed window and peak memory, the
# medians of alternating pairs), and the running program's idle processor use.
# Usage: bash bench/startup.sh [build folder, default build]; NORVANE_STARTUP_PAIRS sets the pairs.
# Under X: xvfb-run -a env QT_QPA_PLATFORM=xcb bash bench/startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" -j2 --target norvane mbrlink norvane_sound startup_probe bare_window_probe >/dev/null

work=$(mktemp -d)
trap 'kill "${idle_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# Offscreen unless the caller chose a platform, e.g. QT_QPA_PLATFORM=xcb under xvfb-run.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime" "$work/norvane" "$work/bare"
cp "$build/bin/startup_probe" "$build/bin/norvane" "$build/bin/libmbrlink.so" "$build/bin/libnorvane_sound.so" "$work/norvane/"
cp "$build/bin/bare_window_probe" "$work/bare/"

# The data files in the program's own format: TAB columns, CR LF, Shift_JIS. The entries fall
# due from an hour from now on, one a minute, so nothing completes while the figures are taken.
start=$(date +%s)
awk -v start="$start" 'BEGIN {
    for (i = 0; i < 10000; i++)
        printf "0\t%s\t%d\texp005\t海上護衛任務 第%d艦隊\t\t\t\t0\t5400\r\n",
            strftime("%Y/%m/%d %H:%M:%S", start + 3600 + 60 * i), 1 + i % 3, 1 + i % 4
}' | iconv -f UTF-8 -t CP932 >"$work/norvane/norvane.dat"
awk -v start="$start" 'BEGIN {
    for (i = 0; i < 100000; i++)
        printf "%d\t%s\t%d\t入渠 記録 %d\t\t\t\t0\r\n", i, strftime("%Y/%m/%d %H:%M:%S", start - 60 * i), 1 + i % 3, i
}' | iconv -f UTF-8 -t CP932 >"$work/norvane/nvlog.dat"

# Alternating pairs, so that whatever else the machine does at a moment weighs on both programs
# alike; each run gives its wall time to the first exposed window and its peak resident memory.
pairs=${NORVANE_STARTUP_PAIRS:-20}
run_once() { # name, probe: appends "name microseconds-to-first-paint microseconds-to-exit KiB"
    local begin end painted
    begin=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/rss" "$2" >"$work/out" 2>/dev/null
    end=$(date +%s%N)
    painted=$(awk '$1 == "painted" { print $2 }' "$work/out")
    echo "$1 $(((painted - begin) / 1000)) $(((end - begin) / 1000)) $(tail -1 "$work/rss")" >>"$work/runs"
}
echo "== Start-up to the first shown window ($QT_QPA_PLATFORM platform, $pairs alternating pairs after 3 warm-ups)"
for _ in 1 2 3; do
    "$work/norvane/startup_probe" >/dev/null 2>&1
    "$work/bare/bare_window_probe" >/dev/null 2>&1
done
: >"$work/runs"
for i in $(seq "$pairs"); do
    if ((i % 2)); then
        run_once norvane "$work/norvane/startup_probe"
        run_once bare "$work/bare/bare_window_probe"
    else # the second of a pair may find the system's caches warmer: each program goes first half the time
        run_once bare "$work/bare/bare_window_probe"
        run_once norvane "$work/norvane/startup_probe"
    fi
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() { awk -v name="$1" -v col="$2" '$1 == name { print $col }' "$work/runs"; }
pair_ratios() { # of a column: each pair's norvane run over the bare window's run beside it
    paste -d ' ' - - <"$work/runs" | awk -v col="$1" '{ n = ($1 == "norvane") ? $col : $(col + 4); b = ($1 == "bare") ? $col : $(col + 4); print n / b }'
}
report() { # label, column, unit divisor, unit, target
    awk -v label="$1" -v n="$(column_of norvane "$2" | median)" -v b="$(column_of bare "$2" | median)" \
        -v r="$(pair_ratios "$2" | median)" -v div="$3" -v unit="$4" -v target="${5:-}" 'BEGIN {
        printf "%-16s norvane %.1f %s, bare window %.1f %s, median of the pair ratios %.2f%s\n",
            label ":", n / div, unit, b / div, unit, r, target == "" ? "" : " (target <= " target ")"
    }'
}
report "first paint" 2 1000 ms 1.20
report "whole run" 3 1000 ms
report "peak memory" 4 1024 MiB 1.40

echo "== Idle processor use of the running program with 10,000 entries"
"$work/norvane/norvane" >/dev/null 2>&1 &
idle_pid=$!
sleep 3 # start-up done, the first ticks handled
# On-CPU time from the scheduler, in nanoseconds: the tick counts of /proc/PID/stat charge a
# process that wakes with the timer interrupt whole ticks it did not use.
cpu_ns() { awk '{ print $1 }' "/proc/$idle_pid/schedstat"; }
before=$(cpu_ns)
seconds=20
sleep $seconds
after=$(cpu_ns)
kill -TERM "$idle_pid"
wait "$idle_pid" || true
awk -v ns=$((after - before)) -v s=$seconds \
    'BEGIN { printf "idle:           %.2f %% of one core over %d s (target < 0.5 %%)\n", 100 * ns / 1e9 / s, s }'
