#!/usr/bin/env bash
# Start-up of Norvane with a 10,000-entry norvane.dat and a 100,000-record nvlog.dat against a
# bare Qt window started the same way (wall time to the first exposed window and peak memory, the
# medians of alternating pairs), and the running program's idle processor use.
# Usage: bash bench/startup.sh [build folder, default build]; NORVANE_STARTUP_PAIRS sets the pairs.
# Under X: xvfb-run -a env QT_QPA_PLATFORM=xcb bash bench/startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" -j2 --target norvane mbrlink startup_probe bare_window_probe >/dev/null

work=$(mktemp -d)
trap 'kill "${idle_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# Offscreen unless the caller chose a platform, e.g. QT_QPA_PLATFORM=xcb under xvfb-run.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime" "$work/norvane" "$work/bare"
cp "$build/bin/startup_probe" "$build/bin/norvane" "$build/bin/libmbrlink.so" "$work/norvane/"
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
run_once() { # name, probe: appends "name microseconds KiB"
    local begin end
    begin=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/rss" "$2" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$1 $(((end - begin) / 1000)) $(tail -1 "$work/rss")" >>"$work/runs"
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
n_us=$(column_of norvane 2 | median)
b_us=$(column_of bare 2 | median)
n_rss=$(column_of norvane 3 | median)
b_rss=$(column_of bare 3 | median)
# The ratio of each pair: norvane's run over the bare window's run beside it.
pair_ratio=$(paste - - <"$work/runs" | awk '{ n = ($1 == "norvane") ? $2 : $5; b = ($1 == "bare") ? $2 : $5; print n / b }' | median)
awk -v n="$n_us" -v b="$b_us" -v p="$pair_ratio" -v n_rss="$n_rss" -v b_rss="$b_rss" 'BEGIN {
    printf "start-up time:  norvane %.1f ms, bare window %.1f ms (medians), median of the pair ratios %.2f (target <= 1.20)\n", n / 1000, b / 1000, p
    printf "peak memory:    norvane %d KiB, bare window %d KiB (medians), ratio %.2f (target <= 1.40)\n", n_rss, b_rss, n_rss / b_rss
}'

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
