// The compact window: switching, stepping, deletion and the position hand-over.
#include "WindowsFixture.h"
#include "support/NamedCase.h"

namespace {

class CompactWindow : public WindowsFixture {
  protected:
    // Looks in the compact window alone; the main window's buttons are not reachable through this
    // helper.
    bool enabled(const char *name) const { return button(mini, QString::fromUtf8(name))->isEnabled(); }
};

TEST_F(CompactWindow, SwitchingHandsThePositionAndTheSoundBoxOver) {
    ctx.settings.UseWav = false;
    add(at(12, 0, 0), 3, QStringLiteral("first"));
    top.move(120, 80);
    top.show();
    // The table has one entry, so index 1 is past its end. The switch below must bring the index
    // back to 0 and show the first entry.
    mini.setMiniRecIndex(1);

    button(top, QStringLiteral("Command8"))->click();
    EXPECT_TRUE(mini.isVisible());
    EXPECT_FALSE(top.isVisible());
    // The windows take turns at one place on the screen: the compact window opens where the main
    // window stood, and further down the main window takes over the spot to which the compact one
    // was moved.
    EXPECT_EQ(mini.pos(), top.pos());
    EXPECT_EQ(ctx.settings.BootMode, 1);
    EXPECT_EQ(mini.MiniRecIndex(), 0);
    EXPECT_EQ(text(mini, QStringLiteral("lblMemo(0)")), QStringLiteral("first"));
    EXPECT_FALSE(mini.soundBoxChecked());
    // Setting the box is not a click: the setting and the player are left alone.
    EXPECT_TRUE(effects.log.isEmpty());
    EXPECT_FALSE(ctx.settings.UseWav);

    mini.move(300, 200);
    // Changed behind the compact window's back: the main window's box must be set from the setting
    // when it returns, not from the state it had when it was hidden.
    ctx.settings.UseWav = true;
    button(mini, QStringLiteral("Command4"))->click();
    EXPECT_TRUE(top.isVisible());
    EXPECT_FALSE(mini.isVisible());
    EXPECT_EQ(top.pos(), QPoint(300, 200));
    EXPECT_TRUE(top.soundBoxChecked());
    EXPECT_EQ(ctx.settings.BootMode, 0);
    EXPECT_EQ(row(0, QStringLiteral("lblMemo")), QStringLiteral("first"));
}

TEST_F(CompactWindow, StepsBetweenTheEndsWithoutWrapping) {
    for (const char *memo : {"a", "b", "c"})
        add(at(12, 0, 0), 3, QString::fromUtf8(memo));
    mini.showminiRec(0);
    mini.setMiniRecPos(0);
    // Indexes count from 0 and the label from 1, so index 0 of three entries reads 1/3.
    EXPECT_EQ(text(mini, QStringLiteral("lblPage")), QStringLiteral("1/3"));
    EXPECT_FALSE(enabled("btnPrev"));
    EXPECT_TRUE(enabled("btnNext"));
    // The entries are due at 12:00 and the test's clock stands at 11:00. This button is for
    // completed entries, so it is still disabled.
    EXPECT_FALSE(enabled("btnOK"));

    // One step more than there is room for: from index 0 the steps lead to 1 and 2, and the third
    // has to leave 2 alone. The way back repeats this at index 0.
    for (int i = 0; i < 3; ++i)
        mini.miniNext();
    EXPECT_EQ(mini.MiniRecIndex(), 2);
    EXPECT_EQ(text(mini, QStringLiteral("lblPage")), QStringLiteral("3/3"));
    EXPECT_EQ(text(mini, QStringLiteral("lblMemo(0)")), QStringLiteral("c"));
    EXPECT_TRUE(enabled("btnPrev"));
    EXPECT_FALSE(enabled("btnNext"));

    for (int i = 0; i < 3; ++i)
        mini.miniPrev();
    EXPECT_EQ(mini.MiniRecIndex(), 0);
    EXPECT_EQ(text(mini, QStringLiteral("lblMemo(0)")), QStringLiteral("a"));
}

TEST_F(CompactWindow, ShowsTheRemainingTimeWithoutDays) {
    // Thirty hours after 11:00 on July 2 is 17:00 on July 3. The remaining time drops the full
    // day, 30 - 24 = 6 hours, so the date in the next label is what tells the user about the extra
    // day.
    add(at(11, 0, 0).addWallSeconds(30 * 3600), 3, QStringLiteral("long"));
    mini.showminiRec(0);
    EXPECT_EQ(text(mini, QStringLiteral("lblTime(0)")), QStringLiteral("06:00:00"));
    EXPECT_EQ(text(mini, QStringLiteral("lblEst(0)")), QStringLiteral("7/3 17:00"));
    EXPECT_EQ(text(mini, QStringLiteral("lblCat(0)")), QStringLiteral("建造"));
}

TEST_F(CompactWindow, DeletingCompletedEntriesStepsBackAndEndsBlank) {
    add(at(12, 0, 0), 3, QStringLiteral("a"));
    add(at(12, 0, 0), 3, QStringLiteral("b"));
    // Exactly the due moment, which already counts as completed; that is what enables the delete
    // button.
    clock.set(at(12, 0, 0));
    mini.setMiniRecIndex(1);
    mini.setMiniRecPos(1);
    mini.showminiRec(1);
    ASSERT_TRUE(enabled("btnOK"));

    button(mini, QStringLiteral("btnOK"))->click();
    // Deleting the last of two entries leaves index 1 without an entry, so the window steps back
    // to 0. Deleting the one that remains gives -1, the index for an empty table.
    EXPECT_EQ(mini.MiniRecIndex(), 0);
    EXPECT_EQ(text(mini, QStringLiteral("lblPage")), QStringLiteral("1/1"));
    EXPECT_EQ(text(mini, QStringLiteral("lblMemo(0)")), QStringLiteral("a"));

    button(mini, QStringLiteral("btnOK"))->click();
    EXPECT_EQ(mini.MiniRecIndex(), -1);
    EXPECT_TRUE(ctx.TimeTable.isEmpty());
    // The log holds a record for each of the two entries although the table itself is empty.
    EXPECT_EQ(ctx.LogTable.records.size(), 2);
    EXPECT_TRUE(text(mini, QStringLiteral("lblPage")).isEmpty());
    EXPECT_TRUE(text(mini, QStringLiteral("lblMemo(0)")).isEmpty());
    for (const char *name : {"btnPrev", "btnNext", "btnOK"})
        EXPECT_FALSE(enabled(name)) << name;
}

// One due moment and category name, with the text expected for the moment. The name inherited from
// NamedCase comes first in the initialisers and serves to name the test.
struct FitCase : NamedCase {
    LocalDateTime due;
    const char *completionTime;
    const char *categoryName;
};

class CompactValues : public CompactWindow, public testing::WithParamInterface<FitCase> {
  protected:
    // The right end of the widest title text: a value must not run into it.
    int titlesEnd() const {
        int end = 0;
        for (const char *name : {"lblTitle1", "lblTitle2", "lblTitle3"}) {
            const QLabel *title = mini.findChild<QLabel *>(QString::fromUtf8(name));
            // Measures the text, not the label: a title label may be wider than its words, and a
            // value may lie over that unused part.
            end = std::max(end, title->x() + title->fontMetrics().horizontalAdvance(title->text()));
        }
        return end;
    }
};

// The 61-pixel value labels cut a date at both ends ("12/20 11:29" read "2/20 11:2", which looks
// like February); a long value widens its label within the window instead, in the same font.
TEST_P(CompactValues, ShowTheirWholeTextInsideTheWindow) {
    const FitCase c = GetParam();
    // A category made for the test lets a name of any length reach the label.
    ctx.Categories.append({101, QString::fromUtf8(c.categoryName), 3});
    addTimeTable(ctx, {.dueAt = c.due, .category = 101, .memo = QStringLiteral("memo")});
    mini.showminiRec(0);

    for (const auto &[name, expected] :
         {std::pair{"lblEst(0)", c.completionTime}, {"lblCat(0)", c.categoryName}}) {
        const QLabel *label = mini.findChild<QLabel *>(QString::fromUtf8(name));
        SCOPED_TRACE(name);
        // The right text comes first, as the width checks below would pass easily on an empty or
        // shortened one.
        ASSERT_EQ(label->text(), QString::fromUtf8(expected));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_TRUE(mini.rect().contains(label->geometry()));
        // The left edge of the value must stay to the right of the titles, which limits how far a
        // label may widen in that direction.
        EXPECT_GT(label->x(), titlesEnd());
    }
    const QLabel *completion = mini.findChild<QLabel *>(QStringLiteral("lblEst(0)"));
    EXPECT_EQ(completion->font(), mini.findChild<QLabel *>(QStringLiteral("lblTitle2"))->font())
        << "a date keeps the font of every other label";
}

// A moment on the clock's own day is shown as a time with seconds; other days show month, day and
// minutes without the year. The December dates have two digits in each place, which makes them the
// widest.
INSTANTIATE_TEST_SUITE_P(
    Texts, CompactValues,
    testing::Values(FitCase{"TimeOfDay", at(12, 0, 0), "12:00:00", "建造"},
                    FitCase{"DateInJuly", LocalDateTime::fromParts(2014, 7, 12, 9, 5, 0), "7/12 09:05",
                            "遠征"},
                    FitCase{"DateInDecember", LocalDateTime::fromParts(2014, 12, 20, 11, 29, 0),
                            "12/20 11:29", "デイリー任務"},
                    FitCase{"LastMinuteOfTheYear", LocalDateTime::fromParts(2014, 12, 31, 23, 59, 0),
                            "12/31 23:59", "ウィークリー任務"}),
    caseName);

TEST_F(CompactWindow, AWidenedValueLabelReturnsToItsPlaceForAShorterTextOrNone) {
    add(at(12, 0, 0), 3, QStringLiteral("soon"));
    add(LocalDateTime::fromParts(2014, 12, 20, 11, 29, 0), 3, QStringLiteral("far"));
    const QLabel *completion = mini.findChild<QLabel *>(QStringLiteral("lblEst(0)"));
    // The place and size the label has while its text fits: 61 pixels wide, starting at x = 80.
    const QRect designed(80, 56, 61, 21);
    mini.showminiRec(1);
    // Makes sure that the long date really widened the label; otherwise the comparisons after it
    // would hold without anything having been restored.
    ASSERT_NE(completion->geometry(), designed);
    mini.showminiRec(0);
    EXPECT_EQ(completion->geometry(), designed);
    mini.showminiRec(1);
    // The table has two entries, so index 5 names none. The blank text must bring the label back
    // just as the short one did.
    mini.showminiRec(5);
    EXPECT_EQ(completion->geometry(), designed);
}

// An index left behind by removals in the main window names no entry: blank, and no crash.
TEST_F(CompactWindow, AnIndexPastTheTableShowsNothing) {
    add(at(12, 0, 0), 3, QStringLiteral("a"));
    mini.setMiniRecIndex(4);
    mini.showminiRec(4);
    mini.setMiniRecPos(4);
    mini.viewTimeMiniRealTime();
    EXPECT_TRUE(text(mini, QStringLiteral("lblTime(0)")).isEmpty());
    // The position is shown as it was given, 4 + 1 = 5 of one entry, and is not pulled back into
    // the table.
    EXPECT_EQ(text(mini, QStringLiteral("lblPage")), QStringLiteral("5/1"));
}

} // namespace
