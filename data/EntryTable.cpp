#include "data/EntryTable.h"

#include <algorithm>

namespace {

bool dueEarlier(const TimeTableEntry &a, const TimeTableEntry &b) {
    return a.dueAt < b.dueAt;
}

} // namespace

void EntryTable::append(TimeTableEntry entry) {
    ++version_;
    entries_.append(std::move(entry));
}

void EntryTable::removeAt(qsizetype index) {
    ++version_;
    entries_.removeAt(index);
}

void EntryTable::clear() {
    ++version_;
    entries_.clear();
}

QList<TimeTableEntry> EntryTable::takeIf(const std::function<bool(const TimeTableEntry &)> &remove) {
    ++version_;
    QList<TimeTableEntry> kept;
    QList<TimeTableEntry> taken;
    kept.reserve(entries_.size());
    for (TimeTableEntry &e : entries_)
        (remove(e) ? taken : kept).append(std::move(e));
    entries_ = std::move(kept);
    return taken;
}

void EntryTable::sortByDue() {
    // The table is almost always sorted but for a few appended entries: sort only the unsorted
    // tail and merge it in, which is linear then and stable like an insertion sort.
    const auto tail = std::is_sorted_until(entries_.cbegin(), entries_.cend(), dueEarlier);
    if (tail == entries_.cend())
        return;
    ++version_;
    const auto first = entries_.begin();
    const auto middle = first + (tail - entries_.cbegin());
    std::stable_sort(middle, entries_.end(), dueEarlier);
    std::inplace_merge(first, middle, entries_.end(), dueEarlier);
}

TimeTableEntry &EntryTable::changing(qsizetype index) {
    ++version_;
    return entries_[index];
}

void EntryTable::setDueAt(qsizetype index, LocalDateTime dueAt) {
    changing(index).dueAt = dueAt;
}

void EntryTable::setCategory(qsizetype index, qint32 category) {
    changing(index).category = category;
}

void EntryTable::setMemo(qsizetype index, const QString &memo) {
    changing(index).memo = memo;
}

void EntryTable::setPending(qsizetype index, bool pending) {
    changing(index).pending = pending;
}
