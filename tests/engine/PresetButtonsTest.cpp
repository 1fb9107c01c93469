// The preset buttons' texts and operations on the preset table, answered through the prompts.
#include "engine/PresetButtons.h"
#include "TestWorld.h"
#include "app/ReferenceData.h"
#include "data/Presets.h"

#include <gtest/gtest.h>

namespace {

// Checks what the preset buttons show and how records are registered, cleared and saved. Several
// records can share a button, and a record with zero seconds counts as cleared: it stays in the
// table but is left out of texts, checks and the saved file. Slots count from zero in the code and
// from one in the texts. Scripted answers stand in for the user, and the prompts shown are
// recorded for comparison.
class PresetTable : public testing::Test {
  protected:
    PresetTable() { addBuiltInCategories(world.ctx); }
    // Appends the record directly, without registerPreset, so setting up a table asks no question
    // and shows no message. This is also how a test makes an already cleared record.
    void preset(qint32 slot, qint32 seconds, qint32 category, const QString &memo) {
        world.ctx.Presets.append({slot, seconds, category, {}, memo});
    }
    TestWorld world;
};

TEST_F(PresetTable, TipsJoinTheLiveMemosAndTheMenuNamesAButtonWithoutMemos) {
    preset(0, 600, 2, u"遠征A"_qs);
    preset(1, 600, 2, {});
    preset(0, 0, 2, u"消去済み"_qs);
    preset(0, 900, 3, u"建造B"_qs);
    preset(1, 900, 3, {});
    preset(2, 600, 2, {});
    preset(2, 600, 2, u"後"_qs);
    EXPECT_EQ(presetToolTip(world.ctx, 0), u"遠征A / 建造B"_qs);
    EXPECT_EQ(presetMenuCaption(world.ctx, 0), u"遠征A / 建造B"_qs);
    // An empty memo opens no separator before the next one.
    EXPECT_EQ(presetToolTip(world.ctx, 2), u"後"_qs);
    EXPECT_EQ(presetToolTip(world.ctx, 1), QString());
    EXPECT_EQ(presetMenuCaption(world.ctx, 1), u"プリセット #2 (メモなし)"_qs);
}

TEST_F(PresetTable, ContentBoxListsTheLiveRecordsInTableOrder) {
    preset(3, 5400, 2, u"海上護衛任務"_qs);
    preset(3, 0, 2, u"消去済み"_qs);
    preset(1, 60, 1, u"別のボタン"_qs);
    // The hours don't wrap at a day: 360000 seconds reads as 100 hours. Category -1 matches no
    // category and is shown as その他.
    preset(3, 360000, -1, u"長期"_qs);
    showPresetContent(world.ctx, 3);
    EXPECT_EQ(
        world.prompts.shown,
        QStringList{u"プリセットボタン #4 の内容|"
                    "◆海上護衛任務\r\n  所要時間: 01時間 30分 00秒\r\n  カテゴリ: 遠征\r\n----------\r\n"
                    "◆長期\r\n  所要時間: 100時間 00分 00秒\r\n  カテゴリ: その他\r\n----------\r\n"_qs});
}

TEST_F(PresetTable, ClearingAsksAndTheClearedRecordsAreNotWritten) {
    preset(0, 600, 2, u"残る"_qs);
    preset(1, 900, 3, u"消える"_qs);
    preset(1, 1200, 3, u"これも"_qs);
    // The answers are used in order: the first clearPreset is refused and leaves the records live,
    // the second is confirmed.
    world.prompts.answers = {false, true};
    EXPECT_FALSE(clearPreset(world.ctx, 1));
    EXPECT_TRUE(hasLivePresets(world.ctx, 1));
    EXPECT_TRUE(clearPreset(world.ctx, 1));
    EXPECT_FALSE(hasLivePresets(world.ctx, 1));
    EXPECT_EQ(world.prompts.shown.last(),
              u"プリセットのクリア|このプリセット「#2」を消してもよろしいですか？"_qs);
    // Both records of slot 1 are gone from the file, which keeps one tab-separated line for slot
    // 0.
    ASSERT_TRUE(outputNewPriset(world.ctx));
    EXPECT_EQ(world.readText(u"newpriset.dat"_qs), u"0\t600\t2\t\t残る\r\n"_qs);
}

TEST_F(PresetTable, RegisteringOnATakenButtonAsksAndCancelAddsNothing) {
    const TimedEntry pending{5400, 2, u"exp005"_qs, u"海上護衛任務"_qs};
    preset(2, 600, 1, u"先客"_qs);
    EXPECT_EQ(presetChoices(world.ctx),
              (QStringList{u"プリセット #1"_qs, u"プリセット #2"_qs, u"プリセット #3 (設定済み)"_qs,
                           u"プリセット #4"_qs, u"プリセット #5"_qs}));
    // The refusal must leave the table at one record; the second try, answered yes, adds a record
    // beside the first instead of replacing it.
    world.prompts.answers = {false, true};
    EXPECT_FALSE(registerPreset(world.ctx, 2, pending));
    EXPECT_EQ(world.ctx.Presets.size(), 1);
    EXPECT_EQ(world.prompts.shown,
              QStringList{u"プリセットの追加登録|プリセット #3は既に設定されています。\r\n"
                          "このプリセットにさらに追加してもよろしいですか？\r\n"
                          "(※追加した場合は、１個のボタンに対して複数件の割り付けとなります。)"_qs});

    EXPECT_TRUE(registerPreset(world.ctx, 2, pending));
    EXPECT_EQ(world.ctx.Presets.last(), (PresetRecord{2, 5400, 2, u"exp005"_qs, u"海上護衛任務"_qs}));
    EXPECT_EQ(world.prompts.shown.last(), u"Norvane|プリセット #3に下記の内容を設定しました。\r\n\r\n"
                                          "  所要時間: 01時間 30分 00秒\r\n  カテゴリ: 遠征\r\n"
                                          "  メモ: 海上護衛任務\r\n"_qs);
    EXPECT_EQ(presetToolTip(world.ctx, 2), u"先客 / 海上護衛任務"_qs);
}

TEST_F(PresetTable, AFreeButtonTakesTheRegistrationWithoutAQuestionAndNoButtonTakesNone) {
    // A cleared record doesn't make the button taken, so no question comes up. It isn't reused
    // either: the new record is appended, which gives the two records counted at the end.
    preset(2, 0, 1, u"消去済み"_qs);
    EXPECT_TRUE(registerPreset(world.ctx, 2, {60, -1, {}, {}}));
    EXPECT_EQ(world.prompts.shown.size(), 1) << "only the confirmation";
    // The five buttons have slots 0 to 4, so 5 and -1 lie just outside on either side, and both
    // are refused without adding a record.
    EXPECT_FALSE(registerPreset(world.ctx, 5, {60, -1, {}, {}}));
    EXPECT_FALSE(registerPreset(world.ctx, -1, {60, -1, {}, {}}));
    EXPECT_EQ(world.ctx.Presets.size(), 2);
}

} // namespace
