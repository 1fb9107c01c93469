// Selecting a row of the main list and editing its entry in place; deleting entries.
#include "ModalAnswer.h"
#include "WindowsFixture.h"
#include "support/NamedCase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// A column number in these tests is an index into this array: 0 remaining time, 1 completion time,
// 2 category, 3 memo. Reordering it changes what every click(row, column) hits.
const QString Columns[] = {u"lblTime"_qs, u"lblEst"_qs, u"lblCat"_qs, u"lblMemo"_qs};

// The tests put entries into the table, have a page drawn, click row labels and editors by object
// name, then compare three things: the selected index, the parts on screen and the entry in
// ctx.TimeTable.
class Editing : public WindowsFixture {
  protected:
    Editing() {
        top.fillCategoryList();
        // isVisible() is true only while all parents are shown too, so with the window hidden
        // visibleParts() would read "00000" whatever was clicked.
        top.show();
    }

    // The row counts from the top of the page on screen, not from the start of the table: click(1,
    // 2) presses "lblCat(1)", which on page two is the table's entry 11.
    void click(int row, int column) {
        QTest::mouseClick(child<QLabel>(Columns[column] + u'(' + QString::number(row) + u')'),
                          Qt::LeftButton);
    }
    bool shown(const QString &name) const { return child<QWidget>(name)->isVisible(); }
    // Which of the bar, the delete button and the three editors show, in that order.
    QString visibleParts() const {
        // Comparing all five parts as one string also catches an editor left open by mistake:
        // "11010" means bar, delete button and category list, and neither of the other two
        // editors.
        QString parts;
        for (const QString &name :
             {u"shpSelect"_qs, u"btnDel"_qs, u"fraTime"_qs, u"cboCat"_qs, u"txtMemo"_qs})
            parts += shown(name) ? u'1' : u'0';
        return parts;
    }
    QLineEdit *box(const QString &name) const { return child<QLineEdit>(name); }
    // Keys are sent straight to the box, so it needs no focus, and they pass its input filter as
    // real typing does. Clearing first matters because the panel has already filled the box and
    // keys would be added to that text.
    void type(const QString &name, const QString &keys) {
        box(name)->clear();
        QTest::keyClicks(box(name), keys);
    }
    // The enabled state of btnTime is the window's verdict on the date and time boxes as they
    // stand.
    bool storable() const { return child<QAbstractButton>(u"btnTime"_qs)->isEnabled(); }
    // Keys and clicks reach the focus as a user's would.
    void activate() {
        // Qt reports hasFocus() as true only in the active window, so a test that looks at the
        // focus calls this after drawing the page and before its first click.
        top.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    }
    // Sent to the window, not to a widget: Qt passes the key to whichever control has the focus,
    // which shows where a user's next key would land.
    void pressKey(Qt::Key key) { QTest::keyClick(top.windowHandle(), key); }
};

const QString PanelBoxes[] = {u"txtYYYY"_qs, u"txtMonth"_qs, u"txtDD"_qs,
                              u"txtHH"_qs,   u"txtMM"_qs,    u"txtSS"_qs};

// One click on row 1: the column, whether both entries are already completed, and the expected
// visibleParts() string.
struct ColumnCase : NamedCase {
    int column;
    bool completed;
    const char *parts;
};

// Editing is already a gtest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class ClickedColumn : public Editing, public testing::WithParamInterface<ColumnCase> {};

TEST_P(ClickedColumn, SelectsTheRowAndOpensItsEditorOnlyOnAPendingEntry) {
    add(at(12, 0, 0), 3, u"first"_qs);
    add(at(13, 0, 0), 3, u"second"_qs);
    // 13:00 is the due time of the clicked second entry itself, so this also covers the boundary:
    // an entry due exactly now is completed by the tick that follows.
    if (GetParam().completed)
        clock.set(at(13, 0, 0));
    tickBoth();
    top.viewTimeTable(0);

    click(1, GetParam().column);
    EXPECT_EQ(top.TopSelected(), 1);
    EXPECT_EQ(visibleParts(), QString::fromLatin1(GetParam().parts));
}

