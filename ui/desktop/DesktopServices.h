// What the program asks of the desktop it runs on. Each platform answers in a file of its own:
// D-Bus services on Linux, the tray icon on Windows.
#pragma once

#include "engine/CompletionHooks.h"

#include <QObject>
#include <functional>

class TrayIcon;

struct DesktopServiceTargets {
    // Shows and raises the window in use (the notification's action "表示").
    std::function<void()> showWindowInUse;
    // The tray icon, or null before it is up.
    std::function<TrayIcon *()> trayIcon;
};

// The notification of entries that completed together; the services live as long as owner.
std::function<void(const QList<CompletedEntry> &)> completionNotice(QObject *owner,
                                                                    const DesktopServiceTargets &targets);
// Runs beforeSleep when the computer is about to sleep, which waits for it where the system allows.
void watchSleep(QObject *owner, std::function<void()> beforeSleep);
// A later start of the program shows and raises this one's window in use, for as long as owner lives.
void answerLaterStarts(QObject *owner, std::function<void()> showWindowInUse);
// Asks the program that runs already to show its window; true when it did, within a second.
bool bringRunningProgramForward();
