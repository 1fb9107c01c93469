// The program's whole state: settings, tables and the seams to the outside world. Every procedure
// receives it, so tests build a fresh world per case.
#pragma once

#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Prompts.h"
#include "data/EntryTable.h"
#include "data/NotifyState.h"
#include "data/Records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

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

    EntryTable TimeTable;
    QList<CategoryRecord> Categories;
    QList<SubCategoryRecord> SubCategories;
    QList<ServerEventRecord> ServerEvents;
    QStringList CounterNotes;
    QList<CounterRecord> Counters;
    QList<PresetRecord> Presets;
    std::array<LegacyPresetRow, 6> LegacyPresets{};
    LogBook LogTable;

    NotifyState notify;

    // Data files whose next write would not give back the bytes read at start-up; shutdown keeps
    // a copy of each before writing over it.
    QHash<QString, KeptBecause> filesToKeep;
};
