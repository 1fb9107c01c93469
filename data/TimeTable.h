// The time table: the due rule and the operations that add, remove, purge and sort entries, and
// its file norvane.dat.
#pragma once

#include "data/AppContext.h"

// The first second at which an entry is no longer pending.
LocalDateTime dueMoment(const AppSettings &settings, LocalDateTime dueAt, qint32 category);

// The status rule: with OneMinuteEarly on, docking (1) and expedition (2) entries fall due one
// minute before their time; everything else at its time. Strict: at the due moment it is done.
bool IsEntryPending(const AppSettings &settings, LocalDateTime now, LocalDateTime dueAt, qint32 category);
inline bool IsEntryPending(const AppContext &ctx, LocalDateTime now, LocalDateTime dueAt, qint32 category) {
    return IsEntryPending(ctx.settings, now, dueAt, category);
}

// What a new entry holds; the table gives it its identity and marks it pending. Every field has its
// default, so that callers name only what they fill.
struct NewEntry {
    LocalDateTime dueAt{};
    qint32 category = 0;
    QString subCategory{};
    QString memo{};
    QString spare1{};
    QString spare2{};
    QString spare3{};
    qint32 spareNum = 0;
    qint32 durationSec = 0;
};

// Appends without sorting: the caller sorts.
void addTimeTable(AppContext &ctx, const NewEntry &entry);
void delRec(AppContext &ctx, qsizetype index);
void delFinished(AppContext &ctx);
void sortTask(AppContext &ctx);

bool inputData(AppContext &ctx);
bool outputData(AppContext &ctx);
