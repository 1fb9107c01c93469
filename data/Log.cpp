/*
 * Keeps the log in the context's LogTable and carries it to and from its file as a whole. AddLog,
 * getLogNumMax and outputLog all pass through ensureLogLoaded, so the file is read at most once
 * after deferLogLoading and before its contents matter. New records stay in memory until outputLog
 * writes the table.
 */
#include "Log.h"

#include "DataFile.h"
#include "ProcedureScope.h"

#include <limits>

namespace {

const QString LogFile = QStringLiteral("nvlog.dat");

void appendLog(LogBook &log, LogRecord record) {
    log.highestLogNo = std::max(log.highestLogNo, record.logNo);
    log.records.append(std::move(record));
}

} // namespace

bool AddLog(AppContext &ctx, LocalDateTime dueAt, qint32 category, const QString &memo, const QString &spare1,
            const QString &spare2, const QString &spare3, qint32 spareNum) {
    const ProcedureScope procedure(ctx, QStringLiteral("AddLog"));
    // Asking for the number also loads the file, so the new record lands behind the stored ones.
    // An empty log answers -1, which makes the first number 0.
    const qint32 highest = getLogNumMax(ctx);
    // A log edited up to the largest number keeps numbering there rather than overflowing.
    const qint32 next = highest < std::numeric_limits<qint32>::max() ? highest + 1 : highest;
    appendLog(ctx.LogTable, {next, dueAt, category, memo, spare1, spare2, spare3, spareNum});
    return true;
}

qint32 getLogNumMax(AppContext &ctx) {
    ensureLogLoaded(ctx);
    return ctx.LogTable.highestLogNo;
}

void deferLogLoading(AppContext &ctx) {
    ctx.LogTable = {{}, -1, false};
}

void ensureLogLoaded(AppContext &ctx) {
    if (ctx.LogTable.loaded)
        return;
    ctx.LogTable.loaded = true;
    // A failed read also drops the rows it had already appended. The default LogBook counts as
    // loaded, so the read is not tried again.
    if (!inputLog(ctx))
        ctx.LogTable = {};
}

bool inputLog(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("inputLog"));
    const auto read = [&](const DataColumns &c) {
        const std::optional<qint32> logNo = c.number(1), category = c.number(3), spareNum = c.number(8);
        const std::optional<LocalDateTime> dueAt = c.dateTime(2);
        if (!logNo || !dueAt || !category || !spareNum)
            return false;
        appendLog(ctx.LogTable, {*logNo, *dueAt, *category, c.text(4).toString(), c.text(5).toString(),
                                 c.text(6).toString(), c.text(7).toString(), *spareNum});
        return true;
    };
    return readDataFile(ctx, LogFile, DataColumns::wideLimit, read) != DataFileRead::Failed;
}

bool outputLog(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("outputLog"));
    // Without this, a run that never touched the log would replace the stored records with an
    // empty table.
    ensureLogLoaded(ctx);
    DataLines lines;
    for (const LogRecord &r : ctx.LogTable.records) {
        lines.number(r.logNo).dateTime(r.dueAt).number(r.category).text(r.memo).text(r.spare1).text(r.spare2);
        lines.text(r.spare3).number(r.spareNum);
        lines.endRecord();
    }
    return writeDataFile(ctx, LogFile, lines);
}
