// The earliest moment at which an entry still flagged pending can fall due. The tick walks the
// whole table only from that moment on, so an idle tick costs a few comparisons however long the
// table is.
#pragma once

#include "data/TimeTable.h"

#include <optional>

class EarliestDue {
  public:
    // True only when the remembered moment still holds for this table and it lies after now.
    bool nothingDueAt(const AppContext &ctx, LocalDateTime now) const;
    // After a walk that completed nothing: the earliest due moment of the flagged entries, or
    // none when no entry is flagged.
    void remember(const AppContext &ctx, std::optional<LocalDateTime> earliest);

  private:
    bool known_ = false;
    // Every change of the table counts in its version and switching the one-minute rule moves due
    // moments, so both are checked on every tick.
    quint64 tableVersion_ = 0;
    bool oneMinuteEarly_ = false;
    std::optional<LocalDateTime> earliest_;
};
