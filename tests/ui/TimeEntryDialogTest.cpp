// The time entry dialog opened from the main window's add button, worked as a user would.
#include "EntryDialogFixture.h"
#include "core/CodePage.h"
#include "support/NamedCase.h"
#include "support/ScopedTimeZone.h"

#include <QFile>
#include <QWindow>

namespace {

using TimeEntryDialog = EntryDialogFixture;

// The function given to openEntryDialog works the dialog while it is open; what follows the call
// sees the state after it has closed. The first opening leaves without confirming, so the table
// stays empty at the end.
TEST_F(TimeEntryDialog, OpensEmptyWithTheDurationUnknownAndBothActionsDisabled) {
    openEntryDialog([&] {
        EXPECT_EQ(top.frmTime().windowTitle(), u"予定を追加"_qs);
        EXPECT_EQ(top.frmTime().size(), QSize(332, 288));
        EXPECT_EQ(boxes(), (QStringList{{}, {}, {}}));
        EXPECT_EQ(box("txtMemo")->text(), QString());
        EXPECT_EQ(label("lblNeeds"), u"所要時間不明"_qs);
        EXPECT_FALSE(enabled("btnSetTime"));
        EXPECT_FALSE(enabled("btnMem"));
        EXPECT_EQ(list("cboCat")->currentText(), u"-----"_qs);
        EXPECT_EQ(items(list("cboCat")), (QStringList{u"-----"_qs, u"入渠"_qs, u"遠征"_qs, u"建造"_qs}));
        // isVisibleTo() asks whether the list would show if the dialog did, so the answer depends
        // on the list's own hidden state and not on the dialog's.
        EXPECT_FALSE(list("cboSubCat")->isVisibleTo(&top.frmTime()));
        EXPECT_FALSE(in<QLabel>(top.frmTime(), "lblRemarks")->isVisibleTo(&top.frmTime()));
        // What this opening leaves behind, the next one clears.
        type("txtMM", u"5"_qs);
        type("txtMemo", u"前回"_qs);
        list("cboCat")->setCurrentIndex(2);
    });
    openEntryDialog([&] {
        EXPECT_EQ(boxes(), (QStringList{{}, {}, {}}));
        EXPECT_EQ(box("txtMemo")->text(), QString());
        EXPECT_EQ(list("cboCat")->currentIndex(), 0);
        EXPECT_FALSE(list("cboSubCat")->isVisibleTo(&top.frmTime()));
        EXPECT_FALSE(enabled("btnSetTime"));
    });
    EXPECT_TRUE(ctx.TimeTable.isEmpty());
}

// The window manager keeps each dialog above the window it was opened from.
TEST_F(TimeEntryDialog, StaysAboveTheMainWindowAndThePresetDialogAboveIt) {
    // A widget has a windowHandle() only once its native window exists, so the main window has to
    // be shown before the handles are compared.
    top.show();
    FrmPriset &registration = top.frmTime().frmPriset();
    // Starts as null, so the comparison below fails if the preset dialog never opens.
    QWindow *belowRegistration = nullptr;
    openEntryDialog([&] {
        EXPECT_EQ(top.frmTime().windowHandle()->transientParent(), top.windowHandle());
        // btnMem is disabled until there is a duration.
        type("txtMM", u"5"_qs);
        // Has to be arranged before the click: a modal dialog runs inside the click, which returns
        // only after that dialog has closed.
        workNextModal(registration,
                      [&] { belowRegistration = registration.windowHandle()->transientParent(); });
        click("btnMem");
        EXPECT_EQ(belowRegistration, top.frmTime().windowHandle());
    });
}

TEST_F(TimeEntryDialog, NinetyMinutesKeepTheBoxAndEndNinetyMinutesAfterTheClick) {
    openEntryDialog([&] {
        type("txtMM", u"90"_qs);
        EXPECT_EQ(label("lblNeeds"), u"01時間 30分 00秒"_qs);
        // Typing does not normalise: the label reads 1 hour 30 minutes while the box keeps 90. The
        // step buttons do rewrite the boxes.
        EXPECT_EQ(box("txtMM")->text(), u"90"_qs);
        clock.advance(40); // the end counts from the click, not from the opening
        click("btnSetTime");
        EXPECT_FALSE(top.frmTime().isVisible());
    });
    ASSERT_EQ(ctx.TimeTable.size(), 1);
    const TimeTableEntry &entry = ctx.TimeTable.at(0);
    // The clock starts at 11:00:00; 40 seconds of waiting and 5400 of duration make 12:30:40.
    EXPECT_EQ(entry.dueAt, at(12, 30, 40));
    EXPECT_EQ(entry.durationSec, 5400);
    // With category "-----" the entry is stored without category or sub-category.
    EXPECT_EQ(entry.category, -1);
    EXPECT_EQ(entry.subCategory, QString());
    EXPECT_TRUE(entry.pending);
    EXPECT_EQ(row(0, QStringLiteral("lblCat")), u"その他"_qs);
}

TEST_F(TimeEntryDialog, TypedKeysAreDigitsSlashAndBackspaceAndASlashDisablesTheActions) {
    openEntryDialog([&] {
        type("txtHH", u"1a/"_qs);
        // The letter is dropped but the slash is accepted, and a box with a slash has no usable
        // number, so the whole duration becomes unknown.
        EXPECT_EQ(box("txtHH")->text(), u"1/"_qs);
        EXPECT_EQ(label("lblNeeds"), u"所要時間不明"_qs);
        EXPECT_FALSE(enabled("btnSetTime"));
        EXPECT_FALSE(enabled("btnMem"));
        QTest::keyClick(box("txtHH"), Qt::Key_Backspace);
        EXPECT_EQ(label("lblNeeds"), u"01時間 00分 00秒"_qs);
        EXPECT_TRUE(enabled("btnSetTime"));
        EXPECT_TRUE(enabled("btnMem"));
        type("txtSS", u"１2x"_qs);
        EXPECT_EQ(box("txtSS")->text(), u"2"_qs) << "a full-width digit is not a digit key";
    });
}

// The arrays hold hours, minutes and seconds in that order, as the exact text of the boxes: an
// empty string and "0" are different results.
struct StepCase : NamedCase {
    std::array<const char *, 3> before;
    const char *button;
    std::array<const char *, 3> after;
    const char *needs;
};

class StepButtons : public EntryDialogFixture, public testing::WithParamInterface<StepCase> {};

// A step has two ways to work. If the boxes give a usable total, the step is added to it and all
// three boxes are rewritten in normal form; if all are empty or one is unreadable, only the box of
// the button's own unit changes. Both ways stop at zero, and a total of zero reads as an unknown
// duration.
TEST_P(StepButtons, MoveTheTotalOrOnlyTheirOwnBox) {
    const StepCase c = GetParam();
    openEntryDialog([&] {
        const char *names[] = {"txtHH", "txtMM", "txtSS"};
        for (int i = 0; i < 3; ++i)
            type(names[i], QString::fromUtf8(c.before[i]));
        click(c.button);
        EXPECT_EQ(boxes(), (QStringList{QString::fromUtf8(c.after[0]), QString::fromUtf8(c.after[1]),
                                        QString::fromUtf8(c.after[2])}));
        EXPECT_EQ(label("lblNeeds"), QString::fromUtf8(c.needs));
    });
}

// Worked in seconds: 55 + 10 = 65 gives 0, 1, 5; 30 - 60 falls below zero and gives 0, 0, 0; 5400
// + 3600 = 9000 gives 2, 30, 0, with the empty boxes counted as zero. In the last case "1/" spoils
// the total, so the seconds go from 5 to 4 and the hours keep their slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepButtons,
    testing::Values(
        StepCase{"PlusOneMinuteFromEmptyWritesOnlyTheMinutes",
                 {"", "", ""},
                 "btnMM1P",
                 {"", "1", ""},
                 "00時間 01分 00秒"},
        StepCase{"MinusFromEmptyStopsAtZero", {"", "", ""}, "btnHH10M", {"0", "", ""}, "所要時間不明"},
        StepCase{"MinusOneMinuteFromThirtySecondsFloorsAtZero",
                 {"0", "0", "30"},
                 "btnMM1M",
                 {"0", "0", "0"},
                 "所要時間不明"},
        StepCase{"TenSecondsCarryIntoTheMinutes",
                 {"0", "0", "55"},
                 "btnSS10P",
                 {"0", "1", "5"},
                 "00時間 01分 05秒"},
        StepCase{
            "NinetyMinutesAreNormalised", {"", "90", ""}, "btnHH1P", {"2", "30", "0"}, "02時間 30分 00秒"},
        StepCase{"HoursHaveNoCap", {"99", "59", "59"}, "btnSS1P", {"100", "0", "0"}, "100時間 00分 00秒"},
        StepCase{"AnUnusableTotalStepsOnlyTheUnitsOwnBox",
                 {"1/", "", "5"},
                 "btnSS1M",
                 {"1/", "", "4"},
                 "所要時間不明"}),
    caseName);

