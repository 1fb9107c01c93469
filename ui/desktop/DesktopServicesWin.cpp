#include "ui/desktop/DesktopServices.h"

#include "engine/CompletionNotice.h"
#include "ui/desktop/TrayIcon.h"

// Windows has no notification service on a bus: the tray icon's balloon tells instead.
std::function<void(const QList<CompletedEntry> &)> completionNotice(QObject *,
                                                                    const DesktopServiceTargets &targets) {
    return [trayIcon = targets.trayIcon](const QList<CompletedEntry> &entries) {
        if (TrayIcon *tray = trayIcon())
            tray->showMessage(noticeSummary(entries), noticeBody(entries, false));
    };
}

// The program's data is written at shutdown and at the session's end; a sleep there needs nothing
// more from it.
void watchSleep(QObject *, std::function<void()>) {}

// Without a session bus a later start only says that the program runs.
void answerLaterStarts(QObject *, std::function<void()>) {}

bool bringRunningProgramForward() {
    return false;
}
