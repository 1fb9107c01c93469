// Both windows by keyboard alone: the list's keys, the date-time panel, the memo box and the
// category list, the shortcuts and the Tab order, with key events sent to the active window.
#include "ModalAnswer.h"
#include "WindowsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives the windows through key presses and reads the effect back from the selection, the labels,
// the table in ctx and the name of the focused widget. The constructor leaves the main window
// shown and active, so a test can press keys at once. A window has to go through show before keys
// are pressed in it, and again once a dialog or the other window has been active in between. Text
// goes to whichever widget has the focus, so a test first moves the focus there by keys.
class Keyboard : public WindowsFixture {
  protected:
    Keyboard() {
        top.fillCategoryList();
        top.viewTimeTable(0);
        show(top);
    }

    void show(QWidget &window) {
        window.show();
        window.activateWindow();
        // Without an active window QApplication::focusWidget() is null and shortcuts do not fire,
        // so the wait comes before any key. A timeout is recorded as a failure but does not end
        // the test.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void press(QWidget &window, QKeyCombination key) {
        // The key goes to the native window, not to a widget, so Qt itself picks the shortcut or
        // the focused widget as it would for a real key. windowHandle() is null until the window
        // has been created, hence show first.
        QTest::keyClick(window.windowHandle(), key.key(), key.keyboardModifiers());
    }
    void press(QKeyCombination key) { press(top, key); }
    // After the box has selected its text on entering, as it does from the event loop.
    void type(const QString &text) {
        // If the selection were still pending, the typed text would join the old text instead of
        // replacing it: an hour box holding 12 would not become 14.
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    QString focused() const {
        const QWidget *focus = QApplication::focusWidget();
        // With no focus at all the name is empty, so a comparison fails with a readable message
        // instead of a crash.
        return focus ? focus->objectName() : QString();
    }
};

TEST_F(Keyboard, TheListHasTheFocusAndTheArrowsMoveTheSelectionAcrossPages) {
    addMany(12, at(13, 0, 0));
    top.viewTimeTable(0);
    EXPECT_EQ(focused(), u"lstRows"_qs);

    press(Qt::Key_Down);
    EXPECT_EQ(top.TopSelected(), 0);
    // Ten more steps from row 0 reach entry 10, the first of the second page, so the page has to
    // turn along with the selection.
    for (int i = 0; i < 10; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(top.TopSelected(), 10);
    EXPECT_EQ(top.TopPage, 1);
    EXPECT_EQ(text(top, u"lblPage"_qs), u"2/2"_qs);
    // Entry 11 is the last of the twelve; the second press has nowhere to go and must leave the
    // selection there.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(top.TopSelected(), 11);

    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(top.TopSelected(), 9);
    EXPECT_EQ(top.TopPage, 0);
    EXPECT_TRUE(child<QWidget>(u"shpSelect"_qs)->isVisible());
    // The marker's place follows the row within the page: row 9 gives 44 + 180 - 4 = 220.
    EXPECT_EQ(child<QWidget>(u"shpSelect"_qs)->y(), 44 + 20 * 9 - 4);

    press(Qt::Key_Escape);
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_FALSE(child<QWidget>(u"shpSelect"_qs)->isVisible());
    // From no selection Up takes the page's last row.
    press(Qt::Key_Up);
    EXPECT_EQ(top.TopSelected(), 9);
}

TEST_F(Keyboard, PageKeysTurnThePagesAndEndTheSelection) {
    addMany(25, at(13, 0, 0));
    top.viewTimeTable(0);
    struct Step {
        Qt::Key key;
        qint32 page;
    };
    // 25 entries make three pages, 0 to 2. The third PageDown finds no further page, yet it still
    // has to end the selection.
    for (const Step step : {Step{Qt::Key_PageDown, 1}, Step{Qt::Key_PageDown, 2}, Step{Qt::Key_PageDown, 2},
                            Step{Qt::Key_PageUp, 1}, Step{Qt::Key_End, 2}, Step{Qt::Key_Home, 0}}) {
        // Selects a row before every page key; otherwise the check for -1 would pass without the
        // key having done anything.
        press(Qt::Key_Down);
        press(step.key);
        EXPECT_EQ(top.TopPage, step.page) << step.key;
        EXPECT_EQ(top.TopSelected(), -1) << step.key;
    }
}

// The date-time panel by keys: Enter opens it with the focus in the year box, Enter stores as
// "設定" does, Escape closes as "X" does; the focus comes back to the list.
TEST_F(Keyboard, EnterEditsTheCompletionTimeAndEscapeClosesThePanel) {
    add(at(12, 0, 0), 3, u"first"_qs);
    add(at(13, 0, 0), 3, u"second"_qs);
    top.viewTimeTable(0);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_TRUE(child<QWidget>(u"fraTime"_qs)->isVisible());
    EXPECT_EQ(focused(), u"txtYYYY"_qs);

    press(Qt::Key_Escape);
    EXPECT_FALSE(child<QWidget>(u"fraTime"_qs)->isVisible());
    EXPECT_EQ(top.TopSelected(), 0);
    EXPECT_EQ(focused(), u"lstRows"_qs);

    press(Qt::Key_Return);
    // Three Tabs lead from the year box to the hour box, so the date stays as it was and only the
    // hour changes.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    EXPECT_EQ(focused(), u"txtHH"_qs);
    type(u"14"_qs);
    press(Qt::Key_Return);
    // Moved from 12:00 to 14:00, the entry now sorts behind the one due at 13:00, so it is found
    // at index 1.
    EXPECT_EQ(ctx.TimeTable.at(1).memo, u"first"_qs);
    EXPECT_EQ(ctx.TimeTable.at(1).dueAt, at(14, 0, 0));
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_EQ(focused(), u"lstRows"_qs);
}

TEST_F(Keyboard, TheMemoBoxAndTheCategoryListOpenFromTheList) {
    add(at(12, 0, 0), 3, u"memo"_qs);
    top.viewTimeTable(0);
    press(Qt::Key_Down);
    press(Qt::Key_F2);
    EXPECT_EQ(focused(), u"txtMemo"_qs);
    type(u"typed"_qs);
    // Checked before Enter: the memo reaches the table while it is typed, and Enter only closes
    // the box.
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"typed"_qs);
    press(Qt::Key_Return);
    EXPECT_FALSE(child<QWidget>(u"txtMemo"_qs)->isVisible());
    EXPECT_EQ(focused(), u"lstRows"_qs);

    press(Qt::Key_F4);
    EXPECT_EQ(focused(), u"cboCat"_qs);
    // One step up from category 3 stores 2 at once, without a confirming key, and the row's label
    // follows.
    press(Qt::Key_Up);
    EXPECT_EQ(ctx.TimeTable.at(0).category, 2);
    EXPECT_EQ(row(0, u"lblCat"_qs), u"遠征"_qs);
    press(Qt::Key_Escape);
    EXPECT_FALSE(child<QWidget>(u"cboCat"_qs)->isVisible());
    EXPECT_EQ(top.TopSelected(), 0);
    EXPECT_EQ(focused(), u"lstRows"_qs);
}

TEST_F(Keyboard, DeleteAsksAsTheRowsXDoes) {
    add(at(12, 0, 0), 3, u"chosen"_qs);
    add(at(13, 0, 0), 3, u"other"_qs);
    top.viewTimeTable(0);
    // Nothing is selected yet, so Delete must not even ask.
    press(Qt::Key_Delete);
    EXPECT_TRUE(prompts.shown.isEmpty());

    press(Qt::Key_Down);
    // The answer has to be waiting before the key is pressed, because the question is asked while
    // the key is being handled.
    prompts.answers = {true};
    press(Qt::Key_Delete);
    EXPECT_EQ(prompts.shown, QStringList{u"予定の削除|削除しても良いですか？"_qs});
    ASSERT_EQ(ctx.TimeTable.size(), 1);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"other"_qs);
    EXPECT_EQ(focused(), u"lstRows"_qs);
}

