// The completion actions of one entry that has just fallen due.
#pragma once

#include "engine/CompletionHooks.h"

// The sub-category is passed along with the entry and not used.
void Done_Event(AppContext &ctx, const CompletionHooks &hooks, qint32 category, const QString &subcategory,
                const QString &memo, LocalDateTime due);
