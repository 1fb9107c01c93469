// The texts of the desktop notification of completed entries.
#include "engine/CompletionNotice.h"

#include <gtest/gtest.h>

namespace {

LocalDateTime at(int day, int hour, int minute) {
    return LocalDateTime::fromParts(2014, 7, day, hour, minute, 0);
}

TEST(CompletionNotice, OneEntryIsItsCategoryThenItsMemoAndDueTime) {
    const QList<CompletedEntry> one{{QStringLiteral("遠征"), QStringLiteral("海上護衛任務"), at(2, 12, 0)}};
    EXPECT_EQ(noticeSummary(one), QStringLiteral("遠征"));
    EXPECT_EQ(noticeBody(one, false), QStringLiteral("海上護衛任務\n07/02 12:00:00"));
    const QList<CompletedEntry> noMemo{{QStringLiteral("建造"), QString(), at(2, 12, 0)}};
    EXPECT_EQ(noticeBody(noMemo, false), QStringLiteral("07/02 12:00:00"));
}

// After a night asleep the entries of two days complete together, so each line carries its day.
TEST(CompletionNotice, SeveralEntriesAreOneLineEachUnderTheirCategories) {
    const QList<CompletedEntry> entries{
        {QStringLiteral("遠征"), QStringLiteral("海上護衛任務"), at(1, 23, 50)},
        {QStringLiteral("入渠"), QStringLiteral("長門"), at(2, 1, 5)},
        {QStringLiteral("遠征"), QString(), at(2, 3, 0)}};
    EXPECT_EQ(noticeSummary(entries), QStringLiteral("遠征、入渠"));
    EXPECT_EQ(
        noticeBody(entries, false),
        QStringLiteral("07/01 23:50:00 遠征 海上護衛任務\n07/02 01:05:00 入渠 長門\n07/02 03:00:00 遠征"));
}

// A service that reads markup would take a memo's "<" and "&" as the start of markup.
TEST(CompletionNotice, MarkupIsEscapedOnlyWhereTheServiceReadsIt) {
    const QList<CompletedEntry> one{{QStringLiteral("<b>"), QStringLiteral("A&B <i>"), at(2, 12, 0)}};
    EXPECT_EQ(noticeBody(one, true), QStringLiteral("A&amp;B &lt;i&gt;\n07/02 12:00:00"));
    EXPECT_EQ(noticeBody(one, false), QStringLiteral("A&B <i>\n07/02 12:00:00"));
    EXPECT_EQ(noticeBody(one + one, true),
              QStringLiteral(
                  "07/02 12:00:00 &lt;b&gt; A&amp;B &lt;i&gt;\n07/02 12:00:00 &lt;b&gt; A&amp;B &lt;i&gt;"));
    EXPECT_EQ(noticeSummary(one), QStringLiteral("<b>")) << "the summary is never markup";
}

} // namespace
