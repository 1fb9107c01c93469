// Sleep and resume through logind (org.freedesktop.login1 on the system bus): a "delay" sleep
// inhibitor is held while the program runs, so that logind waits at PrepareForSleep until the
// program has done what must be done before the computer sleeps and lets the inhibitor go.
// Without logind (another init system) nothing is held and nothing waits.
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class LogindSleepWatch : public QObject {
    Q_OBJECT

  public:
    explicit LogindSleepWatch(const QDBusConnection &systemBus, QObject *parent = nullptr);

  signals:
    // The computer sleeps once the receivers have returned (connect them directly).
    void aboutToSleep();

  private slots:
    void prepareForSleep(bool sleeping);

  private:
    void takeInhibitor();

    QDBusConnection bus_;
    // Closing the descriptor lets the sleep go on.
    QDBusUnixFileDescriptor inhibitor_;
};