// The first two digits are 1 throughout: any column selects the row. The last three depend on the
// column while the entry is pending, and stay 0 once it is completed. The remaining time has no
// editor in either state.
INSTANTIATE_TEST_SUITE_P(Columns, ClickedColumn,
                         testing::Values(ColumnCase{"RemainingTime", 0, false, "11000"},
                                         ColumnCase{"CompletionTime", 1, false, "11100"},
                                         ColumnCase{"Category", 2, false, "11010"},
                                         ColumnCase{"Memo", 3, false, "11001"},
                                         ColumnCase{"CompletedRemainingTime", 0, true, "11000"},
                                         ColumnCase{"CompletedCompletionTime", 1, true, "11000"},
                                         ColumnCase{"CompletedCategory", 2, true, "11000"},
                                         ColumnCase{"CompletedMemo", 3, true, "11000"}),
                         caseName);

TEST_F(Editing, AnEmptyRowOrTheBackgroundEndsTheSelection) {
    add(at(12, 0, 0), 3, u"only"_qs);
    top.viewTimeTable(0);
    click(0, 3);
    // The table holds one entry, so row 1 is an empty line of the page.
    click(1, 3);
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_EQ(visibleParts(), u"00000"_qs);

    // The row is selected anew before each further way of ending the selection, so that a pass
    // cannot come from the state the previous step left.
    click(0, 1);
    // Rows start at y 44 and are 20 apart, so the tenth ends at 244; y 252 is bare window below
    // them.
    QTest::mouseClick(&top, Qt::LeftButton, {}, QPoint(300, 252));
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_EQ(visibleParts(), u"00000"_qs);

    click(0, 2);
    // With a single entry there is no second page to turn to, yet paging still ends the selection.
    top.TopNext();
    EXPECT_EQ(top.TopSelected(), -1);
}

struct PlaceCase : NamedCase {
    int row;
    int panelTop;
};

class PanelPlace : public Editing, public testing::WithParamInterface<PlaceCase> {};

TEST_P(PanelPlace, OpensBelowTheUpperRowsAndAboveTheLowest) {
    // Ten entries fill the page, so the low rows can be selected.
    addMany(10, at(13, 0, 0));
    top.viewTimeTable(0);
    const int row = GetParam().row;
    click(row, 1);
    // Bar, delete button and panel are all placed from the row's top. Row 6 gives 44 + 120 = 164:
    // the bar starts at 160 and the button at 162.
    const int rowTop = 44 + 20 * row;
    EXPECT_EQ(child<QWidget>(u"fraTime"_qs)->geometry(), QRect(124, GetParam().panelTop, 417, 49));
    EXPECT_EQ(child<QWidget>(u"shpSelect"_qs)->geometry(), QRect(8, rowTop - 4, 569, 21));
    EXPECT_EQ(child<QWidget>(u"btnDel"_qs)->pos(), QPoint(12, rowTop - 2));
}

// Row 6 is the last with the panel below it: 164 + 16 = 180, ending at 229. From row 7 it opens
// above: 184 - 52 = 132, ending at 181, three pixels clear of the row's top.
INSTANTIATE_TEST_SUITE_P(Rows, PanelPlace,
                         testing::Values(PlaceCase{"Row6", 6, 44 + 120 + 16},
                                         PlaceCase{"Row7", 7, 44 + 140 - 52},
                                         PlaceCase{"Row8", 8, 44 + 160 - 52}),
                         caseName);

TEST_F(Editing, TheEditorsShowTheEntry) {
    add(LocalDateTime::fromParts(2014, 7, 2, 19, 5, 0), 2, u"遠征"_qs);
    // No category has the code 777. The list falls back to the dashes for it, and storing that
    // fallback would turn the code into -1.
    add(at(20, 0, 0), 777, u"no category"_qs);
    top.viewTimeTable(0);
    // A click in the time column fills the memo box and the category list as well, though both
    // stay hidden; their contents are read below without another click.
    click(0, 1);
    EXPECT_EQ(box(u"txtYYYY"_qs)->text() + u' ' + box(u"txtMonth"_qs)->text() + u' ' +
                  box(u"txtDD"_qs)->text() + u' ' + box(u"txtHH"_qs)->text() + u' ' +
                  box(u"txtMM"_qs)->text() + u' ' + box(u"txtSS"_qs)->text(),
              u"2014 7 2 19 5 0"_qs);
    EXPECT_TRUE(storable());
    EXPECT_EQ(box(u"txtMemo"_qs)->text(), u"遠征"_qs);
    EXPECT_EQ(child<QComboBox>(u"cboCat"_qs)->currentText(), u"遠征"_qs);
    click(1, 2);
    EXPECT_EQ(child<QComboBox>(u"cboCat"_qs)->currentText(), u"-----"_qs);
    // Filling the editors is no edit.
    EXPECT_EQ(ctx.TimeTable.at(1).category, 777);
}

