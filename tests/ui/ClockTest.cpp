// The program's one clock on the real time: asleep while the windows are hidden and still on
// time, awake again at once when the wall clock is set, and a window that goes on drawing while a
// completion's exchange hangs on a peer that never answers.
#include "WindowsFixture.h"
#include "engine/ListTexts.h"
#include "fakes/FakeZMemo.h"
#include "fakes/RuntimeFolder.h"

#include <QFileInfo>
#include <QTest>
#include <atomic>
#include <memory>

namespace {

// The system's clock, which a test may set forward as an administrator would.
class SettableClock final : public Clock {
  public:
    // The shift is added to the running system clock, so time goes on passing between two calls;
    // the clock is displaced, not frozen.
    LocalDateTime now() const override { return system_.now().addWallSeconds(shift_); }
    // Shifts add up: 3600 and then 2 leave the clock 3602 seconds ahead. Nothing is told of the
    // change here, so a test calls the scheduler's wallClockSet() afterwards.
    void setForward(qint64 seconds) { shift_ += seconds; }

  private:
    SystemClock system_;
    qint64 shift_ = 0;
};

// Counts the paints of one widget.
class PaintCounter final : public QObject {
  public:
    std::atomic<int> paints{0};

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, which still paints itself; the filter merely
        // counts.
        return false;
    }
};

// Runs a real Scheduler and both windows on a clock that really advances, so these tests wait in
// the event loop instead of setting a time and ticking by hand.
class RunningClock : public testing::Test {
  protected:
    RunningClock() { ctx.settings.AutoSet = false; }
    // The body of a destructor runs before the members are destroyed, so this call is made while
    // the scheduler, the context and the sound player still exist.
    ~RunningClock() override { scheduler.finishExchanges(); }

    void addDueIn(qint64 seconds, const QString &memo) {
        // The due moment is counted from the shifted clock, so entries added after a setForward()
        // still lie the given number of seconds ahead.
        addTimeTable(ctx, {.dueAt = clock.now().addWallSeconds(seconds), .category = 3, .memo = memo});
    }
    qsizetype plays() const { return soundLog.size(); }

    // The order of the members matters: the context is built from the folder, clock and prompts,
    // the scheduler from the context and sound player, and the windows from the context and
    // scheduler. Construction follows the declarations and destruction reverses them, so each one
    // outlives its users.
    QTemporaryDir folder;
    SettableClock clock;
    ScriptedPrompts prompts;
    AppContext ctx{folder.path(), folder.path(), clock, prompts};
    QStringList soundLog;
    RecordingSoundPlayer sound{soundLog};
    Scheduler scheduler{ctx, CompletionHooks{sound, ::NotifyZMemo, ::SendSstp, [] {}, {}}};
    FrmTop top{ctx, scheduler};
    FrmMini mini{ctx, scheduler};
    WindowSwitch windowSwitch{ctx, scheduler, top, mini};
};

