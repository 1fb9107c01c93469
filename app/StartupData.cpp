#include "StartupData.h"

#include "ReferenceData.h"
#include "core/BackgroundThread.h"
#include "data/Categories.h"
#include "data/Counters.h"
#include "data/Log.h"
#include "data/Presets.h"
#include "data/ProcedureScope.h"
#include "data/TimeTable.h"

#include <QCoreApplication>
#include <future>

namespace {

// The tables that loadDataFiles fills, with the files it found to keep.
void takeLoadedTables(AppContext &ctx, AppContext &loaded) {
    ctx.Categories = std::move(loaded.Categories);
    ctx.SubCategories = std::move(loaded.SubCategories);
    ctx.CounterNotes = std::move(loaded.CounterNotes);
    ctx.ServerEvents = std::move(loaded.ServerEvents);
    ctx.TimeTable.replaceWith(loaded.TimeTable);
    ctx.Counters = std::move(loaded.Counters);
    ctx.LogTable = std::move(loaded.LogTable);
    ctx.Presets = std::move(loaded.Presets);
    ctx.LegacyPresets = loaded.LegacyPresets;
    ctx.filesToKeep.insert(loaded.filesToKeep);
}

// The counter window always shows six counters.
constexpr qsizetype counterRows = 6;
// Legacy rows 0 to 4 belong to the five preset buttons; row 5 never had a button.
constexpr std::size_t convertedLegacyRows = 5;

void loadCounters(AppContext &ctx) {
    ctx.Counters.clear();
    const bool loaded = kazuData(ctx);
    if (!loaded)
        ctx.Counters.resize(std::min(ctx.Counters.size(), counterRows));
    // Fewer records than counters would lose the others' counts at shutdown: pad them.
    if (ctx.Counters.size() < counterRows)
        ctx.Counters.resize(counterRows);
}

void loadPresets(AppContext &ctx) {
    ctx.Presets.clear();
    if (newPrisetData(ctx))
        return;
    ctx.LegacyPresets = {};
    prisetData(ctx); // whatever it managed to read is converted
    ctx.Presets.clear();
    for (std::size_t i = 0; i < convertedLegacyRows; ++i) {
        const LegacyPresetRow &row = ctx.LegacyPresets[i];
        if (row.durationSec > 0)
            ctx.Presets.append({qint32(i), row.durationSec, row.category, row.subCategory, row.memo});
    }
}

} // namespace

void loadDataFiles(AppContext &ctx) {
    ctx.Categories.clear();
    if (!inputCat(ctx))
        addBuiltInCategories(ctx);

    ctx.SubCategories.clear();
    if (!inputSubCat(ctx))
        addBuiltInExpeditions(ctx);

    kazNoteData(ctx);
    rebuildServerEvents(ctx);

    ctx.TimeTable.clear();
    if (!inputData(ctx))
        ctx.TimeTable.clear();

    loadCounters(ctx);

    deferLogLoading(ctx);

    loadPresets(ctx);
}

void loadDataFilesWhile(AppContext &ctx, const std::function<void()> &meanwhile) {
    AppContext loaded(ctx.dataFolder, ctx.executableFolder, ctx.clock, ctx.prompts);
    loaded.settings = ctx.settings;
    std::packaged_task<void()> load([&loaded] { loadDataFiles(loaded); });
    std::future<void> done = load.get_future();
    BackgroundThread reader(QStringLiteral("start-up load"));
    reader.post([&load] { load(); });
    try {
        meanwhile();
    } catch (...) {
        done.wait(); // the reader works on this frame's objects
        throw;
    }
    try {
        done.get();
    } catch (...) {
        ctx.CurrentProcName = loaded.CurrentProcName;
        throw;
    }
    // The reading is over: the thread only has to return from it.
    reader.finish(std::chrono::seconds(1));
    takeLoadedTables(ctx, loaded);
}

bool saveDataFiles(AppContext &ctx, const std::function<void(const QString &)> &reportFailure) {
    struct Writer {
        bool (*write)(AppContext &);
        const char16_t *procName;
        const char *failure;
    };
    static constexpr Writer writers[] = {
        {outputData, u"outputData", QT_TRANSLATE_NOOP("StartupData", "予定データを保存できませんでした。")},
        {outputKazu, u"outputKazu", QT_TRANSLATE_NOOP("StartupData", "数取りデータを保存できませんでした。")},
        {outputNewPriset, u"outputNewPriset",
         QT_TRANSLATE_NOOP("StartupData", "プリセットデータを保存できませんでした。")},
        {outputCat, u"outputCat", QT_TRANSLATE_NOOP("StartupData", "カテゴリデータを保存できませんでした。")},
        {outputSubCat, u"outputSubCat",
         QT_TRANSLATE_NOOP("StartupData", "サブカテゴリデータを保存できませんでした。")},
        {outputLog, u"outputLog", QT_TRANSLATE_NOOP("StartupData", "航海日誌(ログ)を保存できませんでした。")},
    };
    bool allWritten = true;
    for (const Writer &w : writers) {
        // The failure is the writer's own: an error while it is reported names the writer.
        const ProcedureScope procedure(ctx, QString::fromUtf16(w.procName));
        if (!w.write(ctx)) {
            reportFailure(QCoreApplication::translate("StartupData", w.failure));
            allWritten = false;
        }
    }
    return allWritten;
}
