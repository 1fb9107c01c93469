// What the window benchmarks share: the main window over one table on a hand-set clock, the
// outside effects recorded.
#pragma once

#include "app/ReferenceData.h"
#include "data/TimeTable.h"
#include "fakes/RecordingCompletionHooks.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"
#include "ui/FrmTop.h"

struct MainWindowWorld {
    explicit MainWindowWorld(LocalDateTime now) : clock(now) { addBuiltInCategories(ctx); }

    // Entries a minute apart from first on, so the table is sorted as the program keeps it.
    void fillTable(int entries, LocalDateTime first) {
        ctx.TimeTable.reserve(ctx.TimeTable.size() + entries + 100);
        for (int i = 0; i < entries; ++i)
            addTimeTable(ctx, first.addWallSeconds(60LL * i), 1 + i % 3, {},
                         QStringLiteral("海上護衛任務 第%1艦隊").arg(i % 4 + 1), {}, {}, {}, 0, 5400);
    }

    ManualClock clock;
    ScriptedPrompts prompts;
    AppContext ctx{QStringLiteral("/nowhere"), clock, prompts};
    RecordedEffects effects;
    Completion completion{ctx, effects.hooks()};
    FrmTop top{ctx, completion};
};
