// How the windows write an entry's times and their position in the table.
#pragma once

#include "data/TimeTable.h"

#include <QCoreApplication>
#include <QString>

inline QString completedText() {
    return QCoreApplication::translate("ListTexts", "完了");
}

// "hh:mm:ss" when the entry is due within a day, else "M/D hh:mm".
QString completionTimeText(LocalDateTime now, LocalDateTime dueAt);
// The main list's countdown: "hh:mm:ss" under a day, else "<days>日 hh:mm".
QString remainingTimeText(LocalDateTime now, LocalDateTime dueAt);
// The compact window's countdown: always "hh:mm:ss", the whole days left out.
QString remainingTimeOfDayText(LocalDateTime now, LocalDateTime dueAt);
// The forms of the countdown: the main list's and the compact window's.
enum class Countdown { WithDays, TimeOfDay };
// An entry's countdown cell: its remaining time in the form given while it is pending, else "完了".
QString countdownText(const AppContext &ctx, LocalDateTime now, const TimeTableEntry &entry, Countdown form);
// "<page + 1>/<pages>"; a page past the end keeps its number ("2/1").
QString pageText(qint32 page, qsizetype entryCount);