TEST_F(TimeEntryDialog, AnExpeditionShowsItsRemarksAndOnlyTheCopyButtonFillsTheFields) {
    openEntryDialog([&] {
        // A value of the user's own, there to show that choosing an expedition leaves the boxes
        // alone and that the copy button overwrites them.
        type("txtSS", u"7"_qs);
        list("cboCat")->setCurrentIndex(2);
        EXPECT_TRUE(list("cboSubCat")->isVisibleTo(&top.frmTime()));
        // The entry "-----" is counted, so there are 31 expeditions and index 5 is the fifth of
        // them, stored as exp005.
        EXPECT_EQ(list("cboSubCat")->count(), 32);
        EXPECT_EQ(list("cboSubCat")->currentText(), u"-----"_qs);
        list("cboSubCat")->setCurrentIndex(5);
        EXPECT_EQ(label("lblRemarks"),
                  u"最小編成：4隻(必須：軽1,駆2)\n旗艦Lv3以上\n報酬：EX40/燃200/弾200/鋼20/ボ20"_qs);
        EXPECT_EQ(box("txtMemo")->text(), QString());
        EXPECT_EQ(boxes(), (QStringList{{}, {}, u"7"_qs}));

        click("Command3");
        EXPECT_EQ(box("txtMemo")->text(), u"海上護衛任務"_qs);
        // Copied values have two digits, unlike those the step buttons write, which have no
        // leading zero.
        EXPECT_EQ(boxes(), (QStringList{u"01"_qs, u"30"_qs, u"00"_qs}));
        EXPECT_EQ(label("lblNeeds"), u"01時間 30分 00秒"_qs);
        click("btnSetTime");
    });
    ASSERT_EQ(ctx.TimeTable.size(), 1);
    EXPECT_EQ(ctx.TimeTable.at(0).category, 2);
    EXPECT_EQ(ctx.TimeTable.at(0).subCategory, u"exp005"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"海上護衛任務"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).dueAt, at(12, 30, 0));
}

