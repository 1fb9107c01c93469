// The earliest moment at which an entry still flagged pending can fall due. The tick walks the
// whole table only from that moment on, so an idle tick costs a few comparisons however long the
// table is.
#pragma once

#include "app/AppContext.h"

#include <optional>

// The first second at which IsEntryPending turns false for the entry: the same rule, stated as a
// moment, so it must change whenever that rule changes.
LocalDateTime dueMoment(const AppSettings &settings, LocalDateTime dueAt, qint32 category);

class EarliestDue {
  public:
    // True only when the remembered moment still holds for this table and it lies after now.
    bool nothingDueAt(const AppContext &ctx, LocalDateTime now) const;
    // After a walk that completed nothing: the earliest due moment of the flagged entries, or
    // none when no entry is flagged.
    void remember(const AppContext &ctx, std::optional<LocalDateTime> earliest);
    void forget() { known_ = false; }

  private:
    bool known_ = false;
    // Appending entries grows the table and switching the one-minute rule moves due moments, so
    // both are checked on every tick; removals and in-place edits call forget().
    qsizetype tableSize_ = 0;
    bool oneMinuteEarly_ = false;
    std::optional<LocalDateTime> earliest_;
};
