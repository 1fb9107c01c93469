// logind's sleep handling (org.freedesktop.login1) as a test needs it: Inhibit hands out the
// writing end of a pipe, the way logind hands out a FIFO, and the inhibitor counts as released
// once every copy of that end is closed.
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QStringList>

class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

  public:
    ~FakeLogind() override;
    bool serveOn(QDBusConnection bus);
    void prepareForSleep(bool sleeping);
    // How many inhibitors handed out are still held.
    int heldInhibitors() const;

    // "what|who|why|mode" of every Inhibit call.
    QStringList inhibitCalls;

  public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode);

  private:
    std::optional<QDBusConnection> bus_;
    QList<int> readEnds_;
};
