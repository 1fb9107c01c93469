// The automatic entries for the server-time events, kept on Japan time wherever the player is.
#include "engine/ServerTimeEvents.h"
#include "app/ReferenceData.h"
#include "data/Categories.h"
#include "data/TimeTable.h"
#include "support/ManualClock.h"
#include "support/NamedCase.h"
#include "support/ScopedTimeZone.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

// Checks that daily events set in Japan time become table entries at the right moment on the
// player's clock. nextServerOccurrence turns a time of day into the next local moment, tested
// across zones and clock changes. CheckServerTime then adds an automatic entry for each event that
// lacks one at its next moment, sorts the table and returns whether it added anything. A check
// therefore depends on the entries earlier checks left, and it ends the current selection before
// rows move.
LocalDateTime at(int y, int mo, int d, int h, int mi, int s = 0) {
    return LocalDateTime::fromParts(y, mo, d, h, mi, s);
}

// now and expected are wall-clock times in the case's zone, while timeOfDay is Japan time written
// as hours, minutes and seconds, two digits each.
struct OccurrenceCase : NamedCase {
    const char *zone;
    LocalDateTime now;
    const char *timeOfDay;
    LocalDateTime expected;
};

class NextServerOccurrence : public testing::TestWithParam<OccurrenceCase> {};

TEST_P(NextServerOccurrence, IsTheMomentJapanShowsTheTimeOnThePlayersClock) {
    const OccurrenceCase c = GetParam();
    // The zone must be switched before the call, since now carries no zone of its own.
    const ScopedTimeZone zone(c.zone);
    LocalDateTime next;
    ASSERT_TRUE(nextServerOccurrence(c.now, QString::fromLatin1(c.timeOfDay), next));
    EXPECT_EQ(next.toString(), c.expected.toString());
}

// Worked through for BerlinSummer: 10:00 there is 17:00 in Japan, so 15:00 has passed for that
// day. The next one is 15:00 on 3 July in Japan, which is 08:00 in Berlin. In the New York pair
// the two moments are 24 hours apart, yet the local time moves from 13:00 to 14:00, so adding a
// day to the local time would be an hour off.
INSTANTIATE_TEST_SUITE_P(
    Zones, NextServerOccurrence,
    testing::Values(
        // On Japan time nothing moves: today when it is still to come (or now), else tomorrow.
        OccurrenceCase{"TokyoLaterToday", "Asia/Tokyo", at(2014, 7, 2, 10, 0), "150000",
                       at(2014, 7, 2, 15, 0)},
        OccurrenceCase{"TokyoTomorrow", "Asia/Tokyo", at(2014, 7, 2, 10, 0), "030000", at(2014, 7, 3, 3, 0)},
        OccurrenceCase{"TokyoAtTheMoment", "Asia/Tokyo", at(2014, 7, 2, 15, 0), "150000",
                       at(2014, 7, 2, 15, 0)},
        OccurrenceCase{"TokyoJustPast", "Asia/Tokyo", at(2014, 7, 2, 15, 0, 1), "150000",
                       at(2014, 7, 3, 15, 0)},
        // Berlin in summer is seven hours behind Japan.
        OccurrenceCase{"BerlinSummer", "Europe/Berlin", at(2014, 7, 2, 10, 0), "150000",
                       at(2014, 7, 3, 8, 0)},
        // The night Berlin springs forward: 03:00 and 05:00 in Japan fall before it (eight hours
        // behind), 15:00 after it (seven).
        OccurrenceCase{"BerlinBeforeSpringForward", "Europe/Berlin", at(2014, 3, 29, 12, 0), "030000",
                       at(2014, 3, 29, 19, 0)},
        OccurrenceCase{"BerlinBeforeSpringForwardQuests", "Europe/Berlin", at(2014, 3, 29, 12, 0), "050000",
                       at(2014, 3, 29, 21, 0)},
        OccurrenceCase{"BerlinAfterSpringForward", "Europe/Berlin", at(2014, 3, 29, 12, 0), "150000",
                       at(2014, 3, 30, 8, 0)},
        OccurrenceCase{"BerlinAfterFallBack", "Europe/Berlin", at(2014, 10, 25, 12, 0), "150000",
                       at(2014, 10, 26, 7, 0)},
        // New York springs forward between one exercise refresh and the next: 13:00, then 14:00.
        OccurrenceCase{"NewYorkBeforeSpringForward", "America/New_York", at(2014, 3, 8, 12, 0), "030000",
                       at(2014, 3, 8, 13, 0)},
        OccurrenceCase{"NewYorkAfterSpringForward", "America/New_York", at(2014, 3, 8, 13, 0, 1), "030000",
                       at(2014, 3, 9, 14, 0)}),
    caseName);

