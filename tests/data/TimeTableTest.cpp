/*
 * Follows time-table entries from being added or loaded, through sorting, to being removed into
 * the log. Whether an entry is finished depends on the clock, its due time, its category and the
 * OneMinuteEarly setting, so the tests set a fixed time and often that setting before they load or
 * delete. Results are mostly compared as the list of memos in table order.
 */
#include "data/TimeTable.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace {

void add(AppContext &ctx, LocalDateTime due, qint32 category, const QString &memo) {
    addTimeTable(ctx, {.dueAt = due, .category = category, .memo = memo});
}

QStringList memos(const AppContext &ctx) {
    QStringList m;
    for (const TimeTableEntry &e : ctx.TimeTable)
        m.append(e.memo);
    return m;
}

} // namespace

// With the setting on, categories 1 and 2 end a minute before the due time and the others,
// including 0 and the user's own such as 101, at the due time itself. The limit is exclusive: for
// noon, category 1 is pending at 11:58:59 and no longer at 11:59:00.
TEST(IsEntryPending, OneMinuteEarlyOnlyForDockAndExpedition) {
    const LocalDateTime noon = at(2014, 7, 2, 12, 0);
    struct Case {
        bool early;
        qint32 category;
        LocalDateTime now;
        bool pending;
    };
    const Case cases[] = {
        {false, 1, at(2014, 7, 2, 11, 59, 59), true},
        {false, 1, noon, false},
        {true, 1, at(2014, 7, 2, 11, 58, 59), true},
        {true, 1, at(2014, 7, 2, 11, 59), false},
        {true, 2, at(2014, 7, 2, 11, 59), false},
        {true, 3, at(2014, 7, 2, 11, 59, 59), true},
        {true, 3, noon, false},
        {true, 0, at(2014, 7, 2, 11, 59, 30), true},
        {true, 101, at(2014, 7, 2, 11, 59, 30), true},
    };
    for (const Case &c : cases) {
        AppSettings s;
        s.OneMinuteEarly = c.early;
        EXPECT_EQ(IsEntryPending(s, c.now, noon, c.category), c.pending)
            << c.early << " cat " << c.category << " at " << c.now.toString().toStdString();
    }
}

TEST(TimeTable, SortIsStableAndMergesAppendedEntries) {
    TestWorld world;
    add(world.ctx, at(2014, 7, 2, 10, 0), 1, u"A"_qs);
    add(world.ctx, at(2014, 7, 2, 9, 0), 1, u"B"_qs);
    add(world.ctx, at(2014, 7, 2, 10, 0), 1, u"C"_qs);
    sortTask(world.ctx);
    EXPECT_EQ(memos(world.ctx), (QStringList{u"B"_qs, u"A"_qs, u"C"_qs}));

    // D, E and F are appended behind an already sorted table. E is due at 10:00 like A and C and
    // must come after both, since entries of equal time keep the order they were added in.
    add(world.ctx, at(2014, 7, 2, 9, 30), 1, u"D"_qs);
    add(world.ctx, at(2014, 7, 2, 10, 0), 1, u"E"_qs);
    add(world.ctx, at(2014, 7, 2, 8, 0), 1, u"F"_qs);
    // Index 0 is B at this point. F, due at 8:00, goes ahead of it in the sort, so the cleared
    // flag must be found at index 1.
    world.ctx.TimeTable.setPending(0, false);
    sortTask(world.ctx);
    EXPECT_EQ(memos(world.ctx), (QStringList{u"F"_qs, u"B"_qs, u"D"_qs, u"A"_qs, u"C"_qs, u"E"_qs}));
    EXPECT_FALSE(world.ctx.TimeTable.at(1).pending) << "the flag moves with its entry";
}

