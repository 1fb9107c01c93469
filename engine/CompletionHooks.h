// What a completion reaches outside the tables: the speaker, the two notified programs and the
// window to flash. The notifications default to the real ones; tests put recorders in their place.
#pragma once

#include "data/AppContext.h"
#include "engine/SoundPlayer.h"
#include "engine/notify/Sstp.h"
#include "engine/notify/ZMemo.h"

#include <QList>
#include <functional>

// An entry that has just completed, as the desktop notification names it.
struct CompletedEntry {
    QString categoryName;
    QString memo;
    LocalDateTime due;

    bool operator==(const CompletedEntry &) const = default;
};

// The outside programs that a completion tells, in the order it tells them.
enum class OutsideProgram { ZMemo, MascotHost };

struct CompletionHooks {
    SoundPlayer &sound;
    std::function<QString(AppContext &ctx, const QString &message)> NotifyZMemo = ::NotifyZMemo;
    std::function<QString(AppContext &ctx, qint32 port, const QString &script, const QString &categoryName,
                          const QString &memo)>
        SendSstp = ::SendSstp;
    // Flashes the compact window when it is shown, otherwise the main window.
    std::function<void()> flashVisibleWindow = {};
    // Every entry completed since the last call, once at the end of a tick's walk over the table
    // (the shown rows the tick completed just before are among them): entries that fall due in
    // the same tick, or together while the computer slept, make one notification. Not called when
    // nothing completed. The program's clock passes them on as a signal.
    std::function<void(const QList<CompletedEntry> &entries)> completedTogether = {};
    // Runs a completion's exchanges with one of the two programs, which take the context they are
    // given. Unset: at once, on the completion's own context; the program's clock queues them on
    // a worker thread of that program's own.
    std::function<void(OutsideProgram program, std::function<void(AppContext &exchangeContext)> exchanges)>
        runExchanges = {};
};
