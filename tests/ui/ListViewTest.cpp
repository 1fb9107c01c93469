// The main list: pages, the page label and the two time formats.
#include "WindowsFixture.h"
#include "support/NamedCase.h"

namespace {

// Fills the table, draws the main list and compares the label texts with literal strings, with the
// fixture's clock standing at 11:00. Two ways of drawing are told apart: viewTimeTable draws a
// given page in full, while viewTimeTableRealTime is the tick that refreshes the page on show. A
// change to the table or the clock is therefore followed by one of the two before the labels are
// read.
struct PagingCase : NamedCase {
    int entries;
    const char *firstPage;
    const char *afterNext;
    int rowsFilledAfterNext;
};

class Paging : public WindowsFixture, public testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, NextStopsAtTheLastPageAndPrevAtTheFirst) {
    const PagingCase c = GetParam();
    addMany(c.entries, at(13, 0, 0));
    top.viewTimeTable(0);
    EXPECT_EQ(text(top, QStringLiteral("lblPage")), QString::fromUtf8(c.firstPage));

    top.TopNext();
    // The second call is the one that tests the stop: with eleven entries the first already
    // reaches 2/2, with ten or none there is no page to turn to.
    top.TopNext();
    EXPECT_EQ(text(top, QStringLiteral("lblPage")), QString::fromUtf8(c.afterNext));
    int filled = 0;
    // Counts the rows with a memo, so rows left over from the first page would show up as too
    // many.
    for (int r = 0; r < FrmTop::RowsPerPage; ++r)
        filled += !row(r, QStringLiteral("lblMemo")).isEmpty();
    EXPECT_EQ(filled, c.rowsFilledAfterNext);

    top.TopPrev();
    top.TopPrev();
    EXPECT_EQ(top.TopPage, 0);
    EXPECT_EQ(text(top, QStringLiteral("lblPage")), QString::fromUtf8(c.firstPage));
}

// The sizes lie around the page limit of ten rows: an empty table still counts as one page, ten
// entries just fill it, and the eleventh opens a second.
INSTANTIATE_TEST_SUITE_P(TableSizes, Paging,
                         testing::Values(PagingCase{"EmptyTable", 0, "1/1", "1/1", 0},
                                         PagingCase{"TenEntries", 10, "1/1", "1/1", 10},
                                         PagingCase{"ElevenEntries", 11, "1/2", "2/2", 1}),
                         caseName);

TEST_F(WindowsFixture, APageEmptiedByRemovalsStaysShownPastTheEnd) {
    addMany(11, at(13, 0, 0));
    top.viewTimeTable(0);
    top.TopNext();
    delRec(ctx, 10);
    top.viewTimeTable(top.TopPage);
    // Ten entries are left, which is one page, but viewTimeTable keeps to the page it is given:
    // the label reads page 2 of 1 and the rows are blank.
    EXPECT_EQ(text(top, QStringLiteral("lblPage")), QStringLiteral("2/1"));
    for (int r = 0; r < FrmTop::RowsPerPage; ++r)
        EXPECT_TRUE(row(r, QStringLiteral("lblTime")).isEmpty()) << r;
}

TEST_F(WindowsFixture, RowsShowCountdownCompletionTimeCategoryAndMemo) {
    add(at(14, 0, 0), 2, QStringLiteral("三時間"));
    // Thirty hours from 11:00 is 17:00 on the next day: the countdown then reads one day and six
    // hours, and the completion time carries its date.
    add(at(11, 0, 0).addWallSeconds(30 * 3600), 999, QStringLiteral("三十時間"));
    top.viewTimeTable(0);
    EXPECT_EQ(row(0, QStringLiteral("lblTime")), QStringLiteral("03:00:00"));
    EXPECT_EQ(row(0, QStringLiteral("lblEst")), QStringLiteral("14:00:00"));
    EXPECT_EQ(row(0, QStringLiteral("lblCat")), QStringLiteral("遠征"));
    EXPECT_EQ(row(0, QStringLiteral("lblMemo")), QStringLiteral("三時間"));
    EXPECT_EQ(row(1, QStringLiteral("lblTime")), QStringLiteral("1日 06:00"));
    EXPECT_EQ(row(1, QStringLiteral("lblEst")), QStringLiteral("7/3 17:00"));
    EXPECT_EQ(row(1, QStringLiteral("lblCat")), QStringLiteral("その他"));

    // The tick only counts down; the completion time keeps its drawn form until the next redraw.
    clock.advance(7 * 3600);
    // At 18:00 there are 23 hours left, so the countdown changes to its form without days.
    top.viewTimeTableRealTime();
    EXPECT_EQ(row(1, QStringLiteral("lblTime")), QStringLiteral("23:00:00"));
    EXPECT_EQ(row(1, QStringLiteral("lblEst")), QStringLiteral("7/3 17:00"));
    top.viewTimeTable(0);
    // A full redraw drops the date although 17:00 is still on the next day: what counts is the
    // time left, not the calendar day.
    EXPECT_EQ(row(1, QStringLiteral("lblEst")), QStringLiteral("17:00:00"));
}

// The tick skips rows it already drew in the same second, but not once the table changed.
TEST_F(WindowsFixture, ATickInTheSameSecondRedrawsAfterTheTableChanged) {
    add(at(12, 0, 0), 3, QStringLiteral("first"));
    add(at(13, 0, 0), 3, QStringLiteral("second"));
    top.viewTimeTable(0);
    top.viewTimeTableRealTime();
    delRec(ctx, 0);
    // The clock has not moved since the last tick, so only the changed table can cause this
    // redraw. The 13:00 entry moves up and the second row is cleared.
    top.viewTimeTableRealTime();
    EXPECT_EQ(row(0, QStringLiteral("lblTime")), QStringLiteral("02:00:00"));
    EXPECT_EQ(row(1, QStringLiteral("lblTime")), QString());
    ctx.settings.OneMinuteEarly = true;
    ctx.TimeTable.setCategory(0, 1);
    // Due in exactly 60 seconds, the entry already reads as finished with OneMinuteEarly on.
    ctx.TimeTable.setDueAt(0, at(11, 1, 0));
    top.viewTimeTableRealTime();
    EXPECT_EQ(row(0, QStringLiteral("lblTime")), QStringLiteral("完了"));
}

TEST_F(WindowsFixture, ABackgroundPictureReplacesTheColumnTitles) {
    const QString picture = writePicture(QStringLiteral("bg1.png"), Qt::blue);
    // isVisible() is false for any child of a hidden window, so the window must be shown for these
    // checks.
    top.show();

    EXPECT_TRUE(top.setBackgroundPicture(picture));
    EXPECT_FALSE(top.findChild<QLabel *>(QStringLiteral("lblTitle4"))->isVisible());
    // A missing file is refused, and the titles hidden for the earlier picture come back.
    EXPECT_FALSE(top.setBackgroundPicture(folder.filePath(QStringLiteral("missing.jpg"))));
    EXPECT_TRUE(top.findChild<QLabel *>(QStringLiteral("lblTitle4"))->isVisible());

    QFile notAPicture(folder.filePath(QStringLiteral("bg2.jpg")));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("text");
    notAPicture.close();
    // A damaged picture must not stop the program from starting: the window stays plain.
    EXPECT_FALSE(mini.setBackgroundPicture(notAPicture.fileName()));
    // This window was not shown here, so isHidden() is asked: it tells whether the label itself
    // was hidden.
    EXPECT_FALSE(mini.findChild<QLabel *>(QStringLiteral("lblTitle1"))->isHidden());
}

} // namespace
