// The tray icon's tip names the entry that falls due next, so that a glance at the tray tells what
// comes without opening a window.
#pragma once

#include "data/AppContext.h"

#include <optional>

// The flagged entry whose due moment comes first (the one-minute rule counts), the first in table
// order among equals; none when no entry is flagged.
std::optional<qsizetype> nextDueEntry(const AppContext &ctx);

// The title, and below it the next due entry's completion time, category and memo.
QString nextDueTip(const AppContext &ctx, const QString &title);

// The tip as the clock wakes: the table is walked again only after it changed, and the tip is
// handed out only when its text changed, so the tray is not touched at every second.
class NextDueTipWatch {
  public:
    explicit NextDueTipWatch(QString title) : title_(std::move(title)) {}

    // The tip, when it differs from the one handed out last.
    std::optional<QString> changedTip(const AppContext &ctx);

  private:
    QString title_;
    bool known_ = false;
    quint64 tableVersion_ = 0;
    bool oneMinuteEarly_ = false;
    std::optional<qsizetype> next_;
    QString tip_;
};
