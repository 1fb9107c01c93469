#include "engine/Completion.h"

#include "data/Categories.h"
#include "data/TimeTable.h"
#include "engine/DoneEvent.h"

void Completion::completeIfFlagged(qsizetype index) {
    if (ctx_.TimeTable.at(index).pending)
        complete(index);
}

void Completion::completeDueEntries(LocalDateTime now) {
    if (earliest_.nothingDueAt(ctx_, now)) {
        // The walks nested in the actions of the shown rows may have left nothing to walk.
        reportCompletedTogether();
        return;
    }
    std::optional<LocalDateTime> earliest;
    bool completedAny = false;
    // The size is read on every step: the actions may run a message box whose nested ticks add
    // and sort entries.
    for (qsizetype i = 0; i < ctx_.TimeTable.size(); ++i) {
        const TimeTableEntry &entry = ctx_.TimeTable.at(i);
        if (!entry.pending)
            continue;
        if (IsEntryPending(ctx_, now, entry.dueAt, entry.category)) {
            const LocalDateTime moment = dueMoment(ctx_.settings, entry.dueAt, entry.category);
            if (!earliest || moment < *earliest)
                earliest = moment;
            continue;
        }
        complete(i);
        completedAny = true;
    }
    // After actions ran, the table may have changed under the walk; a completion changes the
    // table's version, so the next tick walks again.
    if (!completedAny)
        earliest_.remember(ctx_, earliest);
    reportCompletedTogether();
}

std::optional<LocalDateTime> Completion::nextDue() const {
    std::optional<LocalDateTime> earliest;
    for (qsizetype i = 0; i < ctx_.TimeTable.size(); ++i) {
        const TimeTableEntry &entry = ctx_.TimeTable.at(i);
        if (!entry.pending)
            continue;
        const LocalDateTime moment = dueMoment(ctx_.settings, entry.dueAt, entry.category);
        if (!earliest || moment < *earliest)
            earliest = moment;
    }
    return earliest;
}

void Completion::complete(qsizetype index) {
    ctx_.TimeTable.setPending(index, false);
    const TimeTableEntry &entry = ctx_.TimeTable.at(index);
    // Copies: the entry may move or vanish while the actions run a nested message loop.
    const qint32 category = entry.category;
    const QString subCategory = entry.subCategory;
    const QString memo = entry.memo;
    const LocalDateTime due = entry.dueAt;
    completedTogether_.append({shownCategoryName(ctx_, category), memo, due});
    ++actionsRunning_;
    Done_Event(ctx_, hooks, category, subCategory, memo, due);
    --actionsRunning_;
}

void Completion::reportCompletedTogether() {
    if (actionsRunning_ > 0 || completedTogether_.isEmpty())
        return;
    const QList<CompletedEntry> entries = std::exchange(completedTogether_, {});
    if (hooks.completedTogether)
        hooks.completedTogether(entries);
}