// An hour of 25 is reported through the return value, so a caller has to test it before using
// next.
TEST(NextServerOccurrence, RefusesATimeOfDayThatIsNone) {
    LocalDateTime next;
    EXPECT_FALSE(nextServerOccurrence(at(2014, 7, 2, 10, 0), QStringLiteral("250000"), next));
}

class ServerTimeCheck : public testing::Test {
  protected:
    ServerTimeCheck() {
        addBuiltInCategories(ctx);
        rebuildServerEvents(ctx);
    }

    // One line per row in table order, so comparing the list checks the sorting as well as the
    // contents.
    QStringList entries() const {
        QStringList shown;
        for (const TimeTableEntry &e : ctx.TimeTable)
            shown.append(e.dueAt.toString() + u' ' + e.subCategory + u' ' + e.memo + u' ' +
                         GetCategoryName(ctx, e.category));
        return shown;
    }

    // Members are built in this order: the zone is set before the clock and context exist, and the
    // context before the editing and events objects that refer to it. On Tokyo time the clock's
    // readings are Japan time.
    ScopedTimeZone tokyo{"Asia/Tokyo"};
    ManualClock clock{at(2014, 7, 2, 10, 0)};
    ScriptedPrompts prompts;
    AppContext ctx{QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts};
    TopEditing editing{ctx};
    ServerTimeEvents events{ctx, editing};
};

TEST_F(ServerTimeCheck, TheFirstCheckAddsOneEntryPerEventSorted) {
    // At 10:00 the 15:00 event is still to come today, while 03:00 and 05:00 have passed and land
    // on the next day.
    EXPECT_TRUE(events.CheckServerTime());
    EXPECT_EQ(entries(), (QStringList{u"2014/07/02 15:00:00 auto 演習相手の更新 その他"_qs,
                                      u"2014/07/03 03:00:00 auto 演習相手の更新 その他"_qs,
                                      u"2014/07/03 05:00:00 auto 任務（クエスト）の更新 その他"_qs}));
    for (const TimeTableEntry &e : ctx.TimeTable)
        EXPECT_TRUE(e.category == 0 && e.pending && e.durationSec == 0 && e.spare1.isEmpty())
            << e.memo.toStdString();
    // Each event now has its entry, so a repeated check adds nothing and says so.
    EXPECT_FALSE(events.CheckServerTime());
    EXPECT_EQ(ctx.TimeTable.size(), 3);
}

TEST_F(ServerTimeCheck, APassedEventGetsTomorrowsEntryAndTheCompletedOneStays) {
    events.CheckServerTime();
    // At exactly 15:00:00 the next occurrence is still this moment, and the existing entry covers
    // it. One second later it is 15:00 on 3 July, which has no entry yet.
    clock.set(at(2014, 7, 2, 15, 0));
    EXPECT_FALSE(events.CheckServerTime());
    clock.set(at(2014, 7, 2, 15, 0, 1));
    EXPECT_TRUE(events.CheckServerTime());
    EXPECT_EQ(ctx.TimeTable.size(), 4);
    EXPECT_EQ(ctx.TimeTable.at(0).dueAt, at(2014, 7, 2, 15, 0));
    // The new entry sorts last, behind the 03:00 and 05:00 entries of the same day.
    EXPECT_EQ(ctx.TimeTable.at(3).dueAt, at(2014, 7, 3, 15, 0));
}

