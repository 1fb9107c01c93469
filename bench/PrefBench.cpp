// Opening the preferences dialog with the 31 expeditions and 100 categories, which must stay well
// under 100 ms: the first opening builds the dialog, every later one refills the kept dialog.
// Each opening ends when the shown dialog has been painted.
#include "BenchWindows.h"
#include "QtBenchmarkMain.h"
#include "app/ReferenceData.h"
#include "data/Categories.h"
#include "ui/preferences/FrmPref.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <utility>

namespace {

constexpr int categories = 100;

struct World : BenchWindows {
    World() : BenchWindows(LocalDateTime::fromParts(2014, 7, 2, 9, 0, 0)) {
        addBuiltInCategories(ctx);
        addBuiltInExpeditions(ctx);
        for (qsizetype code = 101; ctx.Categories.size() < categories; ++code)
            AddCat(ctx, qint32(code), QStringLiteral("任務カテゴリ%1").arg(code),
                   qint32(ctx.Categories.size()));
        // As in the program, the main window has been painted before the dialog first opens.
        top.show();
        QCoreApplication::processEvents();
    }
};

World &world() {
    return sharedWorld<World>();
}

void open(FrmPref &pref) {
    pref.preparePref();
    pref.show();
    QCoreApplication::processEvents();
    pref.hide();
}

// The very first opening of the process also pays for what Qt sets up once for a dialog; it is
// shown beside the mean, as time (coldMs) and as processor time (coldCpuMs).
void BM_FirstOpening(benchmark::State &state) {
    World &w = world();
    static const auto [coldMs, coldCpuMs] = [&w] {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        FrmPref pref(w.ctx, w.effects.sound, w.top, w.mini);
        open(pref);
        return std::pair{double(timer.nsecsElapsed()) / 1e6,
                         1e3 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC};
    }();
    for (auto _ : state) {
        auto pref = std::make_unique<FrmPref>(w.ctx, w.effects.sound, w.top, w.mini);
        open(*pref);
        state.PauseTiming();
        pref.reset();
        state.ResumeTiming();
    }
    state.counters["coldMs"] = coldMs;
    state.counters["coldCpuMs"] = coldCpuMs;
}

void BM_LaterOpening(benchmark::State &state) {
    World &w = world();
    FrmPref pref(w.ctx, w.effects.sound, w.top, w.mini);
    open(pref);
    for (auto _ : state)
        open(pref);
    state.counters["categories"] = double(w.ctx.Categories.size());
    state.counters["expeditions"] = double(w.ctx.SubCategories.size());
}

} // namespace

BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterOpening)->Unit(benchmark::kMillisecond);
