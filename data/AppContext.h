// The program's whole state: settings, tables and the seams to the outside world. Every procedure
// receives it, so tests build a fresh world per case.
#pragma once

#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Prompts.h"
#include "data/EntryTable.h"
#include "data/Records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

// What the notifications (engine/notify) keep between calls, in a shape only they know.
struct NotifyState;

struct AppContext {
    AppContext(QString data, QString executable, Clock &clockSource, Prompts &promptSource)
        : dataFolder(std::move(data)), executableFolder(std::move(executable)), clock(clockSource),
          prompts(promptSource) {}

    // Every file the program reads and writes lies in the data folder, chosen once at start-up
    // (beside the executable for a portable copy, else the user's data folder; a test's own).
    QString filePath(const QString &fileName) const { return dataFolder + u'/' + fileName; }

    QString dataFolder;
    // Where the build or the install put the executable and the bridge library.
    QString executableFolder;
    Clock &clock;
    Prompts &prompts;

    AppSettings settings;
    QString CurrentProcName;
    // How many procedures run inside one another now, each under a ProcedureScope.
    int procedureDepth = 0;

    EntryTable TimeTable;
    QList<CategoryRecord> Categories;
    QList<SubCategoryRecord> SubCategories;
    QList<ServerEventRecord> ServerEvents;
    QStringList CounterNotes;
    QList<CounterRecord> Counters;
    QList<PresetRecord> Presets;
    std::array<LegacyPresetRow, 6> LegacyPresets{};
    LogBook LogTable;

    // Made by the notifications at their first use. A shared_ptr, as it can delete a type that
    // this header does not define.
    std::shared_ptr<NotifyState> notify;

    // Data files whose next write would not give back the bytes read at start-up; shutdown keeps
    // a copy of each before writing over it.
    QHash<QString, KeptBecause> filesToKeep;
};
