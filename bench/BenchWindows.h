// Both windows on one table with a hand-set clock and recorded outside effects, as the program
// builds them, for the benchmarks of the windows.
#pragma once

#include "fakes/RecordingCompletionHooks.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"
#include "ui/FrmMini.h"

struct BenchWindows {
    explicit BenchWindows(LocalDateTime start) : clock(start) {}

    ManualClock clock;
    ScriptedPrompts prompts;
    AppContext ctx{QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts};
    RecordedEffects effects;
    Completion completion{ctx, effects.hooks()};
    FrmTop top{ctx, completion};
    FrmMini mini{ctx, completion, top};
};
