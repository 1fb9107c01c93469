// The once-only completion rule shared by the two windows' ticks: an entry found due while its
// pending flag is set has the flag cleared first and then its actions run, so a tick nested in a
// message box of those actions skips it.
#pragma once

#include "engine/CompletionHooks.h"
#include "engine/EarliestDue.h"

class Completion {
  public:
    Completion(AppContext &ctx, CompletionHooks hooks) : hooks(std::move(hooks)), ctx_(ctx) {}

    // An entry a window shows as completed: runs its completion unless that has already run.
    void completeIfFlagged(qsizetype index);
    // Every due and flagged entry of the table, in table order.
    void completeDueEntries(LocalDateTime now);
    // The earliest due moment of the entries still flagged; none when no entry is.
    std::optional<LocalDateTime> nextDue() const;

    CompletionHooks hooks;

  private:
    void complete(qsizetype index);
    void reportCompletedTogether();

    AppContext &ctx_;
    EarliestDue earliest_;
    // Completed since the last report; a walk nested in the actions' message box leaves the
    // report to the walk it interrupted, so the entries stay in one notification.
    QList<CompletedEntry> completedTogether_;
    int actionsRunning_ = 0;
};
