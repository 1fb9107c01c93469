// Program folders prepared with the program's own writers, so that a later save by the program
// must reproduce every data file byte for byte.
#pragma once

#include "ProgramProcess.h"
#include "TestWorld.h"
#include "app/ReferenceData.h"
#include "app/Settings.h"
#include "app/StartupData.h"
#include "data/Categories.h"
#include "data/Log.h"
#include "data/TimeTable.h"
#include "fakes/RuntimeFolder.h"

#include <map>

// A temporary program folder with the program installed, and a runtime folder of its own so
// that the instance mutex of one test is not seen by another.
struct ProgramFolder {
    explicit ProgramFolder(const QString &program = QStringLiteral(NORVANE_PROGRAM)) {
        ProgramProcess::installInto(w.folder.path(), program);
    }
    QString path() const { return w.folder.path(); }
    // The lock that the running program holds on its data folder.
    std::string dataFolderLock() const { return w.path(QStringLiteral(".norvane.lock")).toStdString(); }

    RuntimeFolder runtime;
    TestWorld w;
};

inline const QStringList DataFiles = {QStringLiteral("norvane.dat"),   QStringLiteral("nvkazu.dat"),
                                      QStringLiteral("newpriset.dat"), QStringLiteral("category2.dat"),
                                      QStringLiteral("subcat2.dat"),   QStringLiteral("nvlog.dat")};
inline const QStringList SavedFiles = QStringList{QStringLiteral("norvane.ini")} + DataFiles;

// entries time-table entries and as many log records: completed and pending ones, every kind of
// category, Japanese memos and spare columns. Automatic server-time entries are switched off, so
// the program adds no entry of its own while it runs.
inline void saveSampleTables(TestWorld &w, int entries) {
    AppContext &ctx = w.ctx;
    addBuiltInCategories(ctx);
    AddCat(ctx, 101, QStringLiteral("演習"), 4);
    addBuiltInExpeditions(ctx);
    const LocalDateTime now = SystemClock().now();
    const qint32 categories[] = {1, 2, 3, 101, 0, -1};
    for (int i = 0; i < entries; ++i)
        addTimeTable(ctx, {.dueAt = now.addWallSeconds(60LL * (i - entries / 2)),
                           .category = categories[i % 6],
                           .subCategory = i % 6 == 1 ? QStringLiteral("exp005") : QString(),
                           .memo = QStringLiteral("第%1艦隊 ドック%2").arg(i % 4 + 1).arg(i),
                           .spare1 = QStringLiteral("予備"),
                           .spareNum = i % 7,
                           .durationSec = 5400});
    for (int i = 0; i < entries; ++i)
        AddLog(ctx, now.addWallSeconds(-60LL * i), categories[i % 6],
               QStringLiteral("完了した遠征 %1").arg(i), {}, {}, {}, 0);
    ctx.Counters = {{3, 0, QStringLiteral("出撃")}, {1, 0, QStringLiteral("演習")}, {}, {}, {}, {}};
    ctx.Presets = {{0, 5400, 2, QStringLiteral("exp005"), QStringLiteral("海上護衛任務")},
                   {3, 1200, 3, {}, QStringLiteral("建造 20分")}};
    ctx.settings.AutoSet = false;
    writeSettings(ctx, {0, 0});
    saveDataFiles(ctx, [](const QString &) {});
}

inline std::map<QString, QByteArray> readFiles(const TestWorld &w, const QStringList &names) {
    std::map<QString, QByteArray> contents;
    for (const QString &name : names)
        contents[name] = w.readBytes(name);
    return contents;
}
