// The desktop's notification service (org.freedesktop.Notifications) as a test needs it: it
// offers the capabilities the test gives, records every Notify call and invokes actions on demand.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    // Registers the service on bus; false when the name or the object could not be taken.
    bool serveOn(QDBusConnection bus);
    void invokeAction(uint id, const QString &key);

    QStringList capabilities;
    QList<NotifyCall> calls;
    int capabilityQuestions = 0;

  public slots:
    QStringList GetCapabilities();
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);
    void CloseNotification(uint id);
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);

  private:
    std::optional<QDBusConnection> bus_;
    uint lastId_ = 0;
};