TEST_F(ServerTimeCheck, OnlyAnAutomaticEntryCountsWhateverTheLetterCase) {
    addTimeTable(ctx, {.dueAt = at(2014, 7, 3, 5, 0), .category = 3, .memo = QStringLiteral("by hand")});
    addTimeTable(ctx, {.dueAt = at(2014, 7, 3, 3, 0),
                       .category = 0,
                       .subCategory = QStringLiteral("AUTO"),
                       .memo = QStringLiteral("renamed")});
    // Two entries are added, for 15:00 and 05:00. The one made by hand at 05:00 lacks the
    // automatic mark and doesn't count, while the AUTO entry at 03:00 does, although its memo
    // differs from the event's.
    EXPECT_TRUE(events.CheckServerTime());
    EXPECT_EQ(ctx.TimeTable.size(), 4);
    EXPECT_EQ(entries().filter(u"任務"_qs).size(), 1);
}

TEST_F(ServerTimeCheck, AddsNothingWhileSwitchedOffAndEverythingOnceOn) {
    ctx.settings.AutoSet = false;
    EXPECT_FALSE(events.CheckServerTime());
    EXPECT_TRUE(ctx.TimeTable.isEmpty());
    ctx.settings.AutoSet = true;
    EXPECT_TRUE(events.CheckServerTime());
    EXPECT_EQ(ctx.TimeTable.size(), 3);
}

// A removed automatic entry comes back at the next check, however soon, wherever it stood.
TEST_F(ServerTimeCheck, SeesEveryRemovalMadeBetweenTwoChecks) {
    events.CheckServerTime();
    // An entry is recognised by its mark and its time, so an edited memo doesn't bring a second
    // one.
    ctx.TimeTable.setMemo(2, QStringLiteral("typed over"));
    EXPECT_FALSE(events.CheckServerTime());
    // The last, first and middle rows are removed in turn; each check refills the table to three
    // sorted rows, so the indexes stay valid.
    for (const qsizetype removed : {2, 0, 1}) {
        delRec(ctx, removed);
        EXPECT_TRUE(events.CheckServerTime()) << removed;
        EXPECT_EQ(ctx.TimeTable.size(), 3);
        // Changing the category doesn't stop an entry from counting for its event either.
        ctx.TimeTable.setCategory(0, 3);
        EXPECT_FALSE(events.CheckServerTime()) << removed;
    }
}

TEST_F(ServerTimeCheck, AddingEntriesEndsTheSelectionBeforeTheSort) {
    addTimeTable(ctx, {.dueAt = at(2014, 7, 2, 23, 0), .category = 3, .memo = QStringLiteral("mine")});
    ASSERT_TRUE(editing.lineClick(0, 0, TopColumn::Memo));
    QString firstWhenEnded;
    // The slot runs while the selection is ending and notes which row is first at that time.
    // Afterwards the 15:00 entry stands first and mine has moved to row 1, so reading mine here
    // proves the selection ended before the sort. A selection kept by row number would otherwise
    // point at another entry.
    QObject::connect(&editing, &TopEditing::selectionEnded,
                     [&] { firstWhenEnded = ctx.TimeTable.at(0).memo; });
    EXPECT_TRUE(events.CheckServerTime());
    EXPECT_EQ(editing.TopSelected(), -1);
    EXPECT_EQ(ctx.TimeTable.at(1).memo, u"mine"_qs);
    // An editor that still had a keystroke to store writes nowhere.
    EXPECT_FALSE(editing.MemoEdit(QStringLiteral("typed late")));
    EXPECT_EQ(ctx.TimeTable.at(1).memo, u"mine"_qs);
    EXPECT_EQ(firstWhenEnded, u"mine"_qs);
}

} // namespace
