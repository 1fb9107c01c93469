#include "ui/parts/SavableText.h"

#include <QTest>
#include <gtest/gtest.h>

class SavableTextBox : public testing::Test {
  protected:
    SavableTextBox() { keepTextSavable(&box); }
    QLineEdit box;
};

TEST_F(SavableTextBox, ShowsPastedBreaksAsBlanksAndTheWaveDashInItsWindowsForm) {
    box.insert(u"遠征\u301C帰投\tA\r\nB"_qs);
    EXPECT_EQ(box.text(), u"遠征～帰投 A  B"_qs);
}

TEST_F(SavableTextBox, RefusesACharacterTheCodePageLacks) {
    QTest::keyClicks(&box, u"ab"_qs);
    box.insert(u"€"_qs);
    box.insert(u"c😀"_qs);
    EXPECT_EQ(box.text(), u"ab"_qs);
}

TEST_F(SavableTextBox, NeverRefusesTextTheProgramSets) {
    box.setText(u"a€b"_qs);
    EXPECT_EQ(box.text(), u"a€b"_qs);
}