TEST_F(Editing, TheDateTimeBoxesTakeOnlyDigitsAndSlashes) {
    add(at(12, 0, 0), 3, u"entry"_qs);
    top.viewTimeTable(0);
    click(0, 1);
    // The letters are dropped and "1/" remains. The slash may be typed, but the text is no number,
    // so storing is disabled.
    type(u"txtHH"_qs, u"a1b/"_qs);
    EXPECT_EQ(box(u"txtHH"_qs)->text(), u"1/"_qs);
    EXPECT_FALSE(storable());
    type(u"txtHH"_qs, u"13"_qs);
    // Deleting a character has to update the button just as typing does: 13 becomes 1, still a
    // valid hour.
    QTest::keyClick(box(u"txtHH"_qs), Qt::Key_Backspace);
    EXPECT_EQ(box(u"txtHH"_qs)->text(), u"1"_qs);
    EXPECT_TRUE(storable());

    // The seconds may be left empty, the year may not.
    box(u"txtSS"_qs)->clear();
    EXPECT_TRUE(storable());
    box(u"txtYYYY"_qs)->clear();
    EXPECT_FALSE(storable());
}

// The values are text because they are typed. Seconds have no field: that box keeps the 0 of the
// 12:00:00 entry.
struct DateCase : NamedCase {
    const char *year, *month, *day, *hours, *minutes;
    bool valid;
};

class TypedDate : public Editing, public testing::WithParamInterface<DateCase> {};

TEST_P(TypedDate, EnablesStoringOnlyForAValidDateTime) {
    add(at(12, 0, 0), 3, u"entry"_qs);
    top.viewTimeTable(0);
    click(0, 1);
    const DateCase c = GetParam();
    type(u"txtYYYY"_qs, QString::fromLatin1(c.year));
    type(u"txtMonth"_qs, QString::fromLatin1(c.month));
    type(u"txtDD"_qs, QString::fromLatin1(c.day));
    type(u"txtHH"_qs, QString::fromLatin1(c.hours));
    type(u"txtMM"_qs, QString::fromLatin1(c.minutes));
    EXPECT_EQ(storable(), c.valid);
}

// Each refused case has one box out of range, so it shows which check refused it. The 31st of June
// is accepted because a day past the month's end rolls over into the next month, here to the first
// of July.
INSTANTIATE_TEST_SUITE_P(Dates, TypedDate,
                         testing::Values(DateCase{"Valid", "2014", "7", "2", "23", "59", true},
                                         DateCase{"Month13", "2014", "13", "2", "9", "0", false},
                                         DateCase{"Year1979", "1979", "7", "2", "9", "0", false},
                                         DateCase{"Hour24", "2014", "7", "2", "24", "0", false},
                                         DateCase{"Minute60", "2014", "7", "2", "9", "60", false},
                                         DateCase{"Day31OfJune", "2014", "6", "31", "9", "0", true}),
                         caseName);

TEST_F(Editing, StoringMovesTheEntryToItsPlaceAndShowsPageOne) {
    addMany(12, at(13, 0, 0));
    top.TopNext();
    // Pages hold ten rows, so row 1 of page two is index 11, the last of the twelve.
    click(1, 1); // entry 11
    type(u"txtMonth"_qs, u"6"_qs);
    type(u"txtDD"_qs, u"31"_qs); // the first of July
    type(u"txtHH"_qs, u"12"_qs);
    QTest::mouseClick(child<QAbstractButton>(u"btnTime"_qs), Qt::LeftButton);

    EXPECT_EQ(top.TopPage, 0);
    EXPECT_EQ(text(top, u"lblPage"_qs), u"1/2"_qs);
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_EQ(visibleParts(), u"00000"_qs);
    // Moved to the first of July, the entry is earlier than all the others and goes from index 11
    // to 0. That is why the old selection index cannot be kept after storing.
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"11"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).dueAt.toString(), u"2014/07/01 12:00:00"_qs);
    EXPECT_EQ(row(0, u"lblMemo"_qs), u"11"_qs);
    // The new time is already past, and the row says so at once: no tick has run since storing.
    EXPECT_EQ(row(0, u"lblTime"_qs), u"完了"_qs);
}

