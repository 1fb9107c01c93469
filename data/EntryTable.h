// The time table's entries and the one door through which they change. Every change counts in
// version(), so a cache of anything derived from the entries (the rows a window has drawn, the
// earliest moment at which an entry falls due) knows that it must look again.
//
// Each entry in memory carries an identity that no sort or removal changes and no file holds: a
// window keeps the entry it selected or shows by it, and hears from the table's signals when
// entries move or go.
#pragma once

#include "data/Records.h"

#include <QList>
#include <QObject>
#include <functional>

// Given by the table when an entry comes in, never reused while the program runs; 0 is none.
using EntryId = quint64;
inline constexpr EntryId NoEntry = 0;

class EntryTable : public QObject {
    Q_OBJECT
  public:
    using const_iterator = QList<TimeTableEntry>::const_iterator;

    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    const TimeTableEntry &at(qsizetype index) const { return entries_.at(index); }
    const_iterator begin() const { return entries_.cbegin(); }
    const_iterator end() const { return entries_.cend(); }
    quint64 version() const { return version_; }

    // The identity of the entry at index, NoEntry past the table.
    EntryId idAt(qsizetype index) const {
        return index >= 0 && index < ids_.size() ? ids_.at(index) : NoEntry;
    }
    // Where the entry is now, -1 once it is gone.
    qsizetype indexOf(EntryId id) const { return id == NoEntry ? -1 : ids_.indexOf(id); }

    void reserve(qsizetype count);
    EntryId append(TimeTableEntry entry);
    void removeAt(qsizetype index);
    void clear();
    // Takes the entries of a table filled apart (the start-up load's), each with an identity of
    // this table's, so identities stay unique however the entries came in.
    void replaceWith(const EntryTable &filled);
    // Removes the entries for which remove is true and hands them back in table order.
    QList<TimeTableEntry> takeIf(const std::function<bool(const TimeTableEntry &)> &remove);
    // Stable by completion time; linear when only a few entries were appended to a sorted table.
    void sortByDue();

    void setDueAt(qsizetype index, LocalDateTime dueAt);
    void setCategory(qsizetype index, qint32 category);
    void setMemo(qsizetype index, const QString &memo);
    void setPending(qsizetype index, bool pending);

  signals:
    // The entries with these identities have left the table; entriesMoved follows.
    void entriesRemoved(const QList<EntryId> &removed);
    // Entries came, went or were reordered: an index read before may name another entry now.
    void entriesMoved();

  private:
    TimeTableEntry &changing(qsizetype index);
    void removed(QList<EntryId> ids);

    QList<TimeTableEntry> entries_;
    QList<EntryId> ids_;
    EntryId lastId_ = NoEntry;
    quint64 version_ = 0;
};
