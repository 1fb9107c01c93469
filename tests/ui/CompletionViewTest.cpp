// Completion as the two windows' ticks drive it: once, in table order, on and off the page.
#include "WindowsFixture.h"
#include "support/NamedCase.h"

#include <QEventLoop>
#include <QTimer>

namespace {

TEST_F(WindowsFixture, ADueEntryCompletesOnceAlthoughBothTimersSeeIt) {
    add(at(12, 0, 0), 3, QStringLiteral("entry"));
    top.viewTimeTable(0);
    mini.showminiRec(0);

    // One second before the due moment the countdown reads 00:00:01 and no action has run, so the
    // completion can only come from the next change of the clock.
    clock.set(at(11, 59, 59));
    tickBoth();
    EXPECT_EQ(row(0, QStringLiteral("lblTime")), QStringLiteral("00:00:01"));
    EXPECT_EQ(plays(), 0);

    clock.set(at(12, 0, 0));
    tickBoth();
    // The second round of ticks and the redraw after it meet an entry that is already completed;
    // the counts of 1 below show that neither starts the actions again.
    tickBoth();
    mini.showminiRec(0);
    EXPECT_EQ(plays(), 1);
    EXPECT_EQ(flashes(), 1);
    EXPECT_EQ(row(0, QStringLiteral("lblTime")), QStringLiteral("完了"));
    EXPECT_EQ(text(mini, QStringLiteral("lblTime(0)")), QStringLiteral("完了"));
    EXPECT_TRUE(button(mini, QStringLiteral("btnOK"))->isEnabled());
}

// The page on show, and the memos of the two due entries in the order in which they must complete.
struct OrderCase : NamedCase {
    qint32 page;
    const char *first;
    const char *second;
};

class CompletionOrder : public WindowsFixture, public testing::WithParamInterface<OrderCase> {};

// The shown rows complete first, then the rest of the table from the top.
TEST_P(CompletionOrder, ShownRowsFirstThenTableOrder) {
    // Twelve entries fill more than one page: index 2 lies on the first and index 11 on the
    // second. Just these two are moved to 12:00, so the other ten stay out of the result.
    addMany(12, at(13, 0, 0));
    ctx.TimeTable.setDueAt(2, at(12, 0, 0));
    ctx.TimeTable.setMemo(2, QStringLiteral("on page 1"));
    ctx.TimeTable.setDueAt(11, at(12, 0, 0));
    ctx.TimeTable.setMemo(11, QStringLiteral("on page 2"));
    top.TopPage = GetParam().page;
    top.viewTimeTable(top.TopPage);

    clock.set(at(12, 0, 0));
    tickBoth();
    // With page 0 shown the order is index 2, then 11. With page 1 shown it is 11, then 2, so
    // plain table order alone would fail the second case.
    EXPECT_EQ(completedMemos(),
              (QStringList{QString::fromUtf8(GetParam().first), QString::fromUtf8(GetParam().second)}));
    EXPECT_EQ(plays(), 2);
}

INSTANTIATE_TEST_SUITE_P(Pages, CompletionOrder,
                         testing::Values(OrderCase{"FirstPageShown", 0, "on page 1", "on page 2"},
                                         OrderCase{"SecondPageShown", 1, "on page 2", "on page 1"}),
                         caseName);

// A category, and whether an entry of it is already completed at 11:59 when it is due at 12:00.
struct EarlyCase : NamedCase {
    qint32 category;
    bool completesAt1159;
};

class OneMinuteEarly : public WindowsFixture, public testing::WithParamInterface<EarlyCase> {};

TEST_P(OneMinuteEarly, OnlyDockAndExpeditionCompleteAMinuteEarly) {
    ctx.settings.OneMinuteEarly = true;
    add(at(12, 0, 0), GetParam().category, QStringLiteral("entry"));
    top.viewTimeTable(0);
    clock.set(at(11, 59, 0));
    tickBoth();
    EXPECT_EQ(plays(), GetParam().completesAt1159 ? 1 : 0);
    clock.set(at(12, 0, 0));
    tickBoth();
    // One sound in total for each category: an entry that completed at 11:59 must not do so again
    // at 12:00, and one that did not must do so now.
    EXPECT_EQ(plays(), 1);
}

INSTANTIATE_TEST_SUITE_P(Categories, OneMinuteEarly,
                         testing::Values(EarlyCase{"Dock", 1, true}, EarlyCase{"Expedition", 2, true},
                                         EarlyCase{"Construction", 3, false},
                                         EarlyCase{"ServerEvent", 0, false},
                                         EarlyCase{"UserCategory", 101, false}),
                         caseName);

TEST_F(WindowsFixture, AnEntryAlreadyDueAtLoadShowsCompletedWithoutActions) {
    QFile file(ctx.filePath(QStringLiteral("norvane.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The clock stands at 11:00, so the first entry was due an hour before loading and the second
    // is still an hour ahead.
    file.write("0\t2014/07/02 10:00:00\t3\t\tpast\t\t\t\t0\t0\r\n"
               "0\t2014/07/02 12:00:00\t3\t\tfuture\t\t\t\t0\t0\r\n");
    // Closing writes out what is still buffered, so that inputData() finds the complete file.
    file.close();
    ASSERT_TRUE(inputData(ctx));
    top.viewTimeTable(0);
    mini.showminiRec(0);
    tickBoth();
    EXPECT_EQ(row(0, QStringLiteral("lblTime")), QStringLiteral("完了"));
    EXPECT_EQ(text(mini, QStringLiteral("lblTime(0)")), QStringLiteral("完了"));
    EXPECT_EQ(plays(), 0);

    clock.set(at(12, 0, 0));
    tickBoth();
    // The entry that was overdue at loading is missing from the list even after later ticks: its
    // actions are left out for good, not put off.
    EXPECT_EQ(completedMemos(), QStringList{QStringLiteral("future")});
}

// The idle ticks remember that nothing falls due before 13:00; an entry off the shown page edited
// to fall due in the past completes at the very next tick all the same.
TEST_F(WindowsFixture, AnEntryEditedIntoThePastCompletesAtTheNextTick) {
    addMany(12, at(13, 0, 0));
    top.viewTimeTable(0);
    // This tick comes before the edit on purpose. It lets the scheduler work out that 13:00 is the
    // next due moment, which the edit then has to overturn.
    tickBoth();
    ctx.TimeTable.setDueAt(11, at(10, 0, 0));
    ctx.TimeTable.setMemo(11, QStringLiteral("edited"));
    scheduler.tick();
    EXPECT_EQ(completedMemos(), QStringList{QStringLiteral("edited")});
}

// A message box inside the actions runs a nested event loop in which the clock ticks on; every
// entry still completes exactly once.
TEST_F(WindowsFixture, TicksInsideAMessageBoxOfACompletionRepeatNothing) {
    add(at(12, 0, 0), 3, QStringLiteral("a"));
    add(at(12, 0, 0), 3, QStringLiteral("b"));
    top.viewTimeTable(0);
    mini.showminiRec(0);
    // Stands in for a message box: for 350 ms a nested event loop calls Scheduler::tick every 50
    // ms, while the outer tick is still busy with the actions of the first entry.
    completion.hooks.flashVisibleWindow = [this] {
        QEventLoop messageBox;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, &scheduler, &Scheduler::tick);
        ticks.start(50);
        QTimer::singleShot(350, &messageBox, &QEventLoop::quit);
        messageBox.exec();
    };
    clock.set(at(12, 0, 0));
    scheduler.tick();
    // Both entries fall due at the same moment, so the nested ticks could complete the second
    // early or the first again. The list shows each of them once, in table order.
    EXPECT_EQ(completedMemos(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