TEST_F(Editing, ClosingThePanelKeepsTheSelectionAndStoresNothing) {
    add(at(12, 0, 0), 3, u"entry"_qs);
    top.viewTimeTable(0);
    click(0, 1);
    type(u"txtHH"_qs, u"9"_qs);
    // Qt hands a mouse press that a widget does not accept on to its parent, and a press on the
    // window ends the selection. The panel has to keep this one to itself.
    QTest::mouseClick(child<QWidget>(u"fraTime"_qs), Qt::LeftButton, {}, QPoint(200, 6));
    EXPECT_EQ(visibleParts(), u"11100"_qs) << "a click between the boxes is no click on the window";
    QTest::mouseClick(child<QAbstractButton>(u"btnTimeClose"_qs), Qt::LeftButton);
    EXPECT_EQ(visibleParts(), u"11000"_qs);
    EXPECT_EQ(top.TopSelected(), 0);
    EXPECT_EQ(ctx.TimeTable.at(0).dueAt, at(12, 0, 0));
}

// An editor opens without the focus, even when another editor held it: the next key changes
// nothing the user did not click into.
TEST_F(Editing, AnEditorOpensWithoutTheFocusTheMemoBoxHad) {
    add(at(12, 0, 0), 3, u"first"_qs);
    add(at(13, 0, 0), 3, u"second"_qs);
    top.viewTimeTable(0);
    activate();
    // The first click opens the memo box without the focus; it takes a second one, in the box, to
    // give it.
    click(0, 3);
    QTest::mouseClick(box(u"txtMemo"_qs), Qt::LeftButton);
    ASSERT_TRUE(box(u"txtMemo"_qs)->hasFocus());

    click(1, 1);
    for (const QString &name : PanelBoxes)
        EXPECT_FALSE(box(name)->hasFocus()) << name.toStdString();
    // Had the year box taken the focus, the 2 would change "2014"; had the hidden memo box kept
    // it, the first entry's memo would change. Both are checked.
    pressKey(Qt::Key_2);
    EXPECT_EQ(box(u"txtYYYY"_qs)->text(), u"2014"_qs);
    EXPECT_TRUE(storable());
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"first"_qs);
}

// Hiding a focused editor would hand the focus on to the next control, the sound box: a Space
// after "設定" or "X" would switch the sound off. The list takes it back instead.
TEST_F(Editing, AClosingPanelHandsItsFocusBackToTheList) {
    add(at(12, 0, 0), 3, u"entry"_qs);
    top.viewTimeTable(0);
    activate();
    // The starting states are noted rather than assumed, the tick box and the setting separately,
    // so a change in either one is seen.
    const bool boxTicked = top.soundBoxChecked();
    const bool soundOn = ctx.settings.UseWav;
    for (const QString &button : {u"btnTimeClose"_qs, u"btnTime"_qs}) {
        // Both buttons hide the panel, so each round opens it again.
        click(0, 1);
        QTest::mouseClick(box(u"txtSS"_qs), Qt::LeftButton);
        ASSERT_TRUE(box(u"txtSS"_qs)->hasFocus());
        QTest::keyClicks(box(u"txtSS"_qs), u"5"_qs);
        QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton);
        ASSERT_FALSE(shown(u"fraTime"_qs));
        EXPECT_TRUE(child<QWidget>(u"lstRows"_qs)->hasFocus()) << button.toStdString();
        pressKey(Qt::Key_Space);
        EXPECT_EQ(top.soundBoxChecked(), boxTicked) << button.toStdString();
        EXPECT_EQ(ctx.settings.UseWav, soundOn) << button.toStdString();
    }
}

// One box is retyped and the others keep the entry's 11:00:15, so the case's new time differs from
// that in a single part.
struct RetimeCase : NamedCase {
    const char *box;
    const char *text;
    bool dueAgain;
};

class RetimedAfterCompletion : public Editing, public testing::WithParamInterface<RetimeCase> {};

