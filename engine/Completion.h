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

    AppContext &ctx_;
    EarliestDue earliest_;
};
