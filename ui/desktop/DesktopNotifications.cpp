#include "ui/desktop/DesktopNotifications.h"

#include "engine/CompletionNotice.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// Offered as the default action, which most services also run on a click on the bubble.
const QString ShowAction = QStringLiteral("default");

// The hint "image-data": the picture as raw RGBA rows, so that the icon shows also for a copy
// that installed none in the icon theme.
QDBusArgument imageData(const QImage &icon) {
    const QImage image = icon.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument argument;
    argument.beginStructure();
    argument << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    argument.endStructure();
    return argument;
}

} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, const QString &desktopEntry,
                                           const QImage &icon, QObject *parent)
    : QObject(parent), bus_(bus), desktopEntry_(desktopEntry), icon_(icon) {
    bus_.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
}

void DesktopNotifications::show(const QList<CompletedEntry> &entries) {
    waiting_.append(entries);
    sendWaiting();
}

void DesktopNotifications::sendWaiting() {
    if (calling_ || waiting_.isEmpty())
        return;
    if (capabilities_)
        notify(std::exchange(waiting_, {}));
    else
        askCapabilities();
}

// The body's markup and the action depend on what the service offers. Without an answer the
// entries waiting are dropped, and the service is asked again at the next completion.
void DesktopNotifications::askCapabilities() {
    calling_ = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, u"GetCapabilities"_qs);
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        calling_ = false;
        const QDBusPendingReply<QStringList> reply = *finished;
        if (reply.isError()) {
            waiting_.clear();
            return;
        }
        capabilities_ = reply.value();
        sendWaiting();
    });
}

void DesktopNotifications::notify(const QList<CompletedEntry> &entries) {
    const bool markup = capabilities_->contains(u"body-markup"_qs);
    QStringList actions;
    if (capabilities_->contains(u"actions"_qs))
        actions = {ShowAction, QCoreApplication::translate("DesktopNotifications", "表示")};
    QVariantMap hints{{u"urgency"_qs, QVariant::fromValue(uchar(1))},
                      {u"suppress-sound"_qs, true}}; // the program plays its own sound
    if (!desktopEntry_.isEmpty())
        hints.insert(u"desktop-entry"_qs, desktopEntry_);
    if (!icon_.isNull())
        hints.insert(u"image-data"_qs, QVariant::fromValue(imageData(icon_)));
    calling_ = true;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, u"Notify"_qs);
    call << QStringLiteral("Norvane") << shownId_ << QString() << noticeSummary(entries)
         << noticeBody(entries, markup) << actions << hints << -1;
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        calling_ = false;
        const QDBusPendingReply<uint> reply = *finished;
        if (!reply.isError())
            shownId_ = reply.value();
        sendWaiting();
    });
}

void DesktopNotifications::actionInvoked(uint id, const QString &actionKey) {
    if (id == shownId_ && id != 0 && actionKey == ShowAction)
        emit showWindowRequested();
}
