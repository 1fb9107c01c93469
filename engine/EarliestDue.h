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
    void forget() { known_ = false; }

  private:
    bool known_ = false;
    // Adding, removing and loading entries count in ctx.timeTableEdits and switching the
    // one-minute rule moves due moments, so both are checked on every tick; in-place edits of a
    // due time or category call forget() or noteTimeTableEdited().
    quint64 tableEdits_ = 0;
    bool oneMinuteEarly_ = false;
    std::optional<LocalDateTime> earliest_;
};
