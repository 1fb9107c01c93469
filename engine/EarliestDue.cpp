#include "engine/EarliestDue.h"

LocalDateTime dueMoment(const AppSettings &settings, LocalDateTime dueAt, qint32 category) {
    if (settings.OneMinuteEarly && (category == 1 || category == 2))
        return dueAt.addWallSeconds(-60);
    return dueAt;
}

bool EarliestDue::nothingDueAt(const AppContext &ctx, LocalDateTime now) const {
    if (!known_ || tableSize_ != ctx.TimeTable.size() || oneMinuteEarly_ != ctx.settings.OneMinuteEarly)
        return false;
    return !earliest_ || now < *earliest_;
}

void EarliestDue::remember(const AppContext &ctx, std::optional<LocalDateTime> earliest) {
    known_ = true;
    tableSize_ = ctx.TimeTable.size();
    oneMinuteEarly_ = ctx.settings.OneMinuteEarly;
    earliest_ = earliest;
}
