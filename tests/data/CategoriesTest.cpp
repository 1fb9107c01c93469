/*
 * Exercises the category and expedition tables in memory and through their files. The fixture
 * fills a fresh world with the built-in records, three categories among them, and the tests then
 * add to these, look them up by position or code, and write them out for a second world to read.
 * Answers to the name prompt are scripted through the world's prompts.
 */
#include "data/Categories.h"
#include "TestWorld.h"
#include "app/ReferenceData.h"

#include <gtest/gtest.h>

class CategoriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        addBuiltInCategories(world.ctx);
        addBuiltInExpeditions(world.ctx);
    }
    TestWorld world;
};

TEST_F(CategoriesTest, AddNewCatNumbersAboveTheLargestCode) {
    world.prompts.texts = {u"任務"_qs, u""_qs, u"演習"_qs};
    EXPECT_TRUE(AddNewCat(world.ctx));
    EXPECT_FALSE(AddNewCat(world.ctx)) << "an empty or cancelled answer adds nothing";
    EXPECT_TRUE(AddNewCat(world.ctx));
    // mid(3) passes over the built-in categories. Their codes are small, yet the first new code is
    // 101; the cancelled prompt in between uses up neither a code nor a position, so the next is
    // 102.
    EXPECT_EQ(world.ctx.Categories.mid(3),
              (QList<CategoryRecord>{{101, u"任務"_qs, 3}, {102, u"演習"_qs, 4}}));
    EXPECT_EQ(world.prompts.shown.first(), u"カテゴリの追加|新規登録するカテゴリ名を入力してください。"_qs);

    // Both numbers go on from the largest present: after code 250 and position 5 come 251 and 6.
    // Blanks around the typed name are kept.
    AddCat(world.ctx, 250, u"x"_qs, 5);
    world.prompts.texts = {u" spaced "_qs};
    AddNewCat(world.ctx);
    EXPECT_EQ(world.ctx.Categories.last(), (CategoryRecord{251, u" spaced "_qs, 6}));
}

TEST_F(CategoriesTest, Lookups) {
    EXPECT_EQ(GetCategoryCDbyPos(world.ctx, 0, true), -1);
    EXPECT_EQ(GetCategoryCDbyPos(world.ctx, 1, true), 1);
    EXPECT_EQ(GetCategoryCDbyPos(world.ctx, 2, false), 3);
    // An unknown code gives 0 with the flag set and -1 without it; with the flag, real positions
    // start at 1.
    EXPECT_EQ(GetPosbyCategoryCD(world.ctx, 99, true), 0);
    EXPECT_EQ(GetPosbyCategoryCD(world.ctx, 99, false), -1);
    EXPECT_EQ(GetPosbyCategoryCD(world.ctx, 2, true), 2);
    EXPECT_EQ(GetCategoryName(world.ctx, 2), u"遠征"_qs);
    EXPECT_EQ(GetCategoryName(world.ctx, 0), u"その他"_qs);
    EXPECT_EQ(GetEventCDbyPos(world.ctx, 2, 1, true), 0);
    EXPECT_EQ(world.ctx.SubCategories[GetEventCDbyPos(world.ctx, 2, 30, false)].code, u"exp037"_qs);
    EXPECT_EQ(GetEventCDbyPos(world.ctx, 3, 1, true), -1);
    AddCat(world.ctx, 2, u"duplicate"_qs, 0);
    EXPECT_EQ(GetCategoryName(world.ctx, 2), u"遠征"_qs) << "the first match wins";
    EXPECT_EQ(GetLastNumCat(world.ctx), 3);
}

TEST_F(CategoriesTest, FilesRoundTripRemarksUnchanged) {
    ASSERT_TRUE(outputCat(world.ctx));
    ASSERT_TRUE(outputSubCat(world.ctx));
    EXPECT_TRUE(
        world.readText(u"subcat2.dat"_qs)
            .startsWith(
                u"2\texp001\t練習航海\t900\t0\t最小編成：2隻\\n旗艦Lv1以上\\n報酬：EX10/弾30\r\n"_qs));
    // This world gets no built-in records, so whatever it holds after loading came from the files.
    TestWorld again;
    again.ctx.dataFolder = world.ctx.dataFolder;
    ASSERT_TRUE(inputCat(again.ctx));
    ASSERT_TRUE(inputSubCat(again.ctx));
    EXPECT_EQ(again.ctx.Categories, world.ctx.Categories);
    EXPECT_EQ(again.ctx.SubCategories, world.ctx.SubCategories);
}

TEST(CategoryFiles, MissingFilesReportFailure) {
    TestWorld world;
    EXPECT_FALSE(inputCat(world.ctx));
    EXPECT_FALSE(inputSubCat(world.ctx));
    EXPECT_TRUE(world.ctx.filesToKeep.isEmpty()) << "a missing file is not an unreadable one";
}
