// Loading, saving, purging, sorting and logging at 100,000 records. The load and save figures
// are printed beside iconv converting the same file, the yardstick for plain decoding speed.
#include "ManualClock.h"
#include "ScriptedPrompts.h"
#include "data/AppContext.h"
#include "data/Log.h"
#include "data/TimeTable.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int records = 100'000;
const LocalDateTime base = LocalDateTime::fromParts(2014, 7, 2, 9, 0, 0);

// The context is built from the folder, the clock and the prompts, so they must be declared before
// it. The temporary folder goes with the World, and the saved files with it.
struct World {
    QTemporaryDir folder;
    ManualClock clock{base};
    ScriptedPrompts prompts;
    AppContext ctx{folder.path(), folder.path(), clock, prompts};
};

// Entries one minute apart, the first half already due at the clock's time.
void fillTable(AppContext &ctx) {
    ctx.TimeTable.reserve(records);
    // Entry 0 is due 50,000 minutes before base, entry 50,000 exactly at base and entry 99,999 is
    // due 49,999 minutes after it.
    for (int i = 0; i < records; ++i)
        addTimeTable(ctx, {.dueAt = base.addWallSeconds(60LL * (i - records / 2)),
                           .category = 2,
                           .subCategory = QStringLiteral("exp005"),
                           .memo = QStringLiteral("海上護衛任務 第%1艦隊").arg(i % 4 + 1),
                           .durationSec = 5400});
}

void fillLog(AppContext &ctx) {
    for (int i = 0; i < records; ++i)
        AddLog(ctx, base, 1, QStringLiteral("入渠 記録"), {}, {}, {}, 0);
}

void BM_LoadTimeTable(benchmark::State &state) {
    World w;
    fillTable(w.ctx);
    // Written once outside the timed loop, so each iteration reads the same file.
    outputData(w.ctx);
    for (auto _ : state) {
        // Emptying the table of the previous iteration's entries is timed as part of the load.
        w.ctx.TimeTable.clear();
        if (!inputData(w.ctx))
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadTimeTable)->Unit(benchmark::kMillisecond);

void BM_SaveTimeTable(benchmark::State &state) {
    World w;
    fillTable(w.ctx);
    for (auto _ : state)
        if (!outputData(w.ctx))
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveTimeTable)->Unit(benchmark::kMillisecond);

void BM_IconvSameFile(benchmark::State &state) {
    World w;
    fillTable(w.ctx);
    outputData(w.ctx);
    // The quotes keep a folder path with spaces together in the shell.
    const std::string command = "iconv -f CP932 -t UTF-8 '" +
                                w.ctx.filePath(QStringLiteral("norvane.dat")).toStdString() + "' > /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("iconv failed");
}
// iconv works in a child process, which this process's CPU time leaves out, so wall time is
// measured.
BENCHMARK(BM_IconvSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DelFinishedHalfDone(benchmark::State &state) {
    World w;
    for (auto _ : state) {
        // Both tables are refilled with the timer stopped, so each iteration purges the same
        // entries and starts from the same log.
        state.PauseTiming();
        w.ctx.TimeTable.clear();
        w.ctx.LogTable = {};
        fillTable(w.ctx);
        fillLog(w.ctx);
        state.ResumeTiming();
        delFinished(w.ctx);
    }
}
BENCHMARK(BM_DelFinishedHalfDone)->Unit(benchmark::kMillisecond);

void BM_SortAfterOneAppend(benchmark::State &state) {
    World w;
    fillTable(w.ctx);
    for (auto _ : state) {
        state.PauseTiming();
        addTimeTable(w.ctx, {.dueAt = base, .category = 1, .memo = QStringLiteral("new"), .durationSec = 60});
        state.ResumeTiming();
        sortTask(w.ctx);
        state.PauseTiming();
        // Rows 50,000 and 50,001 are both due at base after the sort. Removing one of them brings
        // the table back to 100,000 sorted entries for the next iteration.
        w.ctx.TimeTable.removeAt(records / 2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortAfterOneAppend)->Unit(benchmark::kMicrosecond);

void BM_AddLogToLargeLog(benchmark::State &state) {
    World w;
    fillLog(w.ctx);
    // Nothing resets the log between iterations: each call works on what the earlier ones left.
    for (auto _ : state)
        AddLog(w.ctx, base, 1, QStringLiteral("x"), {}, {}, {}, 0);
}
BENCHMARK(BM_AddLogToLargeLog);

} // namespace