TEST(TimeTable, DelRecLogsAndIgnoresBadIndices) {
    TestWorld world;
    world.ctx.TimeTable.append(
        {3, at(2014, 7, 2, 10, 0), 2, u"exp001"_qs, u"m"_qs, u"a"_qs, u"b"_qs, u"c"_qs, 9, 900, true});
    // With one entry, -1 and 1 lie just outside the valid range on either side; neither may remove
    // or log anything.
    delRec(world.ctx, -1);
    delRec(world.ctx, 1);
    EXPECT_EQ(world.ctx.TimeTable.size(), 1);
    EXPECT_TRUE(world.ctx.LogTable.records.isEmpty());
    delRec(world.ctx, 0);
    EXPECT_TRUE(world.ctx.TimeTable.isEmpty());
    // The log record takes a number of its own, 0, instead of the entry's 3, and leaves out the
    // subcategory and the duration.
    EXPECT_EQ(world.ctx.LogTable.records,
              (QList<LogRecord>{{0, at(2014, 7, 2, 10, 0), 2, u"m"_qs, u"a"_qs, u"b"_qs, u"c"_qs, 9}}));
}

TEST(TimeTable, DelFinishedDecidesByTheRuleNow) {
    TestWorld world;
    world.ctx.settings.OneMinuteEarly = true;
    // Half a minute before noon, the category 2 entry due at 12:00 has already ended at 11:59,
    // while the category 3 entry with the same due time still waits.
    world.clock.set(at(2014, 7, 2, 11, 59, 30));
    add(world.ctx, at(2014, 7, 2, 11, 0), 3, u"done"_qs);
    add(world.ctx, at(2014, 7, 2, 12, 0), 2, u"early"_qs);
    add(world.ctx, at(2014, 7, 2, 12, 0), 3, u"waiting"_qs);
    add(world.ctx, at(2014, 7, 2, 11, 30), 101, u"done too"_qs);
    delFinished(world.ctx);
    EXPECT_EQ(memos(world.ctx), QStringList{u"waiting"_qs});
    QStringList logged;
    for (const LogRecord &r : world.ctx.LogTable.records)
        logged.append(QString::number(r.logNo) + r.memo);
    // The removed entries are logged in table order, not by due time: the one due at 11:30 comes
    // last because it was added last.
    EXPECT_EQ(logged, (QStringList{u"0done"_qs, u"1early"_qs, u"2done too"_qs}));

    delFinished(world.ctx);
    EXPECT_EQ(world.ctx.LogTable.records.size(), 3) << "nothing finished, nothing logged";
}

TEST(TimeTable, LoadDecidesPendingOnce) {
    TestWorld world;
    world.ctx.settings.OneMinuteEarly = true;
    world.writeBytes(u"norvane.dat"_qs, "0\t2014/07/02 08:00:00\t3\r\n0\t2014/07/02 09:00:30\t1\r\n"
                                        "0\t2014/07/02 09:00:30\t3\r\n");
    // The clock and the setting must be in place before loading, since the flag is decided then.
    // At 09:00:00 the second row, category 1 and due at 09:00:30, already ended at 08:59:30; the
    // third has the same due time but category 3, so it is pending.
    world.clock.set(at(2014, 7, 2, 9, 0));
    ASSERT_TRUE(inputData(world.ctx));
    ASSERT_EQ(world.ctx.TimeTable.size(), 3);
    EXPECT_FALSE(world.ctx.TimeTable.at(0).pending);
    EXPECT_FALSE(world.ctx.TimeTable.at(1).pending);
    EXPECT_TRUE(world.ctx.TimeTable.at(2).pending);
}

// Each named field of an added entry lands in its own column of norvane.dat, pending and numbered 0.
TEST(TimeTable, AnAddedEntryWritesEveryFieldInItsColumn) {
    TestWorld world;
    world.clock.set(at(2014, 7, 2, 9, 0));
    // Each field has a different value, so two swapped columns would show in the bytes written.
    addTimeTable(world.ctx, {.dueAt = at(2014, 7, 2, 9, 5),
                             .category = 2,
                             .subCategory = u"exp001"_qs,
                             .memo = u"memo"_qs,
                             .spare1 = u"s1"_qs,
                             .spare2 = u"s2"_qs,
                             .spare3 = u"s3"_qs,
                             .spareNum = 7,
                             .durationSec = 900});
    ASSERT_EQ(world.ctx.TimeTable.size(), 1);
    EXPECT_TRUE(world.ctx.TimeTable.at(0).pending);
    ASSERT_TRUE(outputData(world.ctx));
    EXPECT_EQ(world.readBytes(u"norvane.dat"_qs),
              QByteArray("0\t2014/07/02 09:05:00\t2\texp001\tmemo\ts1\ts2\ts3\t7\t900\r\n"));
}
