#!/usr/bin/env bash
# Start-up of Norvane with a 10,000-entry norvane.dat and a 100,000-record nvlog.dat against a
# bare Qt window (wall time and peak memory), and the running program's idle processor use.
# Usage: bash bench/startup.sh [build folder, default build]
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

echo "== Start-up to the first shown window ($QT_QPA_PLATFORM platform)"
hyperfine --warmup 3 --runs 30 --style basic --export-csv "$work/times.csv" \
    -n norvane "$work/norvane/startup_probe" -n bare "$work/bare/bare_window_probe"

median_rss() { # peak resident memory in KiB, the median of 15 runs
    for _ in $(seq 15); do /usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -1; done | sort -n | sed -n 8p
}
norvane_rss=$(median_rss "$work/norvane/startup_probe")
bare_rss=$(median_rss "$work/bare/bare_window_probe")

awk -F, -v n_rss="$norvane_rss" -v b_rss="$bare_rss" '
    $1 == "norvane" { n = $2 } $1 == "bare" { b = $2 }
    END {
        printf "start-up time:  norvane %.1f ms, bare window %.1f ms, ratio %.2f (target <= 1.30)\n", n * 1000, b * 1000, n / b
        printf "peak memory:    norvane %d KiB, bare window %d KiB, ratio %.2f (target <= 1.50)\n", n_rss, b_rss, n_rss / b_rss
    }' "$work/times.csv"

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
