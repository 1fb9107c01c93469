// The tally counter in the whole program: opened from the main window, counted, reset and noted,
// and what shutdown writes to nvkazu.dat.
#include "fakes/RecordingSoundPlayer.h"
#include "fakes/RuntimeFolder.h"
#include "support/TestWorld.h"
#include "ui/Program.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs a complete Program on a temporary world and works its counter window by row number, from 0
// to 5. A test that needs saved counts writes nvkazu.dat first and then calls start(), which runs
// Main() and opens the counter through the main window's button. Changes live in the context's
// Counters until shutdown writes them out, so the file is compared only after the main window has
// closed or LastProc() has run.
class TallyCounter : public testing::Test {
  protected:
    void start() {
        // The exit code is collected in a list instead of ending the process, which would take the
        // test run with it.
        program = std::make_unique<Program>(world.executableFolder.path(), world.folder.path(),
                                            ProgramSeams{world.clock, world.prompts, sound,
                                                         [this](int code) { exitCodes.append(code); },
                                                         [](const QString &) {}});
        ASSERT_TRUE(program->Main());
        program->mainWindow().findChild<QAbstractButton *>(u"btnKazu"_qs)->click();
        ASSERT_TRUE(counter().isVisible());
    }

    FrmCount &counter() { return program->tallyCounter(); }
    template <typename T> T *control(const char *name, int row) {
        // Controls of a row carry its number in their object name, such as btnPlus(2) for the
        // third row.
        return counter().findChild<T *>(QString::fromLatin1(name) + u'(' + QString::number(row) + u')');
    }
    void press(const char *button, int row, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(control<QPushButton>(button, row), Qt::LeftButton);
    }
    QString count(int row) { return control<QLabel>("lblCount", row)->text(); }
    QComboBox *note(int row) { return control<QComboBox>("cboNote", row); }

    // The program holds on to the world, the sound player and the exit code list, so it is
    // declared last and destroyed first.
    RuntimeFolder runtime;
    TestWorld world;
    QStringList soundLog;
    RecordingSoundPlayer sound{soundLog};
    QList<int> exitCodes;
    std::unique_ptr<Program> program;
};

TEST_F(TallyCounter, CountsBelowZeroAndAResetAreSavedAtExit) {
    world.writeText(u"nvkazu.dat"_qs, u"5\t7\t遠征成功10回\r\n2\t0\t\r\n"_qs);
    start();
    EXPECT_EQ(counter().windowTitle(), u"数取り器 - Norvane"_qs);
    EXPECT_EQ(count(0), u"5回目"_qs);
    EXPECT_EQ(note(0)->currentText(), u"遠征成功10回"_qs);

    press("btnReset", 0);
    EXPECT_EQ(count(0), u"0回目"_qs);
    press("btnMinus", 1, 3);
    EXPECT_EQ(count(1), u"-1回目"_qs);
    press("btnPlus", 2, 3);
    EXPECT_EQ(count(2), u"3回目"_qs);
    // A row absent from the file starts at 0, so one press gives -1.
    press("btnMinus", 5);
    EXPECT_EQ(world.files(), QStringList{u"nvkazu.dat"_qs}) << "nothing is written while the program runs";

    counter().close();
    program->mainWindow().close();
    EXPECT_EQ(exitCodes, QList<int>{0});
    // Two rows were read but six are written. The 7 in the second field survives the reset, which
    // clears the count alone.
    EXPECT_EQ(world.readText(u"nvkazu.dat"_qs), u"0\t7\t遠征成功10回\r\n-1\t0\t\r\n3\t0\t\r\n"
                                                u"0\t0\t\r\n0\t0\t\r\n-1\t0\t\r\n"_qs);
}

TEST_F(TallyCounter, NotesAreStoredAtEachKeystrokeWithoutSurroundingBlanks) {
    start();
    QTest::keyClicks(note(3), u"  boss 24"_qs);
    EXPECT_EQ(program->context().Counters[3].note, u"boss 24"_qs) << "stored before the box is left";
    QTest::keyClicks(note(3), u"  "_qs);
    EXPECT_EQ(program->context().Counters[3].note, u"boss 24"_qs);
    EXPECT_EQ(note(3)->currentText(), u"  boss 24  "_qs) << "the box keeps the blanks";
    // Only the ordinary blanks at the ends go. QString::trimmed() would take the ideographic
    // spaces as well, so it cannot replace the trimming used for notes.
    note(1)->lineEdit()->insert(u" \u3000遠征\u3000 "_qs);
    EXPECT_EQ(program->context().Counters[1].note, u"\u3000遠征\u3000"_qs) << "ideographic spaces are text";

    // Text that reaches nvkazu.dat follows the program's one input rule.
    note(2)->lineEdit()->insert(u"a\tb"_qs);
    note(2)->lineEdit()->insert(u"€"_qs);
    // The tab has turned into a blank and the € was refused. A tab kept in the note would read as
    // a field separator in nvkazu.dat.
    EXPECT_EQ(program->context().Counters[2].note, u"a b"_qs);

    note(4)->setCurrentIndex(7); // a choice from the list
    EXPECT_EQ(program->context().Counters[4].note, u"潜水艦15回"_qs);

    counter().close();
    program->LastProc();
    // Sections count from 0, so 2 to 4 are the third to fifth rows, the ones given notes above.
    EXPECT_EQ(world.readText(u"nvkazu.dat"_qs).section(u"\r\n"_qs, 2, 4),
              u"0\t0\ta b\r\n0\t0\tboss 24\r\n0\t0\t潜水艦15回"_qs);
}

TEST_F(TallyCounter, EveryListOffersTheEightBuiltInNotesWhateverTheNotesHeld) {
    world.writeText(u"nvkazu.dat"_qs, u"0\t0\tmine\r\n"_qs);
    start();
    EXPECT_EQ(note(0)->currentText(), u"mine"_qs);
    // The second opening would show a list that is filled again without being emptied: sixteen
    // notes instead of eight.
    program->mainWindow().findChild<QAbstractButton *>(u"btnKazu"_qs)->click(); // opened again
    const QStringList builtIn{u"敵艦隊10回邀撃"_qs,         u"補給艦3隻/5隻/50隻撃沈"_qs,
                              u"空母3隻/20隻撃沈"_qs,       u"遠征成功10回"_qs,
                              u"補給15回(艦隊酒保祭り)"_qs, u"ボス到達24回(あ号条件1)"_qs,
                              u"近代化改修2回/15回"_qs,     u"潜水艦15回"_qs};
    for (int row = 0; row < FrmCount::Rows; ++row) {
        QStringList offered;
        for (int i = 0; i < note(row)->count(); ++i)
            offered.append(note(row)->itemText(i));
        EXPECT_EQ(offered, builtIn) << row;
    }
    // Filling a list can change the text of its box, so the user's own note is checked again after
    // the reopening.
    EXPECT_EQ(note(0)->currentText(), u"mine"_qs);
}

} // namespace
