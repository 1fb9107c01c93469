#include "ui/desktop/DesktopServices.h"

#include "ui/desktop/DesktopNotifications.h"
#include "ui/desktop/LogindSleepWatch.h"
#include "ui/desktop/ProgramActivation.h"

#include <QGuiApplication>
#include <QIcon>

std::function<void(const QList<CompletedEntry> &)> completionNotice(QObject *owner,
                                                                    const DesktopServiceTargets &targets) {
    const QImage icon = QIcon(QStringLiteral(":/icons/norvane.svg")).pixmap(64, 64).toImage();
    auto *notifications =
        new DesktopNotifications(QDBusConnection::sessionBus(), QGuiApplication::desktopFileName(), icon,
                                 targets.showWindowInUse, owner);
    return [notifications](const QList<CompletedEntry> &entries) { notifications->show(entries); };
}

void watchSleep(QObject *owner, std::function<void()> beforeSleep) {
    new LogindSleepWatch(QDBusConnection::systemBus(), std::move(beforeSleep), owner);
}

void answerLaterStarts(QObject *owner, std::function<void()> showWindowInUse) {
    auto *activation = new ProgramActivation(std::move(showWindowInUse), owner);
    activation->serveOn(QDBusConnection::sessionBus());
}

bool bringRunningProgramForward() {
    return activateRunningProgram(QDBusConnection::sessionBus(), 1000);
}
