/*
 * Holds the due rule and the operations on the context's TimeTable, together with its file.
 * Removal by index and purging both hand the entry to the log, so an entry leaves the table here
 * only with a log record. Whether an entry is over is decided through dueMoment, both when purging
 * and when loading.
 */
#include "TimeTable.h"

#include "DataFile.h"
#include "Log.h"
#include "ProcedureScope.h"

namespace {

const QString TimeTableFile = QStringLiteral("norvane.dat");

void logEntry(AppContext &ctx, const TimeTableEntry &e) {
    AddLog(ctx, e.dueAt, e.category, e.memo, e.spare1, e.spare2, e.spare3, e.spareNum);
}

} // namespace

// With OneMinuteEarly on, an entry of category 1 due at 12:00:00 gives 11:59:00, and one of
// category 3 stays at 12:00:00.
LocalDateTime dueMoment(const AppSettings &settings, LocalDateTime dueAt, qint32 category) {
    if (settings.OneMinuteEarly && (category == 1 || category == 2))
        return dueAt.addWallSeconds(-60);
    return dueAt;
}

bool IsEntryPending(const AppSettings &settings, LocalDateTime now, LocalDateTime dueAt, qint32 category) {
    return now < dueMoment(settings, dueAt, category);
}

void addTimeTable(AppContext &ctx, const NewEntry &entry) {
    const ProcedureScope procedure(ctx, QStringLiteral("addTimeTable"));
    // The entry starts with number 0 and flagged pending whatever its due time, so one already
    // past due is still completed by the next walk over the table.
    ctx.TimeTable.append({0, entry.dueAt, entry.category, entry.subCategory, entry.memo, entry.spare1,
                          entry.spare2, entry.spare3, entry.spareNum, entry.durationSec, true});
}

void delRec(AppContext &ctx, qsizetype index) {
    const ProcedureScope procedure(ctx, QStringLiteral("delRec"));
    if (index < 0 || index >= ctx.TimeTable.size())
        return;
    // Logged first, because after the removal this index names the following entry or none. An
    // index outside the table has already returned without a log record.
    logEntry(ctx, ctx.TimeTable.at(index));
    ctx.TimeTable.removeAt(index);
}

void delFinished(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("delFinished"));
    const LocalDateTime now = ctx.clock.now();
    // One reading of the clock judges the whole table, and the pending flag plays no part. The
    // finished entries are taken out first and logged from their own list.
    const QList<TimeTableEntry> finished = ctx.TimeTable.takeIf(
        [&](const TimeTableEntry &e) { return !IsEntryPending(ctx, now, e.dueAt, e.category); });
    for (const TimeTableEntry &e : finished)
        logEntry(ctx, e);
}

void sortTask(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("sortTask"));
    ctx.TimeTable.sortByDue();
}

bool inputData(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("inputData"));
    const LocalDateTime now = ctx.clock.now();
    const auto read = [&](const DataColumns &c) {
        const std::optional<qint32> entryNo = c.number(1), category = c.number(3), spareNum = c.number(9),
                                    duration = c.number(10);
        const std::optional<LocalDateTime> dueAt = c.dateTime(2);
        if (!entryNo || !dueAt || !category || !spareNum || !duration)
            return false;
        // The file has no pending column, so the flag is worked out from the due time. An entry
        // that fell due while the program was not running comes in as done, and its completion
        // actions do not run.
        ctx.TimeTable.append({*entryNo, *dueAt, *category, c.text(4).toString(), c.text(5).toString(),
                              c.text(6).toString(), c.text(7).toString(), c.text(8).toString(), *spareNum,
                              *duration, IsEntryPending(ctx, now, *dueAt, *category)});
        return true;
    };
    return readDataFile(ctx, TimeTableFile, DataColumns::wideLimit, read) != DataFileRead::Failed;
}

bool outputData(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("outputData"));
    DataLines lines;
    for (const TimeTableEntry &e : ctx.TimeTable) {
        // The ten columns must keep the order in which inputData reads them by number, from
        // entryNo as 1 to durationSec as 10.
        lines.number(e.entryNo).dateTime(e.dueAt).number(e.category).text(e.subCategory).text(e.memo);
        lines.text(e.spare1).text(e.spare2).text(e.spare3).number(e.spareNum).number(e.durationSec);
        lines.endRecord();
    }
    return writeDataFile(ctx, TimeTableFile, lines);
}
