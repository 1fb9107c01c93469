/*
 * Formats the times and page numbers that the lists show. The countdown functions expect an entry
 * that is still pending; countdownText checks this first and shows the completed text otherwise.
 */
#include "engine/ListTexts.h"

#include "core/Helpers.h"
#include "engine/TopEditing.h"

#include <QCoreApplication>

namespace {

constexpr qint64 SecondsPerDay = 86400;

// Expects 0 to 86399: 3661 splits into 1 hour, 1 minute and 1 second.
QString clockText(qint64 secondOfDay) {
    return twoDigits(secondOfDay / 3600) + u':' + twoDigits(secondOfDay / 60 % 60) + u':' +
           twoDigits(secondOfDay % 60);
}

} // namespace

QString completionTimeText(LocalDateTime now, LocalDateTime dueAt) {
    // Up to and including exactly one day ahead the time alone is shown, with seconds; beyond that
    // the date joins it and the seconds go.
    if (dueAt <= now.addDays(1))
        return clockText(dueAt.hour() * 3600 + dueAt.minute() * 60 + dueAt.second());
    return QString::number(dueAt.month()) + u'/' + QString::number(dueAt.day()) + u' ' +
           twoDigits(dueAt.hour()) + u':' + twoDigits(dueAt.minute());
}

QString remainingTimeText(LocalDateTime now, LocalDateTime dueAt) {
    const qint64 left = now.secsTo(dueAt);
    if (left < SecondsPerDay)
        return clockText(left);
    // 90061 seconds left are 1 day and 3661 seconds, shown as 1 day, 1 hour and 1 minute; the last
    // second is dropped.
    const qint64 withinDay = left % SecondsPerDay;
    return QString::number(left / SecondsPerDay) + QCoreApplication::translate("ListTexts", "日 ") +
           twoDigits(withinDay / 3600) + u':' + twoDigits(withinDay / 60 % 60);
}

QString remainingTimeOfDayText(LocalDateTime now, LocalDateTime dueAt) {
    // Whole days are left out, so 90061 seconds show the same as 3661.
    return clockText(now.secsTo(dueAt) % SecondsPerDay);
}

QString countdownText(const AppContext &ctx, LocalDateTime now, const TimeTableEntry &entry, Countdown form) {
    if (!IsEntryPending(ctx, now, entry.dueAt, entry.category))
        return completedText();
    return form == Countdown::WithDays ? remainingTimeText(now, entry.dueAt)
                                       : remainingTimeOfDayText(now, entry.dueAt);
}

QString pageText(qint32 page, qsizetype entryCount) {
    // Rounds up, so a full last page does not open another. An empty table still counts as one
    // page, because -1 divided by a larger page size truncates to 0.
    const qsizetype pages = (entryCount - 1) / RowsPerPage + 1;
    return QString::number(qint64(page) + 1) + u'/' + QString::number(pages);
}
