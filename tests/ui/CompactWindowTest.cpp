// The compact window: switching, stepping, deletion and the position hand-over.
#include "WindowsFixture.h"

namespace {

class CompactWindow : public WindowsFixture {
  protected:
    bool enabled(const char *name) const { return button(mini, QString::fromUtf8(name))->isEnabled(); }
};

TEST_F(CompactWindow, SwitchingHandsThePositionAndTheSoundBoxOver) {
    ctx.settings.UseWav = false;
    add(at(12, 0, 0), 3, QStringLiteral("first"));
    top.move(120, 80);
    top.show();
    mini.MiniRecIndex = 1;

    button(top, QStringLiteral("Command8"))->click();
    EXPECT_TRUE(mini.isVisible());
    EXPECT_FALSE(top.isVisible());
    EXPECT_EQ(mini.pos(), top.pos());
    EXPECT_EQ(ctx.settings.BootMode, 1);
    EXPECT_EQ(mini.MiniRecIndex, 0);
    EXPECT_EQ(text(mini, QStringLiteral("lblMemo(0)")), QStringLiteral("first"));
    EXPECT_FALSE(mini.soundBoxChecked());
    // Setting the box is not a click: the setting and the player are left alone.
    EXPECT_TRUE(effects.log.isEmpty());
    EXPECT_FALSE(ctx.settings.UseWav);

    mini.move(300, 200);
    ctx.settings.UseWav = true;
    button(mini, QStringLiteral("Command4"))->click();
    EXPECT_TRUE(top.isVisible());
    EXPECT_FALSE(mini.isVisible());
    EXPECT_EQ(top.pos(), QPoint(300, 200));
    EXPECT_TRUE(top.soundBoxChecked());
    EXPECT_EQ(ctx.settings.BootMode, 0);
    EXPECT_EQ(row(0, QStringLiteral("lblMemo")), QStringLiteral("first"));
}

TEST_F(CompactWindow, StepsBetweenTheEndsWithoutWrapping) {
    for (const char *memo : {"a", "b", "c"})
        add(at(12, 0, 0), 3, QString::fromUtf8(memo));
    mini.showminiRec(0);
    mini.setMiniRecPos(0);
    EXPECT_EQ(text(mini, QStringLiteral("lblPage")), QStringLiteral("1/3"));
    EXPECT_FALSE(enabled("btnPrev"));
    EXPECT_TRUE(enabled("btnNext"));
    EXPECT_FALSE(enabled("btnOK"));

    for (int i = 0; i < 3; ++i)
        mini.miniNext();
    EXPECT_EQ(mini.MiniRecIndex, 2);
    EXPECT_EQ(text(mini, QStringLiteral("lblPage")), QStringLiteral("3/3"));
    EXPECT_EQ(text(mini, QStringLiteral("lblMemo(0)")), QStringLiteral("c"));
    EXPECT_TRUE(enabled("btnPrev"));
    EXPECT_FALSE(enabled("btnNext"));

    for (int i = 0; i < 3; ++i)
        mini.miniPrev();
    EXPECT_EQ(mini.MiniRecIndex, 0);
    EXPECT_EQ(text(mini, QStringLiteral("lblMemo(0)")), QStringLiteral("a"));
}

TEST_F(CompactWindow, ShowsTheRemainingTimeWithoutDays) {
    add(at(11, 0, 0).addWallSeconds(30 * 3600), 3, QStringLiteral("long"));
    mini.showminiRec(0);
    EXPECT_EQ(text(mini, QStringLiteral("lblTime(0)")), QStringLiteral("06:00:00"));
    EXPECT_EQ(text(mini, QStringLiteral("lblEst(0)")), QStringLiteral("7/3 17:00"));
    EXPECT_EQ(text(mini, QStringLiteral("lblCat(0)")), QStringLiteral("建造"));
}

TEST_F(CompactWindow, DeletingCompletedEntriesStepsBackAndEndsBlank) {
    add(at(12, 0, 0), 3, QStringLiteral("a"));
    add(at(12, 0, 0), 3, QStringLiteral("b"));
    clock.set(at(12, 0, 0));
    mini.MiniRecIndex = 1;
    mini.setMiniRecPos(1);
    mini.showminiRec(1);
    ASSERT_TRUE(enabled("btnOK"));

    button(mini, QStringLiteral("btnOK"))->click();
    EXPECT_EQ(mini.MiniRecIndex, 0);
    EXPECT_EQ(text(mini, QStringLiteral("lblPage")), QStringLiteral("1/1"));
    EXPECT_EQ(text(mini, QStringLiteral("lblMemo(0)")), QStringLiteral("a"));

    button(mini, QStringLiteral("btnOK"))->click();
    EXPECT_EQ(mini.MiniRecIndex, -1);
    EXPECT_TRUE(ctx.TimeTable.isEmpty());
    EXPECT_EQ(ctx.LogTable.records.size(), 2);
    EXPECT_TRUE(text(mini, QStringLiteral("lblPage")).isEmpty());
    EXPECT_TRUE(text(mini, QStringLiteral("lblMemo(0)")).isEmpty());
    for (const char *name : {"btnPrev", "btnNext", "btnOK"})
        EXPECT_FALSE(enabled(name)) << name;
}

// An index left behind by removals in the main window names no entry: blank, and no crash.
TEST_F(CompactWindow, AnIndexPastTheTableShowsNothing) {
    add(at(12, 0, 0), 3, QStringLiteral("a"));
    mini.MiniRecIndex = 4;
    mini.showminiRec(4);
    mini.setMiniRecPos(4);
    mini.viewTimeMiniRealTime();
    EXPECT_TRUE(text(mini, QStringLiteral("lblTime(0)")).isEmpty());
    EXPECT_EQ(text(mini, QStringLiteral("lblPage")), QStringLiteral("5/1"));
}

} // namespace
