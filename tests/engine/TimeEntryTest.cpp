// The entry dialog's rules without the dialog: the copy button per category code and the entry
// its choices make.
#include "engine/TimeEntry.h"
#include "TestWorld.h"
#include "app/ReferenceData.h"
#include "data/Categories.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace {

// The three built-in categories, a fourth built-in code and a user category, each but the user
// category with one sub-category of its own after the expedition list.
class EntryChoices : public testing::Test {
  protected:
    // The order of these calls fixes the positions the tests pass in: 0 is no category, 1 to 3 are
    // docking, expedition and construction, 4 is code 4 and 5 is the user category with code 101.
    EntryChoices() {
        AppContext &ctx = world.ctx;
        addBuiltInCategories(ctx);
        AddCat(ctx, 4, u"改修"_qs, 3);
        AddCat(ctx, 101, u"任務"_qs, 4);
        addBuiltInExpeditions(ctx);
        // The doubled backslash stores a backslash and an n as two characters, not a line break;
        // the copy and remarks tests depend on that difference.
        addEvent(ctx, 1, u"dock01"_qs, u"大破"_qs, 1200, 0, u"高速修復\\n不要"_qs);
        addEvent(ctx, 3, u"cons01"_qs, u"戦艦"_qs, 14400, 0, u"大型\\n建造"_qs);
        // Added after the built-in expeditions, so it takes sub-category position 32, behind the
        // 31 of them.
        addEvent(ctx, 2, u"exp099"_qs, u"01.特別航海"_qs, 600, 31, {});
        addEvent(ctx, 4, u"kai01"_qs, u"12.5cm連装砲"_qs, 300, 0, {});
    }
    TestWorld world;
};

struct CopyCase : NamedCase {
    qint32 categoryPos;
    qint32 subCategoryPos;
    const char *memo;
    // An empty value means the copy must carry no duration at all, which is not the same as zero.
    std::optional<qint32> durationSec;
};

class CarbonCopyRules : public EntryChoices, public testing::WithParamInterface<CopyCase> {};

TEST_P(CarbonCopyRules, CopyTheMemoAndOnlyASubCategorysDuration) {
    const CopyCase c = GetParam();
    const QString categoryText = categoryChoices(world.ctx).at(c.categoryPos);
    const CarbonCopy copy = carbonCopy(world.ctx, c.categoryPos, c.subCategoryPos, categoryText);
    EXPECT_EQ(copy.memo, QString::fromUtf8(c.memo));
    EXPECT_EQ(copy.durationSec, c.durationSec);
}

// The last two cases belong together: "01.特別航海" at position 2, 32 loses its "01.", while
// "12.5cm連装砲" under code 4 keeps its "12.", which is part of the name. The user category is asked
// with sub-category position 1 although it has none, and must still give its name without a
// duration.
INSTANTIATE_TEST_SUITE_P(
    PerCategoryCode, CarbonCopyRules,
    testing::Values(CopyCase{"NoCategoryReadsOther", 0, 0, "その他", std::nullopt},
                    CopyCase{"UserCategoryGivesItsName", 5, 1, "任務", std::nullopt},
                    CopyCase{"NoSubCategoryGivesTheCategoryShown", 2, 0, "遠征", std::nullopt},
                    CopyCase{"DockingCopiesTheRemarksWithTheirMarkers", 1, 1, "高速修復\\n不要", 1200},
                    CopyCase{"ConstructionCopiesTheRemarks", 3, 1, "大型\\n建造", 14400},
                    CopyCase{"ExpeditionCopiesItsName", 2, 5, "海上護衛任務", 5400},
                    CopyCase{"ExpeditionDropsANumberingPrefix", 2, 32, "特別航海", 600},
                    CopyCase{"CodeFourKeepsTheWholeName", 4, 1, "12.5cm連装砲", 300}),
    caseName);

TEST_F(EntryChoices, OnlyTheBuiltInCodesStoreASubCategory) {
    const AppContext &ctx = world.ctx;
    EXPECT_EQ(enteredEntry(ctx, 60, 0, 0, u"m"_qs).category, -1);
    EXPECT_EQ(enteredEntry(ctx, 60, 0, 0, u"m"_qs).subCategory, QString());
    EXPECT_EQ(enteredEntry(ctx, 60, 2, 5, u"m"_qs).subCategory, u"exp005"_qs);
    EXPECT_EQ(enteredEntry(ctx, 60, 2, 0, u"m"_qs).subCategory, QString());
    // The hidden sub-category list keeps the expedition chosen before the user category.
    const TimedEntry user = enteredEntry(ctx, 60, 5, 5, u"m"_qs);
    // The entry stores the category's code 101, not its position 5 in the list.
    EXPECT_EQ(user.category, 101);
    EXPECT_EQ(user.subCategory, QString());
}

TEST_F(EntryChoices, RemarksShowTheirMarkersAsLineBreaks) {
    EXPECT_EQ(subCategoryRemarks(world.ctx, 1, 1), u"高速修復\n不要"_qs);
    EXPECT_EQ(subCategoryRemarks(world.ctx, 1, 0), QString());
    // The placeholder row takes position 0, so the first real sub-category is at 1 and position 0
    // has no remarks.
    EXPECT_EQ(subCategoryChoices(world.ctx, 3), (QStringList{u"-----"_qs, u"戦艦"_qs}));
}

} // namespace
