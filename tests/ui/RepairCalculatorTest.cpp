// The repair-time calculator as the user drives it: typing into the boxes, the button, the focus
// sent back to the box at fault, reopening.
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"
#include "ui/dialogs/FrmRepair.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives a real repair window through simulated keys and clicks, then reads back its result label,
// focus and selection. Each test gets a newly built window, shown and active before the body runs.
// Inputs go in through type(), the class list is set by index, and the label changes on
// calculate() or on Enter in a box. Widgets are looked up by object name, so renaming one in the
// dialog breaks the lookups here.
class RepairCalculator : public testing::Test {
  protected:
    RepairCalculator() {
        window.showRepair();
        // Focus is checked through QApplication::focusWidget(), which is null unless a window of
        // the program is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QLineEdit *box(const char *name) { return window.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QComboBox *shipType() { return window.findChild<QComboBox *>(u"cboShipType"_qs); }
    QString result() { return window.findChild<QLabel *>(u"lblNeeds"_qs)->text(); }
    void type(const char *name, const char *keys) {
        box(name)->clear();
        QTest::keyClicks(box(name), QString::fromLatin1(keys));
    }
    void calculate() { QTest::mouseClick(window.findChild<QPushButton *>(u"btnCalc"_qs), Qt::LeftButton); }

    // Declaration order matters: the context is built from the folder, clock and prompts, and the
    // window from the context; destruction runs the other way round.
    QTemporaryDir folder;
    ManualClock clock;
    ScriptedPrompts prompts;
    AppContext ctx{folder.path(), folder.path(), clock, prompts};
    FrmRepair window{ctx};
};

TEST_F(RepairCalculator, OpensWithTheFourClassesAndTheCaption) {
    EXPECT_EQ(window.windowTitle(), u"修理時間計算器"_qs);
    EXPECT_EQ(window.size(), QSize(379, 215));
    ASSERT_EQ(shipType()->count(), 4);
    EXPECT_EQ(shipType()->itemText(1), u"高速戦艦・重巡・軽空母"_qs);
    EXPECT_EQ(shipType()->currentIndex(), 0);
    EXPECT_EQ(result(), u"所要時間"_qs);
}

TEST_F(RepairCalculator, BoxesTakeOnlyDigitsAndSlashUpToTheirLength) {
    type("txtLevel", "a1 x3");
    EXPECT_EQ(box("txtLevel")->text(), u"13"_qs);
    // The box holds three characters, so 3 and 4 are dropped and the slash counts towards the
    // length.
    type("txtHP", "1/234");
    EXPECT_EQ(box("txtHP")->text(), u"1/2"_qs);
    QTest::keyClick(box("txtHP"), Qt::Key_Backspace);
    EXPECT_EQ(box("txtHP")->text(), u"1/"_qs);
}

TEST_F(RepairCalculator, ComputesForTheChosenClass) {
    type("txtLevel", "13");
    type("txtHP", "1");
    type("txtMaxHP", "2");
    shipType()->setCurrentIndex(3);
    calculate();
    EXPECT_EQ(result(), u"00時間 01分 32秒"_qs);
    shipType()->setCurrentIndex(1);
    calculate();
    EXPECT_EQ(result(), u"00時間 03分 38秒"_qs);
}

TEST_F(RepairCalculator, AFaultShowsInTheResultLineAndSelectsTheBoxAtFault) {
    type("txtLevel", "50");
    type("txtHP", "0");
    type("txtMaxHP", "30");
    window.findChild<QPushButton *>(u"btnCalc"_qs)->setFocus();
    calculate();
    EXPECT_EQ(result(), u"現HPに誤り"_qs);
    EXPECT_EQ(QApplication::focusWidget(), box("txtHP"));
    // The focus has moved by the time the click returns, but the selection is read only after
    // pending events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(box("txtHP")->selectedText(), u"0"_qs) << "entering a box selects its text";
    EXPECT_TRUE(prompts.shown.isEmpty()) << "no message box";
}

TEST_F(RepairCalculator, ReopeningSelectsTheFirstClassAndKeepsTheBoxes) {
    type("txtLevel", "99");
    type("txtHP", "1");
    type("txtMaxHP", "999");
    calculate();
    EXPECT_EQ(result(), u"352時間 04分 50秒"_qs);
    // Changes the class without calculating. The result on show still belongs to the first class,
    // so reopening may keep it; what counts is the class calculated for, not the one selected at
    // closing.
    shipType()->setCurrentIndex(2);
    window.close();
    window.showRepair();
    EXPECT_EQ(shipType()->count(), 4);
    EXPECT_EQ(shipType()->currentIndex(), 0);
    EXPECT_EQ(box("txtLevel")->text(), u"99"_qs);
    EXPECT_EQ(result(), u"352時間 04分 50秒"_qs) << "the last result stays until the next calculation";
}

// Shown beside the first class again, another class's time would read as the first one's.
TEST_F(RepairCalculator, ReopeningEmptiesTheResultOfAnotherClass) {
    type("txtLevel", "50");
    type("txtHP", "10");
    type("txtMaxHP", "30");
    shipType()->setCurrentIndex(2);
    calculate();
    EXPECT_EQ(result(), u"02時間 00分 30秒"_qs);
    window.close();
    window.showRepair();
    EXPECT_EQ(shipType()->currentIndex(), 0);
    EXPECT_EQ(result(), u"所要時間"_qs);
}

TEST_F(RepairCalculator, EnterInABoxCalculates) {
    type("txtLevel", "50");
    // HP and maximum HP are both empty here; the message names the first one missing, in the order
    // of the boxes.
    QTest::keyClick(box("txtLevel"), Qt::Key_Return);
    EXPECT_EQ(result(), u"現HP未入力"_qs);
    type("txtHP", "10");
    QTest::keyClick(box("txtHP"), Qt::Key_Enter);
    EXPECT_EQ(result(), u"最大HP未入力"_qs);
    type("txtMaxHP", "30");
    shipType()->setCurrentIndex(2);
    QTest::keyClick(box("txtMaxHP"), Qt::Key_Return);
    EXPECT_EQ(result(), u"02時間 00分 30秒"_qs);
}

} // namespace
