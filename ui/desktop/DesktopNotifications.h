// The completion notification through the desktop's notification service
// (org.freedesktop.Notifications), called directly over D-Bus. Every call is asynchronous: a
// desktop without the service costs a refused call and nothing waits for it.
#pragma once

#include "engine/CompletionHooks.h"

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <optional>

class DesktopNotifications : public QObject {
    Q_OBJECT

  public:
    // desktopEntry names the installed .desktop file without its suffix (empty: not named).
    DesktopNotifications(const QDBusConnection &bus, const QString &desktopEntry, const QImage &icon,
                         QObject *parent = nullptr);

    // One bubble for the entries, in place of the bubble this program showed last.
    void show(const QList<CompletedEntry> &entries);

  signals:
    // The user chose the action "表示" of the bubble shown last.
    void showWindowRequested();

  private slots:
    void actionInvoked(uint id, const QString &actionKey);

  private:
    void sendWaiting();
    void askCapabilities();
    void notify(const QList<CompletedEntry> &entries);

    QDBusConnection bus_;
    QString desktopEntry_;
    QImage icon_;
    // Known once the service has answered.
    std::optional<QStringList> capabilities_;
    // One call at a time: entries wait here for the capabilities, or for the id of the bubble
    // they replace.
    bool calling_ = false;
    QList<CompletedEntry> waiting_;
    uint shownId_ = 0;
};
