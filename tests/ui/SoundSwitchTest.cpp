// The sound boxes of both windows and the texts beside them.
#include "WindowsFixture.h"
#include "support/NamedCase.h"

#include <QCheckBox>
#include <QTest>

namespace {

// Runs the same checks on the sound box of the main window and of the compact one, with each case
// naming the window and the clickable text beside its box. The tests follow three things together:
// the tick in the box, the UseWav setting and the effects log. A user's click must move all three,
// while setSoundBox() may move only the tick.
struct SwitchCase : NamedCase {
    const char *window;
    const char *label;
};

class SoundSwitch : public WindowsFixture, public testing::WithParamInterface<SwitchCase> {
  protected:
    QWidget &window() {
        return QString::fromUtf8(GetParam().window) == u"frmTop" ? static_cast<QWidget &>(top) : mini;
    }
    QCheckBox *box() { return window().findChild<QCheckBox *>(QStringLiteral("chkWav")); }
    QLabel *label() { return window().findChild<QLabel *>(QString::fromUtf8(GetParam().label)); }
    // As the program sets the box at start-up and at the switch between the windows.
    void setByProgram(bool on) {
        if (&window() == &top)
            top.setSoundBox(on);
        else
            mini.setSoundBox(on);
    }
};

TEST_P(SoundSwitch, ClickingTheTextTogglesBoxAndSettingExactlyOnce) {
    ctx.settings.UseWav = true;
    box()->setChecked(true);
    // Drops whatever the preparation logged, so that the counts below cover the clicks alone.
    effects.log.clear();

    QTest::mouseClick(label(), Qt::LeftButton);
    EXPECT_FALSE(box()->isChecked());
    EXPECT_FALSE(ctx.settings.UseWav);
    EXPECT_EQ(effects.log, QStringList{QStringLiteral("close /sounds/bell.wav")});

    QTest::mouseClick(label(), Qt::LeftButton);
    EXPECT_TRUE(box()->isChecked());
    EXPECT_TRUE(ctx.settings.UseWav);
    // Still the one entry from switching off: switching on plays and closes nothing. A click
    // handled twice would have left the box as it was.
    EXPECT_EQ(effects.log.size(), 1);
}

TEST_P(SoundSwitch, TheBoxSwitchesUnlessTheProgramIsSettingIt) {
    ctx.settings.UseWav = true;
    box()->setChecked(true);
    effects.log.clear();

    box()->click();
    EXPECT_FALSE(ctx.settings.UseWav);
    EXPECT_EQ(effects.log, QStringList{QStringLiteral("close /sounds/bell.wav")});

    // The setting is off at this point, so a box that passed the program's tick on would turn
    // UseWav back to true.
    setByProgram(true);
    EXPECT_TRUE(box()->isChecked());
    EXPECT_FALSE(ctx.settings.UseWav);
    EXPECT_EQ(effects.log.size(), 1);
}

// The first string of each case initialises the NamedCase base, the other two the window and label
// names.
INSTANTIATE_TEST_SUITE_P(Windows, SoundSwitch,
                         testing::Values(SwitchCase{"MainWindow", "frmTop", "lblWav"},
                                         SwitchCase{"CompactWindow", "frmMini", "lblTitle4"}),
                         caseName);

TEST_F(WindowsFixture, WithTheSoundOffACompletionPlaysNothing) {
    ctx.settings.UseWav = false;
    add(at(12, 0, 0), 3, QStringLiteral("quiet"));
    clock.set(at(12, 0, 0));
    tickBoth();
    EXPECT_EQ(plays(), 0);
    // The entry has come due and is still announced by its flash; only the sound depends on
    // UseWav.
    EXPECT_EQ(flashes(), 1);
}

} // namespace