// The panel stays open while its entry completes; a time stored then decides whether the entry
// is due once more, with its sound, flash and notifications.
TEST_P(RetimedAfterCompletion, IsDueAgainOnlyWhenSetLaterThanNow) {
    add(at(11, 0, 15), 3, u"entry"_qs);
    top.viewTimeTable(0);
    click(0, 1);
    // The clock reaches the due time with the panel already open. In the other order the click
    // would find a completed entry and open no editor.
    clock.set(at(11, 0, 15));
    tickBoth();
    ASSERT_EQ(row(0, u"lblTime"_qs), u"完了"_qs);
    ASSERT_TRUE(shown(u"fraTime"_qs));

    type(QString::fromLatin1(GetParam().box), QString::fromLatin1(GetParam().text));
    QTest::mouseClick(child<QAbstractButton>(u"btnTime"_qs), Qt::LeftButton);
    EXPECT_EQ(ctx.TimeTable.at(0).pending, GetParam().dueAgain);
    // 11:05 is later than every time the cases store, so an entry that is due again has completed
    // a second time by now.
    clock.set(at(11, 5, 0));
    tickBoth();
    const int completions = GetParam().dueAgain ? 2 : 1;
    EXPECT_EQ(completedMemos(), QStringList(completions, u"entry"_qs));
    EXPECT_EQ(plays(), completions);
    EXPECT_EQ(flashes(), completions);
}

// Now is 11:00:15. Minute 1 gives 11:01:15, which is later and due again. Second 15 gives exactly
// now and second 5 gives 11:00:05; neither is later, so the count stays at one.
INSTANTIATE_TEST_SUITE_P(Times, RetimedAfterCompletion,
                         testing::Values(RetimeCase{"AMinuteLater", "txtMM", "1", true},
                                         RetimeCase{"ThatVerySecond", "txtSS", "15", false},
                                         RetimeCase{"Earlier", "txtSS", "5", false}),
                         caseName);

TEST_F(Editing, ChoosingACategoryStoresItsCodeAndTheDashesStoreNone) {
    add(at(12, 0, 0), 3, u"entry"_qs);
    top.viewTimeTable(0);
    click(0, 2);
    auto *list = child<QComboBox>(u"cboCat"_qs);
    list->setCurrentIndex(2);
    // Qt emits activated() for a user's choice but not for setCurrentIndex(), so the test emits it
    // itself, after the index is set so that both agree.
    emit list->activated(2);
    EXPECT_EQ(ctx.TimeTable.at(0).category, 2);
    EXPECT_EQ(row(0, u"lblCat"_qs), u"遠征"_qs);
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(ctx.TimeTable.at(0).category, -1);
    EXPECT_EQ(row(0, u"lblCat"_qs), u"その他"_qs);
    // Unlike the time panel, which closes on storing, the category list stays open after a choice.
    EXPECT_TRUE(list->isVisible());
}

// The memo box keeps what the file can hold: the text on screen is the text saved.
TEST_F(Editing, TheMemoIsStoredAsTypedAndKeptSavable) {
    add(at(12, 0, 0), 3, u"a"_qs);
    top.viewTimeTable(0);
    click(0, 3);
    QLineEdit *memo = box(u"txtMemo"_qs);
    memo->end(false);
    QTest::keyClicks(memo, u"bc"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"abc"_qs);
    EXPECT_EQ(row(0, u"lblMemo"_qs), u"abc"_qs);
    // insert() brings in characters that typing would not, as pasting does. The tab and both
    // line-end characters become one space each, hence two spaces before the e; the euro sign is
    // left out.
    memo->insert(u"\td\r\ne"_qs);
    memo->insert(u"€"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"abc d  e"_qs);
    EXPECT_EQ(memo->text(), ctx.TimeTable.at(0).memo);
    // The text has 8 characters by now, so 132 of the 200 fit.
    QTest::keyClicks(memo, QString(200, u'x'));
    EXPECT_EQ(ctx.TimeTable.at(0).memo.size(), 140);

    ASSERT_TRUE(outputData(ctx));
    QFile saved(ctx.filePath(u"norvane.dat"_qs));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The tab in front is the file's field separator. A tab kept inside the memo would split it
    // into two fields.
    EXPECT_TRUE(saved.readAll().contains("\tabc d  exxx"));
}

