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

bool addTimeTable(AppContext &ctx, LocalDateTime dueAt, qint32 category, const QString &subCategory,
                  const QString &memo, const QString &spare1, const QString &spare2, const QString &spare3,
                  qint32 spareNum, qint32 durationSec);
void delRec(AppContext &ctx, qsizetype index);
void delFinished(AppContext &ctx);
void sortTask(AppContext &ctx);

bool inputData(AppContext &ctx);
bool outputData(AppContext &ctx);
