#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the normal build (the
# unit tests, then the process tests, then each benchmark once as a smoke run), once more, the
# unit tests, under AddressSanitizer and UndefinedBehaviorSanitizer, and the tests whose work
# crosses threads under ThreadSanitizer. The Qt-free Windows sources are cross-built and their DLL
# checked first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/cross-check.sh
export QT_QPA_PLATFORM=offscreen

# A warning in the program's own code fails the build (Qt's and GoogleTest's headers are system
# headers and stay out of it).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVANE_WERROR=ON >/dev/null
cmake --build build -j2
ctest --test-dir build -j2 -L unit --output-on-failure --timeout 300
# The process tests start the real program, many times over: a pass of their own, so that they
# never compete with the unit tests for the processor.
ctest --test-dir build -j2 -L process --output-on-failure --timeout 600
ctest --test-dir build -L bench --output-on-failure --timeout 600
# The Debian package of this build, unpacked and started (packaging/check-package.sh).
ctest --test-dir build --output-on-failure -L package

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNORVANE_SANITIZE=ON -DNORVANE_BENCHMARKS=OFF \
    -DNORVANE_WERROR=ON >/dev/null
cmake --build build-asan -j2
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan -j2 -L unit --output-on-failure --timeout 300

# Only the test programs below the windows are built: the background threads and the clock
# (core), the start-up load (app), the exchanges and the sound thread (engine). Qt and GLib are not
# instrumented: tests/tsan.supp names the hand-overs inside them that this leaves unseen.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVANE_TSAN=ON -DNORVANE_BENCHMARKS=OFF -DNORVANE_WERROR=ON >/dev/null
cmake --build build-tsan -j2 --target norvane_core_tests norvane_app_tests norvane_engine_tests
TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp halt_on_error=1" ctest --test-dir build-tsan -j2 --output-on-failure \
    --timeout 300 -R '^(BackgroundThreadTest|SystemClock|StartupData|ExchangeWorkerTest|ThreadedSoundPlayer(Burst|End))\.'