TEST_F(TimeEntryDialog, CopyWithoutACategoryWritesOtherAndLeavesTheDuration) {
    openEntryDialog([&] {
        type("txtSS", u"5"_qs);
        click("Command3");
        EXPECT_EQ(box("txtMemo")->text(), u"その他"_qs);
        // Without a category there is no duration to copy, so the typed 5 must not be cleared.
        EXPECT_EQ(boxes(), (QStringList{{}, {}, u"5"_qs}));
    });
}

// However the dialog closes, the list is sorted and shows its first page.
class ClosingTheDialog : public EntryDialogFixture, public testing::WithParamInterface<const char *> {};

TEST_P(ClosingTheDialog, LeavesTheTableButSortsItAndShowsPageOne) {
    addMany(10, at(13, 0, 0));
    // Added last though it is due first, so it can reach the first row only through a sort.
    add(at(12, 0, 0), 3, u"早い"_qs);
    // Leaves the first page, so that TopPage 0 at the end shows a real return.
    top.TopNext();
    const QString way = QString::fromLatin1(GetParam());
    openEntryDialog([&] {
        // A duration that could be set, yet none of the three ways out may store it: the table
        // keeps its 10 + 1 entries.
        type("txtMM", u"5"_qs);
        if (way == u"Cancel")
            click("btnCancel");
        else if (way == u"Escape")
            QTest::keyClick(&top.frmTime(), Qt::Key_Escape);
        else
            top.frmTime().close();
        EXPECT_FALSE(top.frmTime().isVisible());
    });
    EXPECT_EQ(ctx.TimeTable.size(), 11);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"早い"_qs);
    EXPECT_EQ(top.TopPage, 0);
    EXPECT_EQ(row(0, QStringLiteral("lblMemo")), u"早い"_qs);
}

