// How the windows write an entry's times and their position in the table.
#pragma once

#include "core/LocalDateTime.h"

#include <QString>

inline const QString CompletedText = QStringLiteral("完了");

// "hh:mm:ss" when the entry is due within a day, else "M/D hh:mm".
QString completionTimeText(LocalDateTime now, LocalDateTime dueAt);
// The main list's countdown: "hh:mm:ss" under a day, else "<days>日 hh:mm".
QString remainingTimeText(LocalDateTime now, LocalDateTime dueAt);
// The compact window's countdown: always "hh:mm:ss", the whole days left out.
QString remainingTimeOfDayText(LocalDateTime now, LocalDateTime dueAt);
// "<page + 1>/<pages>"; a page past the end keeps its number ("2/1").
QString pageText(qint32 page, qsizetype entryCount);
