// The five preset buttons of the main window, their menu and the registration dialog opened from
// the time entry dialog.
#include "EntryDialogFixture.h"
#include "core/CodePage.h"
#include "data/Presets.h"

#include <QMenu>

namespace {

// Checks how the main window's preset buttons follow the records in ctx.Presets, and how the
// dialogs add to those records. Most tests append records directly and then call
// refreshPresetButtons, because the buttons do not notice a change made behind their back; the
// registration tests go through the entry dialog instead and need no such call. Slots count from 0
// in the code and from 1 in the texts shown. Questions take their replies from prompts.answers,
// which has to be filled before the action that asks.
class PresetButtons : public EntryDialogFixture {
  protected:
    // Leaves the fourth field empty, the one that holds exp001 in the last test. Seconds of 0 make
    // a record that counts as deleted though it is still in the list.
    void preset(qint32 slot, qint32 seconds, qint32 category, const QString &memo) {
        ctx.Presets.append({slot, seconds, category, {}, memo});
    }
    QToolButton *presetButton(int slot) { return top.presetButton(slot); }
    QList<bool> enabledButtons() {
        QList<bool> states;
        for (int slot = 0; slot < 5; ++slot)
            states.append(presetButton(slot)->isEnabled());
        return states;
    }
    QMenu *menu() { return top.presetButtonRow().menu(); }
    QAction *menuItem(const char *name) { return menu()->findChild<QAction *>(QString::fromLatin1(name)); }
    // Sends both halves of the click. A QMenu opened this way does not block, so the test can go
    // on and look at its items.
    void rightPress(int slot) {
        QTest::mousePress(presetButton(slot), Qt::RightButton);
        QTest::mouseRelease(presetButton(slot), Qt::RightButton);
    }
};

TEST_F(PresetButtons, AreEnabledExactlyWhileTheyHaveLiveRecords) {
    // Slot 0 gets two live records that are not neighbours in the list, and slot 1 just a deleted
    // one. The tip joins the memos of slot 0 in list order, and slot 1 stays disabled with no tip.
    preset(0, 600, 2, u"遠征A"_qs);
    preset(1, 0, 2, u"消去済み"_qs);
    preset(4, 900, 3, u"建造"_qs);
    preset(0, 1200, 1, u"入渠"_qs);
    top.refreshPresetButtons();
    EXPECT_EQ(enabledButtons(), (QList<bool>{true, false, false, false, true}));
    EXPECT_EQ(presetButton(0)->toolTip(), u"遠征A / 入渠"_qs);
    EXPECT_EQ(presetButton(1)->toolTip(), QString());

    // Cleared from the menu, a button goes out at once and keeps its tip until the next refresh.
    prompts.answers = {true};
    // The press also decides which button the clear item acts on, so it has to come before the
    // trigger.
    rightPress(0);
    menuItem("m_priset_clear")->trigger();
    EXPECT_EQ(enabledButtons(), (QList<bool>{false, false, false, false, true}));
    EXPECT_EQ(presetButton(0)->toolTip(), u"遠征A / 入渠"_qs);
    top.refreshPresetButtons();
    EXPECT_EQ(presetButton(0)->toolTip(), QString());
    // The cleared records and the one with 0 seconds are left out, so slot 4 gives the single
    // line. Its empty fourth field shows as two tabs in a row, and the memo is compared as code
    // page bytes.
    ASSERT_TRUE(outputNewPriset(ctx));
    QFile file(ctx.filePath(u"newpriset.dat"_qs));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("4\t900\t3\t\t") + toCodePage(u"建造"_qs) + "\r\n");
}

