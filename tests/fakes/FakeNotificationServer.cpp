/*
 * Answers the desktop notification calls from preset or fixed values and records what was asked,
 * so that a test can inspect the calls afterwards. An action goes the other way, as a signal on
 * the bus that serveOn stored, so serveOn has to come first.
 */
#include "fakes/FakeNotificationServer.h"

#include <QDBusMessage>

bool FakeNotificationServer::serveOn(QDBusConnection bus) {
    bus_ = bus;
    return bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

void FakeNotificationServer::invokeAction(uint id, const QString &key) {
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                     QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("ActionInvoked"));
    // The order of the arguments makes the signal's signature: the id, then the action's key.
    signal << id << key;
    bus_->send(signal);
}

QStringList FakeNotificationServer::GetCapabilities() {
    ++capabilityQuestions;
    return capabilities;
}

uint FakeNotificationServer::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                    const QString &summary, const QString &body, const QStringList &actions,
                                    const QVariantMap &hints, int expireTimeout) {
    calls.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
    // A replacement keeps the id it names; otherwise ids count up from 1, as 0 stands for no
    // replacement.
    return replacesId != 0 ? replacesId : ++lastId_;
}

void FakeNotificationServer::CloseNotification(uint) {}

// Qt D-Bus sends the return value first and the reference parameters after it as further results.
QString FakeNotificationServer::GetServerInformation(QString &vendor, QString &version,
                                                     QString &specVersion) {
    vendor = QStringLiteral("test");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake");
}