// The parameter doubles as the test's name, for which GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Ways, ClosingTheDialog, testing::Values("Cancel", "Escape", "CloseBox"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

// Enter sets the entry once it can be set, wherever the focus is but on another push button,
// which takes Enter for itself; Esc still cancels (above).
TEST_F(TimeEntryDialog, EnterSetsTheEntryOnceItCanBeSet) {
    openEntryDialog([&] {
        QTest::keyClick(box("txtMM"), Qt::Key_Return);
        EXPECT_TRUE(top.frmTime().isVisible()) << "no duration yet";
        type("txtMM", u"5"_qs);
        type("txtMemo", u"演習"_qs);
        // Key_Enter is the key on the number pad and Key_Return the main one; both have to work.
        QTest::keyClick(box("txtMemo"), Qt::Key_Enter);
        EXPECT_FALSE(top.frmTime().isVisible());
    });
    openEntryDialog([&] {
        type("txtSS", u"30"_qs);
        // The duration is valid here, so if Enter went to the set button instead of the focused
        // Cancel, a second entry would appear in the table.
        QTest::keyClick(in<QPushButton>(top.frmTime(), "btnCancel"), Qt::Key_Return);
        EXPECT_FALSE(top.frmTime().isVisible());
    });
    ASSERT_EQ(ctx.TimeTable.size(), 1);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"演習"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).dueAt, at(11, 5, 0));
}

// The main window ends its selection on this signal.
TEST_F(TimeEntryDialog, TheMainWindowAnnouncesNewEntriesBeforeTheDialogOpens) {
    int beforeOpening = 0;
    // Adds 1 only if the dialog is still hidden when the signal comes; a signal sent after the
    // opening adds 0 and fails the check.
    QObject::connect(&top, &FrmTop::aboutToAddEntries, &top,
                     [&] { beforeOpening += !top.frmTime().isVisible(); });
    openEntryDialog([] {});
    EXPECT_EQ(beforeOpening, 1);
}

// The memo box keeps what the data files cannot hold out of the memo, so the entry saved is the
// entry shown.
TEST_F(TimeEntryDialog, TheMemoSavedIsTheMemoShown) {
    openEntryDialog([&] {
        type("txtSS", u"30"_qs);
        // The tab becomes one blank and the line break two, one for CR and one for LF. In
        // norvane.dat a tab separates fields and CR LF ends a record, so either of them inside a
        // memo would break the line apart.
        box("txtMemo")->insert(u"第一\t艦隊\r\n帰投"_qs);
        box("txtMemo")->insert(u"€"_qs);
        EXPECT_EQ(box("txtMemo")->text(), u"第一 艦隊  帰投"_qs);
        click("btnSetTime");
    });
    ASSERT_TRUE(outputData(ctx));
    QFile file(ctx.filePath(u"norvane.dat"_qs));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The last field is the duration of 30 seconds, and the due time is the 11:00:00 of the clock
    // plus those 30. The category -1 is written as it is, with an empty sub-category after it.
    EXPECT_EQ(fromCodePage(file.readAll()),
              u"0\t2014/07/02 11:00:30\t-1\t\t第一 艦隊  帰投\t\t\t\t0\t30\r\n"_qs);
}

// An entry lasts its duration in real time: 90 minutes from 01:30 on the night the clocks go
// forward end at 04:00 on the clock.
TEST_F(TimeEntryDialog, AnEntryAcrossTheSpringChangeEndsItsRealDurationLater) {
    const ScopedTimeZone berlin("Europe/Berlin");
    clock.set(LocalDateTime::fromParts(2014, 3, 30, 1, 30, 0));
    openEntryDialog([&] {
        type("txtMM", u"90"_qs);
        click("btnSetTime");
    });
    ASSERT_EQ(ctx.TimeTable.size(), 1);
    // Thirty minutes lead to 02:00, where the clock jumps to 03:00, and the other sixty to 04:00.
    // Adding 90 minutes to the clock's face would give 03:00, an hour too early.
    EXPECT_EQ(ctx.TimeTable.at(0).dueAt.toString(), u"2014/03/30 04:00:00"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).durationSec, 5400);
}

} // namespace
