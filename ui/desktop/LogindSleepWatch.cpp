#include "ui/desktop/LogindSleepWatch.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString Service = QStringLiteral("org.freedesktop.login1");
const QString Path = QStringLiteral("/org/freedesktop/login1");
const QString Interface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

LogindSleepWatch::LogindSleepWatch(const QDBusConnection &systemBus, QObject *parent)
    : QObject(parent), bus_(systemBus) {
    bus_.connect(Service, Path, Interface, QStringLiteral("PrepareForSleep"), this,
                 SLOT(prepareForSleep(bool)));
    takeInhibitor();
}

// Asked without waiting: a system bus without logind answers with an error, or not at all.
void LogindSleepWatch::takeInhibitor() {
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Norvane")
         << QCoreApplication::translate("LogindSleepWatch", "予定と設定を保存します")
         << QStringLiteral("delay");
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
        if (!reply.isError())
            inhibitor_ = reply.value();
    });
}

// true: the computer is about to sleep; false: it has woken up, and the next sleep needs a new
// inhibitor.
void LogindSleepWatch::prepareForSleep(bool sleeping) {
    if (!sleeping) {
        takeInhibitor();
        return;
    }
    emit aboutToSleep();
    inhibitor_ = QDBusUnixFileDescriptor();
}