// A longer memo from the data file survives an edit: the box takes it whole, but no typing past it.
TEST_F(Editing, AMemoLongerThanTheTypingLimitIsEditedWhole) {
    // 150 + 2 = 152 characters, 12 over the typing limit of 140.
    const QString longMemo = QString(150, u'a') + u"末尾"_qs;
    add(at(12, 0, 0), 3, longMemo);
    add(at(13, 0, 0), 3, u"short"_qs);
    top.viewTimeTable(0);
    click(0, 3);
    QLineEdit *memo = box(u"txtMemo"_qs);
    EXPECT_EQ(memo->text(), longMemo);
    memo->end(false);
    QTest::keyClick(memo, Qt::Key_Backspace);
    // Backspace leaves 151 characters, so x fits and y is refused: for this memo the limit is its
    // own original length.
    QTest::keyClicks(memo, u"xy"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, longMemo.chopped(1) + u'x');

    // The same box now serves the second entry, so the raised limit of 152 must not carry over.
    click(1, 3);
    memo->end(false);
    QTest::keyClicks(memo, QString(200, u'x'));
    EXPECT_EQ(ctx.TimeTable.at(1).memo.size(), 140) << "a short memo is held to the limit again";
}

// The marker in subCategory and the AutoSet setting together decide which question is asked;
// fourLines is the expected outcome.
struct DeleteCase : NamedCase {
    const char *subCategory;
    bool autoSet;
    bool fourLines;
};

class DeleteQuestion : public Editing, public testing::WithParamInterface<DeleteCase> {
  protected:
    void SetUp() override {
        ctx.settings.AutoSet = GetParam().autoSet;
        // Added directly because the case sets the entry's subCategory. At 12:00 it comes before
        // the other entry, so it is row 0.
        addTimeTable(ctx, {.dueAt = at(12, 0, 0),
                           .category = 0,
                           .subCategory = QString::fromLatin1(GetParam().subCategory),
                           .memo = u"chosen"_qs});
        add(at(13, 0, 0), 3, u"other"_qs);
        top.viewTimeTable(0);
        // The memo click also opens an editor, so the tests see what the delete button does to an
        // open one.
        click(0, 3);
    }
    QString expectedQuestion() const {
        return GetParam().fourLines ? u"このレコードは、自動設定されたものです。\r\n"
                                      u"削除した場合、演習/任務の更新時刻の自動設定は解除されます。\r\n"
                                      u"(必要な場合は、設定画面から再設定できます。)\r\n"
                                      u"削除しても良いですか？"_qs
                                    : u"削除しても良いですか？"_qs;
    }
};

TEST_P(DeleteQuestion, YesRemovesAndLogsTheEntry) {
    prompts.answers = {true};
    QTest::mouseClick(child<QAbstractButton>(u"btnDel"_qs), Qt::LeftButton);
    // The recorded prompt is the title and the text joined by a bar.
    EXPECT_EQ(prompts.shown, QStringList{u"予定の削除|"_qs + expectedQuestion()});
    ASSERT_EQ(ctx.TimeTable.size(), 1);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"other"_qs);
    EXPECT_EQ(ctx.LogTable.records.size(), 1);
    EXPECT_EQ(ctx.LogTable.records.at(0).memo, u"chosen"_qs);
    // Deleting an automatic entry switches the automatic entries off.
    EXPECT_EQ(ctx.settings.AutoSet,
              GetParam().autoSet && QString::fromLatin1(GetParam().subCategory) != u"auto");
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_EQ(visibleParts(), u"00000"_qs);
    EXPECT_EQ(row(0, u"lblMemo"_qs), u"other"_qs);
}

TEST_P(DeleteQuestion, NoKeepsTheEntryAndTheSelection) {
    prompts.answers = {false};
    QTest::mouseClick(child<QAbstractButton>(u"btnDel"_qs), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{expectedQuestion()});
    EXPECT_EQ(ctx.TimeTable.size(), 2);
    EXPECT_EQ(ctx.settings.AutoSet, GetParam().autoSet);
    EXPECT_EQ(top.TopSelected(), 0);
    // Refusing keeps the bar and the delete button, but the memo editor that was open has closed:
    // "11001" became "11000".
    EXPECT_EQ(visibleParts(), u"11000"_qs);
}

INSTANTIATE_TEST_SUITE_P(Entries, DeleteQuestion,
                         testing::Values(DeleteCase{"Ordinary", "", true, false},
                                         DeleteCase{"AutomaticWhileOn", "auto", true, true},
                                         DeleteCase{"AutomaticWhileOff", "auto", false, false},
                                         // Only the marker as written makes an entry automatic here.
                                         DeleteCase{"UpperCaseMarker", "AUTO", true, false}),
                         caseName);

