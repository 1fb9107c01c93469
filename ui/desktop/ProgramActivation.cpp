/*
 * Lets a later start of the program bring the running one's window forward over D-Bus: the running
 * program turns the call into a signal, and the later start sends it and waits for a reply.
 */
#include "ui/desktop/ProgramActivation.h"

#include <QDBusMessage>

namespace {

const QString Service = QStringLiteral("org.norvane.Norvane");
const QString Path = QStringLiteral("/org/norvane/Norvane");

} // namespace

ProgramActivation::ProgramActivation(QObject *parent) : QObject(parent) {}

bool ProgramActivation::serveOn(QDBusConnection bus) {
    // The object goes first, so a caller that finds the name also finds Activate behind it.
    return bus.registerObject(Path, this, QDBusConnection::ExportAllSlots) && bus.registerService(Service);
}

void ProgramActivation::Activate() {
    emit showWindowRequested();
}

bool activateRunningProgram(const QDBusConnection &bus, int timeoutMs) {
    if (!bus.isConnected())
        return false;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Activate"));
    return bus.call(call, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
}
