// Adding entries at scale. Opening the time entry dialog with the 31 expeditions and 10,000
// entries must fit in one frame (16.7 ms); starting a preset of 50 records into 100,000 entries,
// re-sort and redraw included, must show no pause (well under 100 ms).
#include "BenchWindows.h"

#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

const LocalDateTime start = LocalDateTime::fromParts(2014, 7, 2, 9, 0, 0);

// Entries a minute apart around the present moment, the first half completed.
struct World : BenchWindows {
    explicit World(int entries) : BenchWindows(start) {
        addBuiltInCategories(ctx);
        addBuiltInExpeditions(ctx);
        fillTable(entries, start.addWallSeconds(-60LL * (entries / 2)));
        top.viewTimeTable(0);
    }
};

// The dialog as every later opening finds it: kept from the first.
void BM_PrepareTimeEntryDialog(benchmark::State &state) {
    World w(10'000);
    FrmTime &dialog = w.top.frmTime();
    for (auto _ : state)
        dialog.prepare();
}
BENCHMARK(BM_PrepareTimeEntryDialog)->Unit(benchmark::kMicrosecond);

// The first opening also builds the dialog.
void BM_BuildAndPrepareTimeEntryDialog(benchmark::State &state) {
    World w(10'000);
    for (auto _ : state) {
        FrmTime dialog(w.ctx, &w.top);
        dialog.prepare();
    }
}
BENCHMARK(BM_BuildAndPrepareTimeEntryDialog)->Unit(benchmark::kMicrosecond);

// The add button's whole round without the user: open, close at once from the dialog's own event
// loop, re-sort, draw page 1.
void BM_OpenAndCloseTimeEntryDialog(benchmark::State &state) {
    World w(10'000);
    FrmTime &dialog = w.top.frmTime();
    for (auto _ : state) {
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.clickCancel(); });
        w.top.showFrmTime();
    }
}
BENCHMARK(BM_OpenAndCloseTimeEntryDialog)->Unit(benchmark::kMicrosecond);

// 50 records from a minute to two days, so the new entries fall all over the table.
void BM_StartPresetOfFiftyRecords(benchmark::State &state) {
    World w(100'000);
    for (int i = 0; i < 50; ++i)
        w.ctx.Presets.append({0, 60 + i * 3500, 2, QStringLiteral("exp005"), QStringLiteral("海上護衛任務")});
    const QList<TimeTableEntry> before(w.ctx.TimeTable.begin(), w.ctx.TimeTable.end());
    for (auto _ : state) {
        state.PauseTiming();
        w.ctx.TimeTable.clear();
        for (const TimeTableEntry &entry : before)
            w.ctx.TimeTable.append(entry);
        state.ResumeTiming();
        w.top.setTimeFromPriset(0);
    }
    state.counters["entries"] = double(w.ctx.TimeTable.size());
}
BENCHMARK(BM_StartPresetOfFiftyRecords)->Unit(benchmark::kMillisecond);

} // namespace