TEST_F(Keyboard, ShortcutsReachTheButtonsAndTheCompactWindow) {
    add(at(10, 0, 0), 3, u"done"_qs);
    ctx.Presets.append({0, 600, 3, {}, u"preset"_qs});
    top.refreshPresetButtons();
    tickBoth();

    press(QKeyCombination(Qt::CTRL, Qt::Key_1));
    EXPECT_EQ(ctx.TimeTable.size(), 2);
    // Of the two entries only the one due at 10:00 is finished; the one just added from the preset
    // stays.
    press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Delete));
    EXPECT_EQ(ctx.TimeTable.size(), 1);

    bool dialogOpened = false;
    // Registered before the shortcut, since the press returns only after the modal dialog has
    // closed.
    workNextModal(top.frmTime(), [&] { dialogOpened = true; });
    press(QKeyCombination(Qt::CTRL, Qt::Key_N));
    EXPECT_TRUE(dialogOpened);
    show(top);

    press(QKeyCombination(Qt::CTRL, Qt::Key_M));
    ASSERT_TRUE(mini.isVisible());
    // Being visible is not enough: the compact window must be active for its own Ctrl+M to work.
    show(mini);
    press(mini, QKeyCombination(Qt::CTRL, Qt::Key_M));
    EXPECT_TRUE(top.isVisible());
    EXPECT_FALSE(mini.isVisible());
    EXPECT_NE(button(top, u"Command3"_qs)->toolTip().indexOf(u"Ctrl+N"_qs), -1);
}

