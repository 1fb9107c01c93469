// The list's time and page texts.
#include "engine/ListTexts.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace {

// Checks the texts a list shows for an entry's completion time, its remaining time and its page
// number. Each time case adds its seconds to one fixed moment, 09:00:00 on 2 July 2014, so the
// results don't depend on the real clock. The page texts need only a page index and an entry
// count.
const LocalDateTime Now = LocalDateTime::fromParts(2014, 7, 2, 9, 0, 0);

struct TimeCase : NamedCase {
    qint64 secondsLeft;
    const char *completion;
    const char *remaining;
    const char *remainingCompact;
};

class ListTimeTexts : public testing::TestWithParam<TimeCase> {};

TEST_P(ListTimeTexts, CompletionAndRemainingTimes) {
    const TimeCase c = GetParam();
    // The remaining time changes form at 86400 seconds, the completion time one second later. The
    // compact form leaves out whole days, so 30 hours reads 06:00:00.
    const LocalDateTime due = Now.addWallSeconds(c.secondsLeft);
    EXPECT_EQ(completionTimeText(Now, due), QString::fromUtf8(c.completion));
    EXPECT_EQ(remainingTimeText(Now, due), QString::fromUtf8(c.remaining));
    EXPECT_EQ(remainingTimeOfDayText(Now, due), QString::fromUtf8(c.remainingCompact));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ListTimeTexts,
    testing::Values(TimeCase{"OneSecond", 1, "09:00:01", "00:00:01", "00:00:01"},
                    TimeCase{"ThreeHours", 3 * 3600 + 5 * 60 + 9, "12:05:09", "03:05:09", "03:05:09"},
                    TimeCase{"JustUnderADay", 86399, "08:59:59", "23:59:59", "23:59:59"},
                    // Exactly a day: still within a day for the completion time, one day left.
                    TimeCase{"ExactlyADay", 86400, "09:00:00", "1日 00:00", "00:00:00"},
                    TimeCase{"JustOverADay", 86401, "7/3 09:00", "1日 00:00", "00:00:01"},
                    TimeCase{"ThirtyHours", 30 * 3600, "7/3 15:00", "1日 06:00", "06:00:00"},
                    TimeCase{"HundredDays", 100 * 86400 + 2 * 3600 + 30 * 60, "10/10 11:30", "100日 02:30",
                             "02:30:00"}),
    caseName);

// The page index counts from zero and the text from one. Page index 1 with ten entries gives 2/1:
// the index isn't pulled back to the last page.
TEST(ListPageText, CountsTenEntriesAPageAndKeepsAPagePastTheEnd) {
    EXPECT_EQ(pageText(0, 0), QStringLiteral("1/1"));
    EXPECT_EQ(pageText(0, 10), QStringLiteral("1/1"));
    EXPECT_EQ(pageText(0, 11), QStringLiteral("1/2"));
    EXPECT_EQ(pageText(1, 11), QStringLiteral("2/2"));
    EXPECT_EQ(pageText(1, 10), QStringLiteral("2/1"));
}

} // namespace