TEST_F(PresetButtons, AClickAddsAnEntryPerLiveRecordAndShowsTheSortedFirstPage) {
    // Eleven entries and TopNext move the list on from its start, so that TopPage being 0 at the
    // end is the work of the click.
    addMany(10, at(13, 0, 0));
    add(at(14, 0, 0), 3, u"最後"_qs);
    top.TopNext();
    preset(1, 5400, 2, u"長い"_qs);
    preset(2, 60, 2, u"別のボタン"_qs);
    preset(1, 0, 2, u"消去済み"_qs);
    preset(1, 600, 1, u"短い"_qs);
    top.refreshPresetButtons();
    // No size can be -1, so a signal that is not sent fails the check. The 11 seen later shows
    // that it is sent before the first entry is added.
    qsizetype entriesWhenAnnounced = -1;
    QObject::connect(&top, &FrmTop::aboutToAddEntries, &top,
                     [&] { entriesWhenAnnounced = ctx.TimeTable.size(); });

    QTest::mouseClick(presetButton(1), Qt::LeftButton);
    EXPECT_EQ(entriesWhenAnnounced, 11);
    // Of the four presets two are live on slot 1, hence 11 + 2. From 11:00, 600 seconds give 11:10
    // and 5400 give 12:30, so the later record sorts first and both come before the 13:00 entries.
    ASSERT_EQ(ctx.TimeTable.size(), 13);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"短い"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).dueAt, at(11, 10, 0));
    EXPECT_EQ(ctx.TimeTable.at(0).category, 1);
    EXPECT_EQ(ctx.TimeTable.at(0).durationSec, 600);
    EXPECT_EQ(ctx.TimeTable.at(1).memo, u"長い"_qs);
    EXPECT_EQ(ctx.TimeTable.at(1).dueAt, at(12, 30, 0));
    EXPECT_EQ(top.TopPage, 0);
    EXPECT_EQ(row(0, QStringLiteral("lblMemo")), u"短い"_qs);
}

TEST_F(PresetButtons, TheFifthButtonStartsTheOnlyRecord) {
    preset(4, 300, 3, u"五番"_qs);
    top.refreshPresetButtons();
    QTest::mouseClick(presetButton(4), Qt::LeftButton);
    ASSERT_EQ(ctx.TimeTable.size(), 1);
    EXPECT_EQ(ctx.TimeTable.at(0).memo, u"五番"_qs);
    EXPECT_EQ(ctx.TimeTable.at(0).dueAt, at(11, 5, 0));
}

TEST_F(PresetButtons, TheMenuNamesTheMemosOrTheButtonAndShowsTheContent) {
    preset(1, 5400, 2, u"A&B"_qs);
    preset(1, 60, -1, u"二件目"_qs);
    preset(3, 60, 2, {});
    top.refreshPresetButtons();

    rightPress(2);
    EXPECT_FALSE(menu()->isVisible()) << "a disabled button opens no menu";
    rightPress(1);
    EXPECT_TRUE(menu()->isVisible());
    // Qt reads a single & in an action's text as a shortcut mark, so the item doubles it. The
    // message box below shows the memo as it is.
    EXPECT_EQ(menuItem("m_priset_name")->text(), u"A&&B / 二件目"_qs);
    EXPECT_EQ(menuItem("m_priset_clear")->text(), u"このプリセットをクリア(&D)"_qs);
    EXPECT_TRUE(ctx.TimeTable.isEmpty()) << "the right button starts nothing";
    menuItem("m_priset_name")->trigger();
    EXPECT_EQ(
        prompts.shown,
        QStringList{u"プリセットボタン #2 の内容|"
                    "◆A&B\r\n  所要時間: 01時間 30分 00秒\r\n  カテゴリ: 遠征\r\n----------\r\n"
                    "◆二件目\r\n  所要時間: 00時間 01分 00秒\r\n  カテゴリ: その他\r\n----------\r\n"_qs});
    // An open menu is a popup and takes the mouse, so it is closed before the next button is
    // pressed.
    menu()->close();

    rightPress(3);
    EXPECT_EQ(menuItem("m_priset_name")->text(), u"プリセット #4 (メモなし)"_qs);
    prompts.answers = {false};
    menuItem("m_priset_clear")->trigger();
    EXPECT_TRUE(presetButton(3)->isEnabled()) << "No keeps the button";
    menu()->close();
}

