// The desktop's notification service and logind on one bus, driven from standard input and
// reporting on standard output, one line each: for the tests that run the real program, and for
// trying a sleep by hand.
//
//   fake_desktop ADDRESS   serves both on the bus at ADDRESS (notifications only with
//                          --notifications, logind only with --logind; both without either)
//   in:  "sleep" (PrepareForSleep true), "wake" (PrepareForSleep false)
//   out: "ready", "inhibit WHAT|WHO|WHY|MODE", "released" (no inhibitor held after a "sleep"),
//        "notify REPLACES_ID|SUMMARY|BODY" (line breaks of the body as "\n")
#include "fakes/FakeLogind.h"
#include "fakes/FakeNotificationServer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString &line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    const bool both = !args.contains(u"--notifications"_qs) && !args.contains(u"--logind"_qs);
    QDBusConnection bus = QDBusConnection::connectToBus(args[1], QStringLiteral("fake_desktop"));
    FakeLogind logind;
    FakeNotificationServer notifications;
    notifications.capabilities = {QStringLiteral("actions"), QStringLiteral("body")};
    if ((both || args.contains(u"--logind"_qs)) && !logind.serveOn(bus))
        return 1;
    if ((both || args.contains(u"--notifications"_qs)) && !notifications.serveOn(bus))
        return 1;

    qsizetype reportedInhibits = 0;
    qsizetype reportedNotifies = 0;
    bool sleeping = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (; reportedInhibits < logind.inhibitCalls.size(); ++reportedInhibits)
            say(u"inhibit "_qs + logind.inhibitCalls[reportedInhibits]);
        for (; reportedNotifies < notifications.calls.size(); ++reportedNotifies) {
            const NotifyCall &call = notifications.calls[reportedNotifies];
            QString body = call.body;
            say(u"notify %1|%2|%3"_qs.arg(call.replacesId).arg(call.summary, body.replace(u'\n', u"\\n"_qs)));
        }
        if (sleeping && logind.heldInhibitors() == 0) {
            sleeping = false;
            say(u"released"_qs);
        }
    });
    watch.start(20);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        const ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        const QByteArray command = QByteArray(line, n).trimmed();
        if (command == "sleep") {
            sleeping = true;
            logind.prepareForSleep(true);
        } else if (command == "wake") {
            logind.prepareForSleep(false);
        }
    });
    say(u"ready"_qs);
    return app.exec();
}
