/*
 * Ties the program's desktop requests to D-Bus: notifications and later starts use the session
 * bus, sleep the system bus. Three of the functions create a helper, hand it owner and connect its
 * signal to the caller's callback, with owner as context. The last makes a single call and keeps
 * nothing.
 */
#include "ui/desktop/DesktopServices.h"

#include "ui/desktop/DesktopNotifications.h"
#include "ui/desktop/LogindSleepWatch.h"
#include "ui/desktop/ProgramActivation.h"

#include <QGuiApplication>
#include <QIcon>

std::function<void(const QList<CompletedEntry> &)> completionNotice(QObject *owner,
                                                                    const DesktopServiceTargets &targets) {
    const QImage icon = QIcon(QStringLiteral(":/icons/norvane.svg")).pixmap(64, 64).toImage();
    auto *notifications = new DesktopNotifications(QDBusConnection::sessionBus(),
                                                   QGuiApplication::desktopFileName(), icon, owner);
    QObject::connect(notifications, &DesktopNotifications::showWindowRequested, owner,
                     targets.showWindowInUse);
    // The captured pointer is a plain one, so this function must not be called after owner has
    // deleted its child.
    return [notifications](const QList<CompletedEntry> &entries) { notifications->show(entries); };
}

void watchSleep(QObject *owner, std::function<void()> beforeSleep) {
    auto *watch = new LogindSleepWatch(QDBusConnection::systemBus(), owner);
    // The watch lives in its parent's thread, so this call is direct: beforeSleep returns before
    // the inhibitor is let go.
    QObject::connect(watch, &LogindSleepWatch::aboutToSleep, owner, std::move(beforeSleep));
}

void answerLaterStarts(QObject *owner, std::function<void()> showWindowInUse) {
    auto *activation = new ProgramActivation(owner);
    // Connected before serving starts, so that no early request is lost.
    QObject::connect(activation, &ProgramActivation::showWindowRequested, owner, std::move(showWindowInUse));
    activation->serveOn(QDBusConnection::sessionBus());
}

bool bringRunningProgramForward() {
    return activateRunningProgram(QDBusConnection::sessionBus(), 1000);
}
