#include "ui/parts/SavableText.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString RefusalText = u"この文字は保存できません。"_qs;

// The note of a refused character, when it shows.
QString shownNote(const QLineEdit &box) {
    const auto *note = box.findChild<QLabel *>(u"refusalNote"_qs);
    return note && note->isVisible() ? note->text() : QString();
}

} // namespace

TEST(SavableTextBox, ShowsPastedBreaksAsBlanksAndTheWaveDashInItsWindowsForm) {
    QLineEdit box;
    keepTextSavable(&box);
    box.insert(u"遠征\u301C帰投\tA\r\nB"_qs);
    EXPECT_EQ(box.text(), u"遠征～帰投 A  B"_qs);
    EXPECT_EQ(shownNote(box), QString()) << "nothing was refused";
}

// The program's own text stays as it was set, even a character the code page lacks; what the user
// adds loses only such characters, and a note says why.
TEST(SavableTextBox, RefusesOnlyTheCharactersTheCodePageLacksAndSaysSo) {
    struct Case {
        const char *what;
        QString programText;
        int cursor; // where the user puts the cursor; -1 selects the whole text
        QString added;
        QString text;
        int cursorAfter;
    };
    const Case cases[] = {
        {"typed", u"ab"_qs, 2, u"é"_qs, u"ab"_qs, 2},
        {"pasted with others", u"ab"_qs, 1, u"x€y😀z"_qs, u"axyzb"_qs, 4},
        {"beside the program's own", u"a€b"_qs, 3, u"€c"_qs, u"a€bc"_qs, 4},
        {"over the program's whole text", u"😀"_qs, -1, u"😁"_qs, QString(), 0},
    };
    for (const Case &c : cases) {
        QLineEdit box;
        keepTextSavable(&box);
        box.setText(c.programText);
        EXPECT_EQ(box.text(), c.programText) << c.what << ": the program's text is never refused";
        if (c.cursor < 0)
            box.selectAll();
        else
            box.setCursorPosition(c.cursor);
        box.insert(c.added);
        EXPECT_EQ(box.text(), c.text) << c.what;
        EXPECT_EQ(box.cursorPosition(), c.cursorAfter) << c.what;
        EXPECT_EQ(shownNote(box), RefusalText) << c.what;
    }
}

// Qt's own tool tip goes at the release of the key that typed the character.
TEST(SavableTextBox, TheNoteOfATypedCharacterOutlastsItsKeyAndShowsUnderTheBox) {
    QWidget window;
    auto *box = new QLineEdit(&window);
    keepTextSavable(box);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(box, u"ab"_qs);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, u"€"_qs, Qt::NoModifier); // press and release
    EXPECT_EQ(box->text(), u"ab"_qs);
    EXPECT_EQ(shownNote(*box), RefusalText);
    const auto *note = box->findChild<QLabel *>(u"refusalNote"_qs);
    EXPECT_GE(note->y(), box->mapToGlobal(QPoint(0, box->height())).y() - 1);
}
