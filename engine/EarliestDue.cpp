/*
 * Remembers the result of an idle walk; a changed table version or one-minute setting makes it
 * void, and the caller walks again.
 */
#include "engine/EarliestDue.h"

bool EarliestDue::nothingDueAt(const AppContext &ctx, LocalDateTime now) const {
    if (!known_ || tableVersion_ != ctx.TimeTable.version() || oneMinuteEarly_ != ctx.settings.OneMinuteEarly)
        return false;
    // No remembered moment means that no entry was flagged, so nothing can fall due until the
    // table changes.
    return !earliest_ || now < *earliest_;
}

void EarliestDue::remember(const AppContext &ctx, std::optional<LocalDateTime> earliest) {
    known_ = true;
    tableVersion_ = ctx.TimeTable.version();
    oneMinuteEarly_ = ctx.settings.OneMinuteEarly;
    earliest_ = earliest;
}