TEST_F(RunningClock, HiddenItSleepsUntilTheDueSecondAndCompletesTheEntryThen) {
    addDueIn(2, QStringLiteral("hidden"));
    scheduler.start();
    // The wait is in milliseconds. With the entry 2000 ms ahead, a bound of 900 leaves room for
    // the time that passes between adding the entry and asking.
    EXPECT_GT(scheduler.nextWakeIn(), 900) << "no wake-up before the due second";
    // Read from the table instead of being computed again, because the clock has moved on since
    // the entry was added. The check after the wait then proves that the sound did not come early.
    const LocalDateTime due = ctx.TimeTable.at(0).dueAt;
    ASSERT_TRUE(QTest::qWaitFor([this] { return plays() == 1; }, 4000));
    EXPECT_GE(clock.now(), due);
    EXPECT_GT(scheduler.nextWakeIn(), 55'000) << "nothing else can fall due: a minute's sleep";
}

TEST_F(RunningClock, ShownItWakesJustAfterEverySecond) {
    addDueIn(3600, QStringLiteral("later"));
    scheduler.start();
    EXPECT_GT(scheduler.nextWakeIn(), 55'000);
    top.show();
    // With a window shown, the next wake-up lies at most one second and a few milliseconds away,
    // although the entry is an hour off. The condition is polled, which gives the change of
    // visibility a turn of the event loop to reach the scheduler.
    ASSERT_TRUE(QTest::qWaitFor([this] { return scheduler.nextWakeIn() <= 1003; }, 1000));
    top.hide();
    EXPECT_TRUE(QTest::qWaitFor([this] { return scheduler.nextWakeIn() > 55'000; }, 1000));
}

TEST_F(RunningClock, AWallClockSetPastTheDueMomentCompletesTheEntryAtOnce) {
    addDueIn(3600, QStringLiteral("an hour ahead"));
    scheduler.start();
    EXPECT_GT(scheduler.nextWakeIn(), 55'000);
    // The entry was due 3600 seconds after an earlier reading of the clock, so the same shift is
    // enough to make it due.
    clock.setForward(3600);
    scheduler.wallClockSet();
    // Checked without running the event loop in between: the completion has to happen inside
    // wallClockSet() itself.
    EXPECT_EQ(plays(), 1);
}

TEST_F(RunningClock, EntriesThatFallDueTogetherAreAnnouncedInOneSignal) {
    addDueIn(3600, QStringLiteral("first"));
    addDueIn(3601, QStringLiteral("second"));
    scheduler.start();
    QList<QStringList> announced;
    QObject::connect(&scheduler, &Scheduler::entriesCompleted, [&](const QList<CompletedEntry> &entries) {
        QStringList memos;
        for (const CompletedEntry &entry : entries)
            memos.append(entry.memo);
        // Each signal adds one inner list, so the grouping stays visible: one signal gives
        // {{first, second}}, two signals would give {{first}, {second}}.
        announced.append(memos);
    });
    // 3602 seconds passes both due moments, 3600 and 3601, in a single step.
    clock.setForward(3602);
    scheduler.wallClockSet();
    scheduler.tick();
    EXPECT_EQ(announced, QList<QStringList>{(QStringList{u"first"_qs, u"second"_qs})})
        << "the later tick has none";
}

TEST_F(RunningClock, TheWindowDrawsOnWhileACompletionsExchangeHangs) {
    RuntimeFolder runtime;
    const QString library = QStringLiteral(MBRLINK_PATH);
    // The library is copied into the folder that the context was built with, under its own file
    // name.
    QFile::copy(library, folder.filePath(QFileInfo(library).fileName()));
    // This peer takes the request, sends nothing back and keeps the connection open, so the
    // exchange stays pending.
    FakePeer mascot({"sakura"}, replyWith({}, PeerClose::Never));
    ctx.settings.SendSSTP = true;
    ctx.settings.PortSSTP = QString::number(mascot.port());
    std::atomic<bool> exchanging = false;
    // Wraps the real SendSstp between two changes of the flag, so the flag is true just while an
    // exchange is under way.
    scheduler.completion().hooks.SendSstp = [&](AppContext &exchangeContext, qint32 port,
                                                const QString &script, const QString &name,
                                                const QString &memo) {
        exchanging = true;
        const QString result = SendSstp(exchangeContext, port, script, name, memo);
        exchanging = false;
        return result;
    };
    addDueIn(1, QStringLiteral("hung"));
    PaintCounter counter;
    QWidget *countdown = top.findChild<QLabel *>(QStringLiteral("lblTime(0)"));
    countdown->installEventFilter(&counter);
    top.viewTimeTable(0);
    top.show();
    scheduler.start();

    // Both conditions are needed: the flag shows that the exchange has begun, and the recorded
    // request shows that it has got as far as waiting for the peer's answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return exchanging && mascot.requests().size() == 1; }, 4000));
    const int paintsBefore = counter.paints;
    // Five rounds of 50 ms make the 250 ms named below. Each round asks for a repaint and lets the
    // event loop deliver it. If the exchange ended early the loop would stop, and the next check
    // would fail.
    for (int i = 0; i < 5 && exchanging; ++i) {
        countdown->update();
        QTest::qWait(50);
    }
    EXPECT_TRUE(exchanging) << "the peer answered nothing for 250 ms";
    EXPECT_GT(counter.paints, paintsBefore);
    // The row already reads as completed although the exchange that belongs to the completion has
    // not returned.
    EXPECT_EQ(top.findChild<QLabel *>(QStringLiteral("lblTime(0)"))->text(), completedText());
}

// The two programs' exchanges wait in queues of their own: with ZMemo accepting and never
// answering, the mascot host hears of each completion while ZMemo's first scan still hangs.
TEST_F(RunningClock, AHungZMemoHoldsUpNoNotifyToTheMascotHost) {
    RuntimeFolder runtime;
    const QString library = QStringLiteral(MBRLINK_PATH);
    QFile::copy(library, folder.filePath(QFileInfo(library).fileName()));
    FakeZMemo zmemo({"TMemoManWndMutex"}, replyWith({}, PeerClose::Never));
    FakePeer mascot({"sakura"}, replyWith("SSTP/1.4 200 OK\r\n\r\n"));
    ctx.settings.SendDSCP = true;
    ctx.settings.SendSSTP = true;
    ctx.settings.PortSSTP = QString::number(mascot.port());
    // The hook holds its own share of the flag, so the flag lives as long as the hook and can
    // still be written by an exchange that outlasts the test body.
    auto zmemoExchanging = std::make_shared<std::atomic<bool>>(false);
    scheduler.completion().hooks.NotifyZMemo = [zmemoExchanging](AppContext &exchangeContext,
                                                                 const QString &message) {
        *zmemoExchanging = true;
        const QString result = NotifyZMemo(exchangeContext, message);
        *zmemoExchanging = false;
        return result;
    };
    addDueIn(3600, QStringLiteral("first"));
    addDueIn(3602, QStringLiteral("second"));
    scheduler.start();

    // This makes the first entry due and leaves the second about two seconds ahead; the later
    // shift of 2 brings the total to 3602 and makes the second due as well.
    clock.setForward(3600);
    scheduler.wallClockSet();
    // The test goes on once ZMemo's exchange is pending and the mascot host has its first request,
    // so the second completion really meets a hanging queue.
    ASSERT_TRUE(QTest::qWaitFor([&] { return *zmemoExchanging && mascot.requests().size() == 1; }, 4000));
    clock.setForward(2);
    scheduler.wallClockSet();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mascot.requests().size() == 2; }, 4000));
    EXPECT_TRUE(*zmemoExchanging) << "the second NOTIFY waited for ZMemo's scan to give up";
    // One request in all: the second completion has sent ZMemo nothing while the first exchange is
    // still waiting for its reply.
    EXPECT_EQ(zmemo.requests(), std::vector<std::string>{"LIST DSCP/1.2\r\n\r\n"});
}

} // namespace
