// The clock's wake-up and each window's drawing at 100,000 entries. The idle wake-up (nothing
// due) must stay within 50 µs, also with the automatic server-time entries on; the walk after a
// table change is shown beside it as the price of an edit. And a memo keystroke,
// which redraws the page shown and nothing else.
#include "BenchWindows.h"
#include "QtBenchmarkMain.h"
#include "app/ReferenceData.h"
#include "data/TimeTable.h"

#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int entries = 100'000;
const LocalDateTime start = LocalDateTime::fromParts(2014, 7, 2, 9, 0, 0);

// Half the table completed long ago, half due in the coming days, sorted as the program keeps it.
struct World : BenchWindows {
    World() : BenchWindows(start) {
        addBuiltInCategories(ctx);
        rebuildServerEvents(ctx);
        ctx.TimeTable.reserve(entries);
        for (int i = 0; i < entries; ++i)
            addTimeTable(ctx, {.dueAt = start.addWallSeconds(60LL * (i - entries / 2) + 3600),
                               .category = 1 + i % 3,
                               .memo = QStringLiteral("海上護衛任務 第%1艦隊").arg(i % 4 + 1),
                               .durationSec = 5400});
        for (int i = 0; i < entries / 2; ++i)
            ctx.TimeTable.setPending(i, false);
        // Both windows show pending entries, so every tick formats countdowns.
        top.TopPage = entries / 2 / FrmTop::RowsPerPage;
        top.viewTimeTable(top.TopPage);
        mini.setMiniRecIndex(entries / 2);
        mini.showminiRec(mini.MiniRecIndex());
        // The first tick walks the table once and remembers the earliest due moment; it adds
        // the automatic entries, which the check then finds in place.
        scheduler.tick();
    }
};

World &world() {
    return sharedWorld<World>();
}

// A redraw within the second already drawn (a nested tick, a second signal).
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

// What the clock runs once a second while a window is shown, server-time check included.
void BM_IdleWakeUpWithServerTime(benchmark::State &state) {
    World &w = world();
    const qsizetype entriesBefore = w.ctx.TimeTable.size();
    for (auto _ : state)
        w.scheduler.tick();
    state.counters["added"] = double(w.ctx.TimeTable.size() - entriesBefore);
}
BENCHMARK(BM_IdleWakeUpWithServerTime)->Unit(benchmark::kMicrosecond);

void BM_IdleCompletionWalk(benchmark::State &state) {
    World &w = world();
    const LocalDateTime now = w.clock.now();
    for (auto _ : state)
        w.scheduler.completion().completeDueEntries(now);
}
BENCHMARK(BM_IdleCompletionWalk)->Unit(benchmark::kMicrosecond);

// What a wake-up costs right after an edit or a removal: the completion walk of the whole table
// and, once, the server-time check's walk.
void BM_TickAfterTableEdit(benchmark::State &state) {
    World &w = world();
    for (auto _ : state) {
        w.ctx.TimeTable.setMemo(0, QStringLiteral("edited"));
        w.scheduler.tick();
    }
}
BENCHMARK(BM_TickAfterTableEdit)->Unit(benchmark::kMicrosecond);

// A memo typed into the editor of an entry in a 10,000-entry table: each keystroke stores the
// memo and draws the page shown; with painted:1 the window's paint of it is included.
// Keystrokes alternate between a letter and Backspace so the text stays short.
void BM_MemoKeystroke(benchmark::State &state) {
    BenchWindows w(start);
    addBuiltInCategories(w.ctx);
    w.fillTable(10'000, start.addWallSeconds(60));
    w.top.fillCategoryList();
    w.top.viewTimeTable(0);
    w.top.show();
    w.top.lineClick(3, 3);
    auto *memo = w.top.findChild<QLineEdit *>(QStringLiteral("txtMemo"));
    QCoreApplication::processEvents();
    bool letter = false;
    for (auto _ : state) {
        letter = !letter;
        QTest::keyClick(memo, letter ? Qt::Key_A : Qt::Key_Backspace);
        if (state.range(0) != 0)
            QCoreApplication::processEvents();
    }
    state.counters["memoLength"] = double(w.ctx.TimeTable.at(3).memo.size());
}
BENCHMARK(BM_MemoKeystroke)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
