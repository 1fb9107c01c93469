/*
 * Keeps entries and identities in two parallel lists, where entries_[i] belongs to ids_[i].
 * Whatever adds, drops or reorders entries brings both lists up to date before it emits a signal,
 * so a slot sees a matching pair. Identities come from a counter that only rises, even across
 * clear. The setters raise the version without a signal, so a cache has to compare versions to
 * notice them.
 */
#include "data/EntryTable.h"

#include <algorithm>
#include <numeric>

namespace {

bool dueEarlier(const TimeTableEntry &a, const TimeTableEntry &b) {
    return a.dueAt < b.dueAt;
}

} // namespace

void EntryTable::reserve(qsizetype count) {
    entries_.reserve(count);
    ids_.reserve(count);
}

EntryId EntryTable::append(TimeTableEntry entry) {
    ++version_;
    entries_.append(std::move(entry));
    ids_.append(++lastId_);
    emit entriesMoved();
    return lastId_;
}

void EntryTable::removeAt(qsizetype index) {
    ++version_;
    entries_.removeAt(index);
    removed({ids_.takeAt(index)});
}

void EntryTable::clear() {
    ++version_;
    entries_.clear();
    removed(std::exchange(ids_, {}));
}

void EntryTable::replaceWith(const EntryTable &filled) {
    ++version_;
    entries_ = filled.entries_;
    // The old identities are set aside and reported only once the new entries have theirs; those
    // of the filled table are not taken over.
    QList<EntryId> gone = std::exchange(ids_, {});
    ids_.reserve(entries_.size());
    for (qsizetype i = 0; i < entries_.size(); ++i)
        ids_.append(++lastId_);
    removed(std::move(gone));
}

void EntryTable::removed(QList<EntryId> ids) {
    if (!ids.isEmpty())
        emit entriesRemoved(ids);
    emit entriesMoved();
}

QList<TimeTableEntry> EntryTable::takeIf(const std::function<bool(const TimeTableEntry &)> &remove) {
    ++version_;
    QList<TimeTableEntry> kept;
    QList<EntryId> keptIds;
    QList<TimeTableEntry> taken;
    QList<EntryId> takenIds;
    kept.reserve(entries_.size());
    keptIds.reserve(entries_.size());
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        // Decided once, before the entry is moved from, and used for both lists so that they stay
        // in step.
        const bool goes = remove(entries_[i]);
        (goes ? taken : kept).append(std::move(entries_[i]));
        (goes ? takenIds : keptIds).append(ids_.at(i));
    }
    entries_ = std::move(kept);
    ids_ = std::move(keptIds);
    if (!takenIds.isEmpty())
        removed(std::move(takenIds));
    return taken;
}

void EntryTable::sortByDue() {
    // The table is almost always sorted but for a few appended entries: sort only the unsorted
    // tail and merge it in, which is linear then and stable like an insertion sort. The order is
    // found for the positions, so that the entries and their identities move together.
    const auto tail = std::is_sorted_until(entries_.cbegin(), entries_.cend(), dueEarlier);
    // A table already in order keeps its version and emits nothing, so caches stay valid.
    if (tail == entries_.cend())
        return;
    ++version_;
    QList<qsizetype> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    const auto earlier = [this](qsizetype a, qsizetype b) {
        return dueEarlier(entries_.at(a), entries_.at(b));
    };
    // With due times 1, 3, 5, 2 the tail starts at index 3; merging gives the order 0, 3, 1, 2,
    // hence 1, 2, 3, 5.
    const auto middle = order.begin() + (tail - entries_.cbegin());
    std::stable_sort(middle, order.end(), earlier);
    std::inplace_merge(order.begin(), middle, order.end(), earlier);
    QList<TimeTableEntry> sorted;
    QList<EntryId> sortedIds;
    sorted.reserve(entries_.size());
    sortedIds.reserve(entries_.size());
    for (const qsizetype from : std::as_const(order)) {
        // The comparisons read entries_, so entries may be moved out only now that the order is
        // final.
        sorted.append(std::move(entries_[from]));
        sortedIds.append(ids_.at(from));
    }
    entries_ = std::move(sorted);
    ids_ = std::move(sortedIds);
    emit entriesMoved();
}

TimeTableEntry &EntryTable::changing(qsizetype index) {
    ++version_;
    return entries_[index];
}

// The entry stays at its index even if the new time breaks the order; sortByDue restores it.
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
