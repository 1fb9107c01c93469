/*
 * Plays logind's part on a bus by tracking each inhibitor through a pipe: the caller gets the
 * writing end, and the reading end kept here shows when the last copy of it has closed. serveOn
 * must come before prepareForSleep, which sends on the bus stored there.
 */
#include "fakes/FakeLogind.h"

#include <QDBusMessage>
#include <poll.h>
#include <unistd.h>

FakeLogind::~FakeLogind() {
    for (const int fd : std::as_const(readEnds_))
        close(fd);
}

bool FakeLogind::serveOn(QDBusConnection bus) {
    bus_ = bus;
    return bus.registerObject(QStringLiteral("/org/freedesktop/login1"), this,
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService(QStringLiteral("org.freedesktop.login1"));
}

void FakeLogind::prepareForSleep(bool sleeping) {
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    bus_->send(signal);
}

int FakeLogind::heldInhibitors() const {
    int held = 0;
    for (const int fd : readEnds_) {
        pollfd p{fd, POLLIN, 0};
        // With a zero timeout poll only looks: no event means a writer is still open, and POLLHUP
        // is reported without being asked for.
        if (poll(&p, 1, 0) == 0 || !(p.revents & POLLHUP))
            ++held;
    }
    return held;
}

QDBusUnixFileDescriptor FakeLogind::Inhibit(const QString &what, const QString &who, const QString &why,
                                            const QString &mode) {
    inhibitCalls.append(QStringList{what, who, why, mode}.join(u'|'));
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    readEnds_.append(ends[0]);
    QDBusUnixFileDescriptor handed(ends[1]); // a copy of its own
    // Left open, this copy would hold off the hang-up, and the inhibitor would count as held for
    // ever.
    close(ends[1]);
    return handed;
}
