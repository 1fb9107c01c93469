// The program's whole state: settings, tables and the seams to the outside world. Every procedure
// receives it, so tests build a fresh world per case.
#pragma once

#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/Prompts.h"
#include "data/EntryTable.h"
#include "data/NotifyState.h"
#include "data/Records.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

struct AppContext {
    AppContext(QString folder, Clock &clockSource, Prompts &promptSource)
        : programFolder(std::move(folder)), clock(clockSource), prompts(promptSource) {}

    // Every file of the program lies in this folder (the executable's, or a test's temporary one).
    QString filePath(const QString &fileName) const { return programFolder + u'/' + fileName; }

    QString programFolder;
    Clock &clock;
    Prompts &prompts;

    AppSettings settings;
    QString CurrentProcName;
    bool SuppressEvents = false;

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

    // Data files that existed but could not be read at start-up; shutdown keeps a copy of each
    // before writing over it.
    QSet<QString> unreadableFiles;
};
