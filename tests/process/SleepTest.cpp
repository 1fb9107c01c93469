// Sleep and resume of the real program against a fake logind and a fake notification service on
// a bus of the test's own, which the program takes as its system and session bus.
#include "ProgramProcess.h"
#include "SampleTables.h"
#include "fakes/PrivateBus.h"

#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const QString Inhibit = QStringLiteral("inhibit sleep|Norvane|予定と設定を保存します|delay");

// fake_desktop, read line by line.
class FakeDesktop {
  public:
    explicit FakeDesktop(const PrivateBus &bus) {
        process_.start(QStringLiteral(FAKE_DESKTOP), {bus.address()});
        EXPECT_EQ(nextLine(), QStringLiteral("ready"));
    }
    ~FakeDesktop() {
        process_.kill();
        process_.waitForFinished();
    }
    void send(const char *command) {
        process_.write(QByteArray(command) + '\n');
        process_.waitForBytesWritten();
    }
    // The next line it reports, or empty when none comes within the time.
    QString nextLine(int milliseconds = 20000) {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(milliseconds))
                return {};
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

  private:
    QProcess process_;
};

class SleepTest : public testing::Test {
  protected:
    EnvironmentOverrides busEnvironment() const {
        const std::string address = bus.address().toStdString();
        return {"DBUS_SYSTEM_BUS_ADDRESS=" + address, "DBUS_SESSION_BUS_ADDRESS=" + address,
                "NORVANE_TEST_CLOCK_SHIFT=" + clockShift.toStdString()};
    }
    // The program's clock goes forward by seconds, as over a sleep of that long.
    void setClockForward(qint64 seconds) {
        folder.w.writeText(QStringLiteral("clock-shift"), QString::number(seconds));
    }

    PrivateBus bus;
    FakeDesktop desktop{bus};
    ProgramFolder folder{QStringLiteral(SHIFTED_CLOCK_PROGRAM)};
    const QString clockShift = folder.w.path(QStringLiteral("clock-shift"));
};

// logind waits at PrepareForSleep for the inhibitors it handed out: when the program lets its
// inhibitor go, every file is already written, and after the wake-up it holds a new one.
TEST_F(SleepTest, EveryFileIsWrittenBeforeTheSleepGoesOnAndANewInhibitorIsTakenAtWakeUp) {
    ProgramProcess program(folder.path(), busEnvironment());
    ASSERT_EQ(desktop.nextLine(), Inhibit);
    for (const QString &name : SavedFiles)
        ASSERT_FALSE(folder.w.exists(name)) << name.toStdString();

    desktop.send("sleep");
    ASSERT_EQ(desktop.nextLine(), QStringLiteral("released"));
    for (const QString &name : SavedFiles)
        EXPECT_TRUE(folder.w.exists(name)) << name.toStdString();
    EXPECT_TRUE(program.running());

    desktop.send("wake");
    EXPECT_EQ(desktop.nextLine(), Inhibit);
    program.sendSignal(SIGTERM);
    EXPECT_EQ(program.waitForExit(20s), 0);
}

// Two entries fall due while the computer sleeps (the program stopped): at the wake-up they
// complete in the first tick, and one notification lists both.
TEST_F(SleepTest, EntriesDueDuringTheSleepMakeOneNotificationAtWakeUp) {
    // Far enough ahead that no start-up is that slow.
    const LocalDateTime due = SystemClock().now().addWallSeconds(3600);
    folder.w.writeText(u"norvane.ini"_qs, u"[BEEP]\r\nUSEWAV=False\r\n[EVENT]\r\nautoSet=False\r\n"_qs);
    folder.w.writeText(u"norvane.dat"_qs, u"0\t%1\t2\t\t海上護衛任務\t\t\t\t0\t0\r\n"
                                          u"0\t%1\t1\t\t長門\t\t\t\t0\t0\r\n"_qs.arg(due.toString()));
    ProgramProcess program(folder.path(), busEnvironment());
    ASSERT_EQ(desktop.nextLine(), Inhibit);
    desktop.send("sleep");
    ASSERT_EQ(desktop.nextLine(), QStringLiteral("released"));
    program.sendSignal(SIGSTOP);
    setClockForward(SystemClock().now().secsTo(due) + 2);
    program.sendSignal(SIGCONT);
    desktop.send("wake");

    QStringList lines{desktop.nextLine(), desktop.nextLine()};
    lines.sort();
    const QString dueText = due.toQDateTime().toString(u"MM/dd hh:mm:ss"_qs);
    EXPECT_EQ(
        lines,
        (QStringList{Inhibit, u"notify 0|遠征、入渠|%1 遠征 海上護衛任務\\n%1 入渠 長門"_qs.arg(dueText)}));
    EXPECT_EQ(desktop.nextLine(1500), QString()) << "nothing completes twice";
    program.sendSignal(SIGTERM);
    EXPECT_EQ(program.waitForExit(20s), 0);
}

} // namespace
