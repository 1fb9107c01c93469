// Feeds arbitrary bytes to every data-file reader. The first byte picks the file; whatever loads
// must write and load again to the same table.
#include "ManualClock.h"
#include "ScriptedPrompts.h"
#include "app/StartupData.h"
#include "core/CodePage.h"
#include "data/AppContext.h"
#include "data/Categories.h"
#include "data/Counters.h"
#include "data/Log.h"
#include "data/Presets.h"
#include "data/TimeTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void writeFile(const QString &path, const uint8_t *data, size_t size) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(reinterpret_cast<const char *>(data), qint64(size));
}

// Bytes the code page cannot decode come back as "?" once written: only clean input must survive
// a write and a read unchanged.
bool decodesCleanly(const uint8_t *data, size_t size) {
    // The decoder puts U+FFFD where bytes form no character, so a single one anywhere marks the
    // whole input as not clean.
    return !fromCodePage(QByteArrayView(data, qsizetype(size))).contains(QChar::ReplacementCharacter);
}

// The table's type comes from the member pointer, so one body serves several files. A file the
// reader refuses ends the run without a trap; once a file has loaded, a failed write or a failed
// second read traps, clean or not.
template <typename Table, typename Reader, typename Writer>
void roundTrip(AppContext &ctx, bool clean, Table AppContext::*table, Reader read, Writer write) {
    if (!read(ctx))
        return;
    const Table loaded = ctx.*table;
    if (!write(ctx))
        __builtin_trap();
    // Emptied so that a second read that fills nothing cannot pass on what the first one left
    // behind.
    ctx.*table = Table{};
    if (!read(ctx) || (clean && !(ctx.*table == loaded)))
        __builtin_trap();
}

bool sameLog(const LogBook &a, const LogBook &b) {
    return a.records == b.records && a.highestLogNo == b.highestLogNo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The folder outlives a single input, which is why the files in it are removed below; clock,
    // prompts and context are made anew each time.
    static QTemporaryDir folder;
    if (size == 0)
        return 0;
    ManualClock clock;
    ScriptedPrompts prompts;
    AppContext ctx(folder.path(), folder.path(), clock, prompts);
    const char *names[] = {"norvane.dat",   "category2.dat", "subcat2.dat", "nvkazu.dat",
                           "newpriset.dat", "priset.dat",    "nvlog.dat"};
    // The remainder indexes both the names above and the cases below, so their order must agree: a
    // first byte of 9 gives 2, which is subcat2.dat and inputSubCat.
    const int which = data[0] % 7;
    const QString name = QString::fromLatin1(names[which]);
    // Every file of the last input goes, the copies its writes kept among them.
    for (const QString &n : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(ctx.filePath(n));
    writeFile(ctx.filePath(name), data + 1, size - 1);
    const bool clean = decodesCleanly(data + 1, size - 1);

    switch (which) {
    case 0: {
        if (!inputData(ctx))
            break;
        QList<TimeTableEntry> loaded(ctx.TimeTable.begin(), ctx.TimeTable.end());
        if (!outputData(ctx))
            __builtin_trap();
        ctx.TimeTable.clear();
        // The number of entries must match even for input that is not clean; only the comparison
        // of the fields waits for that.
        if (!inputData(ctx) || ctx.TimeTable.size() != loaded.size())
            __builtin_trap();
        for (qsizetype i = 0; i < loaded.size(); ++i) {
            // Taking over the reloaded flag leaves pending out of the comparison below, so a
            // difference there does not trap.
            loaded[i].pending = ctx.TimeTable.at(i).pending;
            if (clean && !(loaded[i] == ctx.TimeTable.at(i)))
                __builtin_trap();
        }
        break;
    }
    case 1:
        roundTrip(ctx, clean, &AppContext::Categories, inputCat, outputCat);
        break;
    case 2:
        roundTrip(ctx, clean, &AppContext::SubCategories, inputSubCat, outputSubCat);
        break;
    case 3:
        roundTrip(ctx, clean, &AppContext::Counters, kazuData, outputKazu);
        break;
    case 4:
        // Nothing is compared here or in the next case: these inputs look only for a crash.
        newPrisetData(ctx);
        outputNewPriset(ctx);
        break;
    case 5:
        loadDataFiles(ctx);
        break;
    case 6: {
        if (!inputLog(ctx))
            break;
        const LogBook loaded = ctx.LogTable;
        if (!outputLog(ctx))
            __builtin_trap();
        ctx.LogTable = {};
        // The same steps as roundTrip, with sameLog in place of the table's own comparison.
        if (!inputLog(ctx) || (clean && !sameLog(ctx.LogTable, loaded)))
            __builtin_trap();
        break;
    }
    }
    return 0;
}
