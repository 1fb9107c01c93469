// A message bus of the test's own (dbus-daemon), standing for the session or the system bus, so
// that fake desktop services never meet a real desktop's. It offers no service activation.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>

class PrivateBus {
  public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    QString address() const { return address_; }
    // A new connection of this process to the bus, under a name of its own.
    QDBusConnection connect(const QString &name) const;

  private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    QStringList connectionNames_;
};
