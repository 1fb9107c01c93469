// What the benchmarks that need a Qt application share with their main (QtBenchmarkMain.cpp).
#pragma once

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <memory>

// Called by main after the runs, while the QApplication still exists.
void atBenchmarksEnd(std::function<void()> teardown);

// A world that several benchmarks of one program share, built at its first use. Its windows must
// go before the QApplication does, so main ends it, never a static destructor.
template <typename World> World &sharedWorld() {
    static World *world = nullptr;
    if (!world) {
        world = new World;
        atBenchmarksEnd([] {
            delete world;
            world = nullptr;
        });
    }
    return *world;
}

// The test command runs every benchmark once as a smoke run (NORVANE_BENCH_SMOKE set), so that a
// broken one fails the build: a benchmark with a fixed count of iterations then runs just one.
inline benchmark::IterationCount iterationsOrSmoke(benchmark::IterationCount iterations) {
    return std::getenv("NORVANE_BENCH_SMOKE") ? 1 : iterations;
}
