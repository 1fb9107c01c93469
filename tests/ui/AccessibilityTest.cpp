// What a screen reader gets: the names of the controls, the main list as a table, and the
// program's windows as windows with their titles.
#include "WindowsFixture.h"
#include "ui/dialogs/FrmCount.h"
#include "ui/dialogs/FrmRepair.h"

#include <QAccessible>
#include <QTest>

namespace {

// Compares what Qt's accessibility layer reports for the fixture's real windows with literal text.
// Controls are mostly found by object name through findChild, then passed to this helper, whose
// interface gives the role, name, description, state or table. Tests that add presets or entries
// make the window refresh itself before they read from it.
QAccessibleInterface *of(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The interface is used unchecked, so object must exist and have one.
QString nameOf(QObject *object) {
    return of(object)->text(QAccessible::Name);
}

class ScreenReader : public WindowsFixture {};

TEST_F(ScreenReader, ControlsWithoutTextAreNamedByWhatTheyDo) {
    // The first text of each pair is the Qt object name, brackets included, and the second the
    // expected label. Preset buttons are indexed from 0 but labelled from 1, so btnPriset(4) is
    // プリセット5. chkWav occurs in both windows, which is why each row also carries its window.
    const std::pair<const QWidget *, std::pair<const char *, const char *>> named[] = {
        {&top, {"Command3", "予定を追加"}},
        {&top, {"btnPref", "設定"}},
        {&top, {"btnKazu", "数取り器"}},
        {&top, {"btnRepair", "入渠時間計算"}},
        {&top, {"Command8", "コンパクト画面"}},
        {&top, {"delFin", "完了分を除去"}},
        {&top, {"btnPriset(0)", "プリセット1"}},
        {&top, {"btnPriset(4)", "プリセット5"}},
        {&top, {"btnTopPrev", "前のページ"}},
        {&top, {"btnTopNext", "次のページ"}},
        {&top, {"chkWav", "音を鳴らす"}},
        {&top, {"btnDel", "予定を削除"}},
        {&top, {"txtYYYY", "年"}},
        {&mini, {"btnSet", "設定"}},
        {&mini, {"Command4", "フルサイズ画面"}},
        {&mini, {"btnPrev", "前の予定"}},
        {&mini, {"btnNext", "次の予定"}},
        {&mini, {"btnOK", "消去"}},
        {&mini, {"chkWav", "音を鳴らす"}},
    };
    for (const auto &[window, control] : named) {
        QWidget *widget = window->findChild<QWidget *>(QString::fromLatin1(control.first));
        // A missing control ends the test here, while a wrong name is only noted and the loop goes
        // on.
        ASSERT_NE(widget, nullptr) << control.first;
        EXPECT_EQ(nameOf(widget), QString::fromUtf8(control.second)) << control.first;
    }
}

TEST_F(ScreenReader, APresetButtonDescribesWhatItStarts) {
    ctx.Presets.append({2, 600, 3, {}, u"遠征A"_qs});
    // The preset went straight into the context, so the buttons have to be refreshed to pick it
    // up.
    top.refreshPresetButtons();
    EXPECT_EQ(of(top.presetButton(2))->text(QAccessible::Description), u"遠征A"_qs);
}

// The rows of the page shown, without the empty ones, under the four column titles; the
// selected row is marked as selected.
TEST_F(ScreenReader, TheListIsATableOfThePagesEntries) {
    add(at(12, 0, 0), 3, u"first"_qs);
    add(at(13, 0, 0), 2, u"second"_qs);
    top.fillCategoryList();
    top.viewTimeTable(0);
    top.show();
    QAccessibleInterface *list = of(top.findChild<QWidget *>(u"lstRows"_qs));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::Table);
    QAccessibleTableInterface *table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < 4; ++column)
        headers.append(table->columnDescription(column));
    EXPECT_EQ(headers, (QStringList{u"残り時間"_qs, u"完了時刻"_qs, u"カテゴリ"_qs, u"メモ"_qs}));
    // Row 1 is the entry due at 13:00:00, so two hours left means the fixture's clock stands at
    // 11:00:00.
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), u"02:00:00"_qs);
    EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), u"遠征"_qs);
    EXPECT_EQ(table->cellAt(1, 3)->text(QAccessible::Name), u"second"_qs);
    // Rows count from 0, so 2 is the first row past the two entries: there is no cell at all, not
    // an empty one.
    EXPECT_EQ(table->cellAt(2, 0), nullptr);
    // Four column headers, which come first, plus two rows of four cells: 4 + 2 * 4 = 12.
    EXPECT_EQ(list->childCount(), 12);
    EXPECT_EQ(list->child(0)->role(), QAccessible::ColumnHeader);

    top.lineClick(1, 0);
    EXPECT_EQ(table->selectedRows(), QList<int>{1});
    EXPECT_TRUE(table->cellAt(1, 3)->state().selected);
    EXPECT_FALSE(table->cellAt(0, 3)->state().selected);

    // The labels behind the cells, the empty rows' too, are not read a second time beside it.
    QAccessibleInterface *window = of(&top);
    // Gathers names and descriptions of the window's direct children, so a text repeated in either
    // place is found.
    QStringList beside;
    for (int i = 0; i < window->childCount(); ++i)
        beside << window->child(i)->text(QAccessible::Name)
               << window->child(i)->text(QAccessible::Description);
    for (const QString &cell : {u"first"_qs, u"残り時間"_qs, u"クリックで編集できます。"_qs})
        EXPECT_FALSE(beside.contains(cell)) << cell.toStdString();
}

TEST_F(ScreenReader, TheWindowsAreWindowsWithTheirTitles) {
    FrmRepair repair(ctx);
    FrmCount count(ctx);
    // Set here so that the expected title does not depend on what the window would otherwise
    // carry.
    top.setWindowTitle(u"Norvane - 20140702版"_qs);
    const std::pair<QWidget *, QString> windows[] = {{&top, u"Norvane - 20140702版"_qs},
                                                     {&mini, u"Norvane"_qs},
                                                     {&repair, u"修理時間計算器"_qs},
                                                     {&count, u"数取り器 - Norvane"_qs}};
    for (const auto &[window, title] : windows) {
        EXPECT_EQ(of(window)->role(), QAccessible::Window) << title.toStdString();
        EXPECT_EQ(nameOf(window), title);
    }
}

TEST_F(ScreenReader, AlikeButtonsOfTheToolsSayWhatTheyActOn) {
    FrmCount count(ctx);
    // The index in the object name counts from 0 and the spoken number from 1: btnPlus(2) is 回数3,
    // btnReset(5) is 回数6.
    EXPECT_EQ(nameOf(count.findChild<QWidget *>(u"btnPlus(2)"_qs)), u"回数3を増やす"_qs);
    EXPECT_EQ(nameOf(count.findChild<QWidget *>(u"btnReset(5)"_qs)), u"回数6をリセット"_qs);
    FrmTime &entry = top.frmTime();
    // Unit, step and direction must all reach the spoken name: HH, 1 and P give hours up by 1, SS,
    // 10 and M give seconds down by 10.
    EXPECT_EQ(nameOf(entry.findChild<QWidget *>(u"btnHH1P"_qs)), u"時間を1増やす"_qs);
    EXPECT_EQ(nameOf(entry.findChild<QWidget *>(u"btnSS10M"_qs)), u"秒を10減らす"_qs);
    // A caption names the box it stands before.
    EXPECT_EQ(nameOf(entry.findChild<QWidget *>(u"txtMemo"_qs)), u"メモ"_qs);
}

} // namespace
