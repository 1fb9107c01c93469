// The record types of every table the program keeps.
#pragma once

#include "core/LocalDateTime.h"

#include <QList>
#include <QString>

struct TimeTableEntry {
    qint32 entryNo = 0;
    LocalDateTime dueAt;
    qint32 category = 0;
    QString subCategory;
    QString memo;
    QString spare1;
    QString spare2;
    QString spare3;
    qint32 spareNum = 0;
    qint32 durationSec = 0;
    bool pending = false;

    bool operator==(const TimeTableEntry &) const = default;
};
// Tables of 10,000 entries and logs of 100,000 records grow and shift by moving bytes, not by
// copying every string one at a time.
Q_DECLARE_TYPEINFO(TimeTableEntry, Q_RELOCATABLE_TYPE);

struct CategoryRecord {
    qint32 code = 0;
    QString name;
    qint32 position = 0;

    bool operator==(const CategoryRecord &) const = default;
};

struct SubCategoryRecord {
    qint32 category = 0;
    QString code;
    QString name;
    qint32 durationSec = 0;
    qint32 position = 0;
    QString remarks;

    bool operator==(const SubCategoryRecord &) const = default;
};

struct ServerEventRecord {
    QString timeOfDay;
    QString name;

    bool operator==(const ServerEventRecord &) const = default;
};

struct CounterRecord {
    qint32 count = 0;
    qint32 spareNum = 0;
    QString note;

    bool operator==(const CounterRecord &) const = default;
};

struct PresetRecord {
    qint32 slot = 0;
    qint32 durationSec = 0;
    qint32 category = 0;
    QString subCategory;
    QString memo;

    bool operator==(const PresetRecord &) const = default;
};

// One row of the legacy preset file, kept only for the one-way conversion at start-up.
struct LegacyPresetRow {
    qint32 durationSec = 0;
    qint32 category = 0;
    QString subCategory;
    QString memo;

    bool operator==(const LegacyPresetRow &) const = default;
};

struct LogRecord {
    qint32 logNo = 0;
    LocalDateTime dueAt;
    qint32 category = 0;
    QString memo;
    QString spare1;
    QString spare2;
    QString spare3;
    qint32 spareNum = 0;

    bool operator==(const LogRecord &) const = default;
};
Q_DECLARE_TYPEINFO(LogRecord, Q_RELOCATABLE_TYPE);

// The log only grows and nothing shows it, so it is read from its file only when first needed
// (the first removal, or shutdown), and its highest number is kept instead of scanned.
struct LogBook {
    QList<LogRecord> records;
    qint32 highestLogNo = -1;
    bool loaded = true; // false while the file is still to be read
};