TEST_F(Keyboard, TheCompactWindowStepsAndDeletesByKeys) {
    add(at(10, 0, 0), 3, u"a"_qs);
    add(at(13, 0, 0), 3, u"b"_qs);
    add(at(14, 0, 0), 3, u"c"_qs);
    tickBoth();
    mini.miniSize(top.pos());
    top.hide();
    show(mini);

    // The compact window shows one entry per page. The first, due at 10:00, is finished and may be
    // deleted, after which "b" takes its place.
    press(mini, Qt::Key_Delete);
    EXPECT_EQ(ctx.TimeTable.size(), 2);
    EXPECT_EQ(text(mini, u"lblMemo(0)"_qs), u"b"_qs);
    press(mini, Qt::Key_Right);
    EXPECT_EQ(text(mini, u"lblPage"_qs), u"2/2"_qs);
    // 消去 is disabled while the entry counts down.
    press(mini, Qt::Key_Delete);
    EXPECT_EQ(ctx.TimeTable.size(), 2);
    press(mini, Qt::Key_PageUp);
    EXPECT_EQ(text(mini, u"lblMemo(0)"_qs), u"b"_qs);
}

// Tab visits every control in reading order, the picture buttons included; the editors join
// while they are shown.
TEST_F(Keyboard, TabVisitsTheControlsInReadingOrder) {
    ctx.Presets.append({1, 600, 3, {}, u"preset"_qs});
    top.refreshPresetButtons();
    button(top, u"Command3"_qs)->setFocus();
    QStringList visited;
    for (int i = 0; i < 11; ++i) {
        // The name is noted before Tab moves on, so the list starts with Command3 itself and
        // eleven rounds end at btnTopNext.
        visited.append(focused());
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList{u"Command3"_qs, u"btnPref"_qs, u"btnKazu"_qs, u"btnRepair"_qs,
                                    u"Command8"_qs, u"lstRows"_qs, u"delFin"_qs, u"btnPriset(1)"_qs,
                                    u"chkWav"_qs, u"btnTopPrev"_qs, u"btnTopNext"_qs}));
}

} // namespace