TEST_F(Editing, RemovingCompletedEntriesEndsTheSelectionAndShowsPageOne) {
    // 10:00 is already past for the fixture's clock, so the tick completes this entry and leaves
    // the other eleven pending.
    add(at(10, 0, 0), 3, u"done"_qs);
    addMany(11, at(13, 0, 0));
    tickBoth();
    top.TopNext();
    click(0, 0);
    QTest::mouseClick(child<QAbstractButton>(u"delFin"_qs), Qt::LeftButton);
    EXPECT_EQ(ctx.TimeTable.size(), 11);
    EXPECT_EQ(ctx.LogTable.records.size(), 1);
    EXPECT_EQ(top.TopPage, 0);
    EXPECT_EQ(top.TopSelected(), -1);
    // Eleven entries remain, one more than a page holds, so there are still two pages and the
    // return to page one is a real change.
    EXPECT_EQ(text(top, u"lblPage"_qs), u"1/2"_qs);

    // With nothing completed it still ends the selection and returns to page 1.
    top.TopNext();
    click(0, 3);
    QTest::mouseClick(child<QAbstractButton>(u"delFin"_qs), Qt::LeftButton);
    EXPECT_EQ(ctx.TimeTable.size(), 11);
    EXPECT_EQ(top.TopPage, 0);
    EXPECT_EQ(visibleParts(), u"00000"_qs);
}

// The selection is an index into the table that new entries re-sort: it ends, with its editor,
// before the entry dialog opens or a preset adds its entries.
class AddingEntries : public Editing, public testing::WithParamInterface<const char *> {};

TEST_P(AddingEntries, EndsTheSelectionAndItsEditorFirst) {
    add(at(12, 0, 0), 3, u"entry"_qs);
    ctx.Presets.append({0, 600, 3, {}, u"preset"_qs});
    top.refreshPresetButtons();
    top.viewTimeTable(0);
    click(0, 3);
    ASSERT_EQ(visibleParts(), u"11001"_qs);

    if (QString::fromLatin1(GetParam()) == u"EntryDialog") {
        // The expectations inside the callback run only if the dialog opens; without this flag a
        // dialog that stayed away would pass unnoticed.
        bool opened = false;
        workNextModal(top.frmTime(), [&] {
            opened = true;
            EXPECT_EQ(top.TopSelected(), -1);
            EXPECT_EQ(visibleParts(), u"00000"_qs);
        });
        QTest::mouseClick(button(top, u"Command3"_qs), Qt::LeftButton);
        EXPECT_TRUE(opened);
    } else {
        QTest::mouseClick(top.presetButton(0), Qt::LeftButton);
        EXPECT_EQ(ctx.TimeTable.size(), 2);
    }
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_EQ(visibleParts(), u"00000"_qs);
}

INSTANTIATE_TEST_SUITE_P(Ways, AddingEntries, testing::Values("EntryDialog", "PresetButton"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             // The parameter itself becomes the test's name, so it may hold only
                             // what gtest allows in one: no spaces or punctuation.
                             return std::string(info.param);
                         });

TEST_F(Editing, TheCompactWindowAndBackKeepTheSelectionAndItsEditor) {
    add(at(12, 0, 0), 3, u"entry"_qs);
    top.viewTimeTable(0);
    click(0, 3);
    // Switching to the compact window and back removes and adds nothing, so the index still means
    // the same entry and the open editor may stay.
    button(top, u"Command8"_qs)->click();
    button(mini, u"Command4"_qs)->click();
    EXPECT_EQ(top.TopSelected(), 0);
    EXPECT_EQ(visibleParts(), u"11001"_qs);
}

// The selection is an index into the table: a removal in the compact window ends it, so the
// memo box cannot write into the entry that took the removed one's place.
TEST_F(Editing, TheCompactWindowsDeleteEndsTheSelection) {
    add(at(10, 0, 0), 3, u"done"_qs);
    add(at(13, 0, 0), 3, u"next"_qs);
    top.viewTimeTable(0);
    tickBoth();
    click(0, 0);
    // Puts the compact window on the completed entry, the one selected in the main window. Once
    // btnOK removes it, index 0 belongs to "next".
    mini.showminiRec(0);
    mini.setMiniRecPos(0);
    button(mini, u"btnOK"_qs)->click();
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_EQ(visibleParts(), u"00000"_qs);
}

} // namespace
