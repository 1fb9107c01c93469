// Sleep and resume through logind (org.freedesktop.login1 on the system bus): a "delay" sleep
// inhibitor is held while the program runs, so that logind waits at PrepareForSleep until the
// program has done what must be done before the computer sleeps and lets the inhibitor go.
// Without logind (another init system) nothing is held and nothing waits.
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <functional>

class LogindSleepWatch : public QObject {
    Q_OBJECT

  public:
    LogindSleepWatch(const QDBusConnection &systemBus, std::function<void()> beforeSleep,
                     QObject *parent = nullptr);

  private slots:
    void prepareForSleep(bool sleeping);

  private:
    void takeInhibitor();

    QDBusConnection bus_;
    std::function<void()> beforeSleep_;
    // Closing the descriptor lets the sleep go on.
    QDBusUnixFileDescriptor inhibitor_;
};
