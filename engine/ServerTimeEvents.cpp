#include "engine/ServerTimeEvents.h"

#include "core/Helpers.h"
#include "data/ProcedureScope.h"
#include "data/TimeTable.h"

#include <algorithm>

namespace {

constexpr qint64 JapanAheadOfUtc = 9 * 3600;
const LocalDateTime WallEpoch = LocalDateTime::fromWallSecondsSinceEpoch(0);

LocalDateTime startOfMinute(LocalDateTime t) {
    return t.addWallSeconds(-t.second());
}

} // namespace

bool isAutomaticIgnoringCase(const TimeTableEntry &entry) {
    return entry.subCategory.size() == AutomaticMarker.size() &&
           entry.subCategory.compare(AutomaticMarker, Qt::CaseInsensitive) == 0;
}

bool isAutomaticExactly(const TimeTableEntry &entry) {
    return entry.subCategory == AutomaticMarker;
}

bool nextServerOccurrence(LocalDateTime now, const QString &timeOfDay, LocalDateTime &next) {
    const qint64 utc = now.toQDateTime().toSecsSinceEpoch();
    const LocalDateTime japanNow = LocalDateTime::fromWallSecondsSinceEpoch(utc + JapanAheadOfUtc);
    LocalDateTime japanNext;
    if (!getDate(japanNow, timeOfDay.mid(0, 2), timeOfDay.mid(2, 2), timeOfDay.mid(4, 2), japanNext))
        return false;
    const qint64 nextUtc = WallEpoch.secsTo(japanNext) - JapanAheadOfUtc;
    next = LocalDateTime::fromQDateTime(QDateTime::fromSecsSinceEpoch(nextUtc));
    return true;
}

bool ServerTimeEvents::CheckServerTime() {
    const ProcedureScope procedure(ctx_, QStringLiteral("CheckServerTime"));
    if (!ctx_.settings.AutoSet)
        return false;
    const LocalDateTime now = ctx_.clock.now();
    if (!occurrencesHold(now))
        computeOccurrences(now);
    if (completeAt_ == ctx_.TimeTable.version())
        return false;
    if (entriesStillWhereFound() || !addMissingEntries()) {
        completeAt_ = ctx_.TimeTable.version();
        return false;
    }
    // The selection is an index into the table: it ends before the sort moves entries.
    editing_.outClick();
    sortTask(ctx_);
    completeAt_ = ctx_.TimeTable.version();
    return true;
}

std::optional<LocalDateTime> ServerTimeEvents::nextChange() const {
    if (!ctx_.settings.AutoSet || !computed_ || occurrences_.isEmpty())
        return std::nullopt;
    return earliest_.addWallSeconds(1);
}

bool ServerTimeEvents::occurrencesHold(LocalDateTime now) const {
    return computed_ && now <= earliest_ && startOfMinute(now) == computedMinute_ &&
           events_ == ctx_.ServerEvents;
}

void ServerTimeEvents::computeOccurrences(LocalDateTime now) {
    QList<Occurrence> occurrences;
    occurrences.reserve(ctx_.ServerEvents.size());
    // A time of day that is none keeps the occurrence of the event before it.
    std::optional<LocalDateTime> next;
    for (const ServerEventRecord &event : std::as_const(ctx_.ServerEvents)) {
        LocalDateTime found;
        if (nextServerOccurrence(now, event.timeOfDay, found))
            next = found;
        if (next)
            occurrences.append({*next, event.name});
    }
    if (occurrences != occurrences_) {
        completeAt_.reset();
        foundAt_.clear();
    }
    occurrences_ = std::move(occurrences);
    events_ = ctx_.ServerEvents;
    earliest_ = occurrences_.isEmpty() ? now : std::ranges::min(occurrences_, {}, &Occurrence::dueAt).dueAt;
    computedMinute_ = startOfMinute(now);
    computed_ = true;
}

// Most changes (a memo typed, an entry completed) leave every automatic entry where the last
// walk found it: then that is enough to know, without walking the table again.
bool ServerTimeEvents::entriesStillWhereFound() const {
    if (foundAt_.size() != occurrences_.size())
        return false;
    for (qsizetype k = 0; k < occurrences_.size(); ++k) {
        const qsizetype index = foundAt_.at(k);
        if (index >= ctx_.TimeTable.size())
            return false;
        const TimeTableEntry &entry = ctx_.TimeTable.at(index);
        if (!isAutomaticIgnoringCase(entry) || entry.dueAt != occurrences_.at(k).dueAt)
            return false;
    }
    return true;
}

// One walk of the table for all events. An entry made by hand at the same moment does not count.
bool ServerTimeEvents::addMissingEntries() {
    const qsizetype events = occurrences_.size();
    QList<qsizetype> foundAt(events, -1);
    for (qsizetype i = 0; i < ctx_.TimeTable.size(); ++i) {
        const TimeTableEntry &entry = ctx_.TimeTable.at(i);
        if (!isAutomaticIgnoringCase(entry))
            continue;
        for (qsizetype k = 0; k < events; ++k)
            if (foundAt.at(k) < 0 && entry.dueAt == occurrences_.at(k).dueAt)
                foundAt[k] = i;
    }
    bool added = false;
    for (qsizetype k = 0; k < events; ++k) {
        if (foundAt.at(k) >= 0)
            continue;
        const Occurrence &o = occurrences_.at(k);
        foundAt[k] = ctx_.TimeTable.size();
        addTimeTable(ctx_, {.dueAt = o.dueAt, .category = 0, .subCategory = AutomaticMarker, .memo = o.name});
        added = true;
        // Events at the same moment share one entry.
        for (qsizetype later = k + 1; later < events; ++later)
            if (occurrences_.at(later).dueAt == o.dueAt)
                foundAt[later] = foundAt.at(k);
    }
    // After additions the sort moves entries: the next change walks again.
    foundAt_ = added ? QList<qsizetype>() : std::move(foundAt);
    return added;
}
