// What a completion reaches outside the tables: the speaker, the two notified programs and the
// window to flash. The notifications default to the real ones; tests put recorders in their place.
#pragma once

#include "data/AppContext.h"
#include "engine/SoundPlayer.h"
#include "engine/notify/Sstp.h"
#include "engine/notify/ZMemo.h"

#include <functional>

struct CompletionHooks {
    SoundPlayer &sound;
    std::function<QString(AppContext &ctx, const QString &message)> NotifyZMemo = ::NotifyZMemo;
    std::function<QString(AppContext &ctx, qint32 port, const QString &script, const QString &categoryName,
                          const QString &memo)>
        SendSstp = ::SendSstp;
    // Flashes the compact window when it is shown, otherwise the main window.
    std::function<void()> flashVisibleWindow;
    // Runs a completion's exchanges with the two programs, which take the context they are given.
    // Unset: at once, on the completion's own context; the program's clock puts them on a worker
    // thread.
    std::function<void(std::function<void(AppContext &exchangeContext)> exchanges)> runExchanges;
};
