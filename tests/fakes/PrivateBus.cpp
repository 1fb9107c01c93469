/*
 * Runs a dbus-daemon as a child process on a configuration written into a temporary folder, where
 * its socket lies too. The constructor blocks until the daemon has printed its address, which
 * later connections use. Their names are kept, so the destructor can drop them before it ends the
 * daemon.
 */
#include "fakes/PrivateBus.h"

#include <QFile>

namespace {

// Everyone may own any name and talk to anyone; nothing is started on demand.
const char *const Configuration =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateBus::PrivateBus() {
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(QString::fromLatin1(Configuration).arg(folder_.path()).toUtf8());
    // Closing flushes the text, so the daemon started next reads a complete configuration.
    file.close();
    // Without forking, the daemon stays the direct child that the destructor kills.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"),
                   QStringLiteral("--nofork")});
    // If no whole line arrives, the address stays empty.
    while (daemon_.waitForReadyRead(10000)) {
        const QByteArray line = daemon_.readLine();
        if (line.endsWith('\n')) {
            address_ = QString::fromUtf8(line.trimmed());
            break;
        }
    }
}

PrivateBus::~PrivateBus() {
    for (const QString &name : std::as_const(connectionNames_))
        QDBusConnection::disconnectFromBus(name);
    daemon_.kill();
    daemon_.waitForFinished();
}

QDBusConnection PrivateBus::connect(const QString &name) const {
    const_cast<QStringList &>(connectionNames_).append(name);
    return QDBusConnection::connectToBus(address_, name);
}