// The entry dialog hands its content to the registration dialog; a taken button asks first.
TEST_F(PresetButtons, RegisteringOnATakenButtonAsksAndCancelKeepsTheRegistrationOpen) {
    preset(0, 600, 2, u"一つ目"_qs);
    preset(2, 0, 2, u"消去済み"_qs);
    top.refreshPresetButtons();
    FrmPriset &registration = top.frmTime().frmPriset();
    // Set while the dialog runs and checked after it; it stays false if the work is not reached.
    bool stillOpenAfterCancel = false;
    const auto work = [&] {
        EXPECT_EQ(registration.windowTitle(), u"プリセットに登録"_qs);
        EXPECT_EQ(registration.size(), QSize(375, 195));
        EXPECT_EQ(in<QLabel>(registration, "lblTime")->text(), u"01時間 00分 00秒"_qs);
        EXPECT_EQ(in<QLabel>(registration, "lblCat")->text(), u"その他"_qs);
        EXPECT_EQ(in<QLabel>(registration, "lblMemo")->text(), u"二つ目"_qs);
        QComboBox *choices = in<QComboBox>(registration, "cboPriset");
        EXPECT_EQ(items(choices),
                  (QStringList{u"プリセット #1 (設定済み)"_qs, u"プリセット #2"_qs, u"プリセット #3"_qs,
                               u"プリセット #4"_qs, u"プリセット #5"_qs}));
        EXPECT_EQ(choices->currentIndex(), 0);
        // Used up in order: the first click is answered with Cancel and leaves two records, the
        // second with OK and closes the dialog.
        prompts.answers = {false, true};
        QTest::mouseClick(in<QAbstractButton>(registration, "btnSetTime"), Qt::LeftButton);
        stillOpenAfterCancel = registration.isVisible();
        EXPECT_EQ(ctx.Presets.size(), 2);
        QTest::mouseClick(in<QAbstractButton>(registration, "btnSetTime"), Qt::LeftButton);
        EXPECT_FALSE(registration.isVisible());
    };
    openEntryDialog([&] {
        type("txtHH", u"1"_qs);
        type("txtMemo", u"二つ目"_qs);
        // Arranged before the click on btnMem, which does not return until the registration dialog
        // has closed.
        workNextModal(registration, work);
        click("btnMem");
        EXPECT_TRUE(top.frmTime().isVisible()) << "the entry dialog stays open underneath";
        click("btnCancel");
    });
    EXPECT_TRUE(stillOpenAfterCancel);
    EXPECT_TRUE(ctx.TimeTable.isEmpty());
    ASSERT_EQ(ctx.Presets.size(), 3);
    // The new record joins the taken slot instead of replacing what is there. One hour typed is
    // 3600 seconds, and no category chosen is -1.
    EXPECT_EQ(ctx.Presets.last(), (PresetRecord{0, 3600, -1, {}, u"二つ目"_qs}));
    EXPECT_EQ(prompts.shown.size(), 3) << "the question twice and the confirmation";
    EXPECT_EQ(presetButton(0)->toolTip(), u"一つ目 / 二つ目"_qs);
}

TEST_F(PresetButtons, AFreeButtonIsTakenAtOnceAndEnabled) {
    FrmPriset &registration = top.frmTime().frmPriset();
    openEntryDialog([&] {
        // No time or memo is typed: the two choices and Command3 supply the 900 seconds and the
        // memo checked below.
        list("cboCat")->setCurrentIndex(2);
        list("cboSubCat")->setCurrentIndex(1);
        click("Command3");
        workNextModal(registration, [&] {
            in<QComboBox>(registration, "cboPriset")->setCurrentIndex(2);
            QTest::mouseClick(in<QAbstractButton>(registration, "btnSetTime"), Qt::LeftButton);
        });
        click("btnMem");
        click("btnSetTime");
    });
    EXPECT_EQ(ctx.Presets, (QList<PresetRecord>{{2, 900, 2, u"exp001"_qs, u"練習航海"_qs}}));
    EXPECT_EQ(prompts.shown.size(), 1) << "only the confirmation";
    EXPECT_EQ(enabledButtons(), (QList<bool>{false, false, true, false, false}));
    EXPECT_EQ(ctx.TimeTable.size(), 1) << "the entry dialog can still set its timer";
}

} // namespace
