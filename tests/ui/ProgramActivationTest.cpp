// A later start reaches the running program over a session bus of the test's own.
#include "ui/desktop/ProgramActivation.h"
#include "fakes/PrivateBus.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(ProgramActivation, ALaterStartShowsTheRunningProgramsWindow) {
    PrivateBus bus;
    int shown = 0;
    ProgramActivation running(nullptr);
    QObject::connect(&running, &ProgramActivation::showWindowRequested, [&shown] { ++shown; });
    ASSERT_TRUE(running.serveOn(bus.connect(QStringLiteral("running"))));

    // The call waits for an answer that only this thread's event loop gives, so it is made from
    // another thread, as a second process would.
    bool answered = false;
    QThread *later = QThread::create(
        [&bus, &answered] { answered = activateRunningProgram(bus.connect(QStringLiteral("later")), 5000); });
    later->start();
    EXPECT_TRUE(QTest::qWaitFor([later] { return later->isFinished(); }, 10000));
    delete later;
    EXPECT_TRUE(answered);
    EXPECT_EQ(shown, 1);
}

// Nobody owns the name, or its owner has nothing to answer with, or it does not answer at all: the
// later start is told so, and not after much more than the time it allowed.
TEST(ProgramActivation, WithoutAnAnswerTheLaterStartIsToldWithinItsTime) {
    PrivateBus bus;
    const QDBusConnection later = bus.connect(QStringLiteral("later"));
    EXPECT_FALSE(activateRunningProgram(later, 1000)) << "no owner";

    QDBusConnection stranger = bus.connect(QStringLiteral("stranger"));
    ASSERT_TRUE(stranger.registerService(QStringLiteral("org.norvane.Norvane")));
    EXPECT_FALSE(activateRunningProgram(later, 1000)) << "an owner without the method";

    ProgramActivation hung(nullptr);
    QDBusConnection hungBus = bus.connect(QStringLiteral("hung"));
    stranger.unregisterService(QStringLiteral("org.norvane.Norvane"));
    ASSERT_TRUE(hung.serveOn(hungBus));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(activateRunningProgram(later, 300)) << "this thread's loop does not run: a hung owner";
    EXPECT_LT(timer.elapsed(), 2000);

    EXPECT_FALSE(activateRunningProgram(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("nobus")),
        1000))
        << "no bus at all";
}

} // namespace
