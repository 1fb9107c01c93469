// Both windows on one table with a hand-set clock and recorded outside effects, as the program
// builds them, for the benchmarks of the windows.
#pragma once

#include "app/ReferenceData.h"
#include "data/TimeTable.h"
#include "fakes/RecordingCompletionHooks.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"
#include "ui/windows/FrmMini.h"

struct BenchWindows {
    explicit BenchWindows(LocalDateTime start) : clock(start) {}

    // Entries a minute apart from first on, so the table is sorted as the program keeps it.
    void fillTable(int entries, LocalDateTime first) {
        ctx.TimeTable.reserve(ctx.TimeTable.size() + entries + 100);
        for (int i = 0; i < entries; ++i)
            addTimeTable(ctx, {.dueAt = first.addWallSeconds(60LL * i),
                               .category = 1 + i % 3,
                               .memo = QStringLiteral("海上護衛任務 第%1艦隊").arg(i % 4 + 1),
                               .durationSec = 5400});
    }

    ManualClock clock;
    ScriptedPrompts prompts;
    AppContext ctx{QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts};
    RecordedEffects effects;
    Scheduler scheduler{ctx, effects.hooks()};
    FrmTop top{ctx, scheduler};
    FrmMini mini{ctx, scheduler};
};
