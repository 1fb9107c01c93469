// One tick of each window at 100,000 entries. The idle tick (nothing due) must stay within
// 50 µs; the walk after a table change is shown beside it as the price of an edit.
#include "ui/FrmMini.h"

#include "MainWindowWorld.h"
#include "WidgetBenchmarkMain.h"

namespace {

constexpr int entries = 100'000;
const LocalDateTime start = LocalDateTime::fromParts(2014, 7, 2, 9, 0, 0);

// Half the table completed long ago, half due in the coming days, sorted as the program keeps it.
struct World : MainWindowWorld {
    World() : MainWindowWorld(start) {
        fillTable(entries, start.addWallSeconds(3600 - 60LL * entries / 2));
        for (int i = 0; i < entries / 2; ++i)
            ctx.TimeTable.setPending(i, false);
        // Both windows show pending entries, so every tick formats countdowns.
        top.TopPage = entries / 2 / FrmTop::RowsPerPage;
        top.viewTimeTable(top.TopPage);
        mini.MiniRecIndex = entries / 2;
        mini.showminiRec(mini.MiniRecIndex);
        // The first tick walks the table once and remembers the earliest due moment.
        top.viewTimeTableRealTime();
    }

    FrmMini mini{ctx, completion, top};
};

World &world() {
    static World w;
    return w;
}

// Nine ticks in ten: the second shown is still the current one.
void BM_IdleTickMainWindow(benchmark::State &state) {
    World &w = world();
    for (auto _ : state)
        w.top.viewTimeTableRealTime();
    state.counters["completions"] = double(w.effects.log.size());
}
BENCHMARK(BM_IdleTickMainWindow)->Unit(benchmark::kMicrosecond);

// The tenth: a new second, so the ten rows are drawn again.
void BM_IdleTickMainWindowNewSecond(benchmark::State &state) {
    World &w = world();
    const LocalDateTime now = w.clock.now();
    bool later = false;
    for (auto _ : state) {
        later = !later;
        w.clock.set(later ? now.addWallSeconds(1) : now);
        w.top.viewTimeTableRealTime();
    }
    w.clock.set(now);
    state.counters["completions"] = double(w.effects.log.size());
}
BENCHMARK(BM_IdleTickMainWindowNewSecond)->Unit(benchmark::kMicrosecond);

void BM_IdleTickCompactWindow(benchmark::State &state) {
    World &w = world();
    for (auto _ : state)
        w.mini.viewTimeMiniRealTime();
    state.counters["completions"] = double(w.effects.log.size());
}
BENCHMARK(BM_IdleTickCompactWindow)->Unit(benchmark::kMicrosecond);

void BM_IdleCompletionWalk(benchmark::State &state) {
    World &w = world();
    const LocalDateTime now = w.clock.now();
    for (auto _ : state)
        w.completion.completeDueEntries(now);
}
BENCHMARK(BM_IdleCompletionWalk)->Unit(benchmark::kMicrosecond);

// What a tick costs right after an edit or a removal: one walk of the whole table.
void BM_TickAfterTableEdit(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) {
        w.ctx.TimeTable.setMemo(0, QStringLiteral("edited"));
        w.top.viewTimeTableRealTime();
    }
}
BENCHMARK(BM_TickAfterTableEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    return runWidgetBenchmarks(argc, argv);
}
