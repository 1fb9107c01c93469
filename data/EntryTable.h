// The time table's entries and the one door through which they change. Every change counts in
// version(), so a cache of anything derived from the entries (the rows a window has drawn, the
// earliest moment at which an entry falls due) knows that it must look again.
#pragma once

#include "data/Records.h"

#include <QList>
#include <functional>

class EntryTable {
  public:
    using const_iterator = QList<TimeTableEntry>::const_iterator;

    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    const TimeTableEntry &at(qsizetype index) const { return entries_.at(index); }
    const_iterator begin() const { return entries_.cbegin(); }
    const_iterator end() const { return entries_.cend(); }
    quint64 version() const { return version_; }

    void reserve(qsizetype count) { entries_.reserve(count); }
    void append(TimeTableEntry entry);
    void removeAt(qsizetype index);
    void clear();
    // Removes the entries for which remove is true and hands them back in table order.
    QList<TimeTableEntry> takeIf(const std::function<bool(const TimeTableEntry &)> &remove);
    // Stable by completion time; linear when only a few entries were appended to a sorted table.
    void sortByDue();

    void setDueAt(qsizetype index, LocalDateTime dueAt);
    void setCategory(qsizetype index, qint32 category);
    void setMemo(qsizetype index, const QString &memo);
    void setPending(qsizetype index, bool pending);

  private:
    TimeTableEntry &changing(qsizetype index);

    QList<TimeTableEntry> entries_;
    quint64 version_ = 0;
};
