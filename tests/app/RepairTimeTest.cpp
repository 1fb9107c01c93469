/*
 * Pins the repair time in two steps: the table of base seconds per level, then calcRepair, which
 * takes that table with the texts of the three boxes. It answers with the first fault and the box
 * to focus, or with the time as text. The cases therefore fix both the arithmetic and the order in
 * which faults are reported.
 */
#include "app/RepairTime.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Up to level 11 the expected values are 10 × level. From 12 on they fit 5 × level + 50 + 10 × the
// whole part of the square root of level − 11: level 15 gives 75 + 50 + 20 = 145. The extra step
// falls at 12, 15 and 20, hence the levels on either side of them.
TEST(RepairBaseTable, RisesByTenThenByFiveWithASquareStepExtra) {
    const RepairBaseTable base = repairBaseTable();
    const std::pair<int, qint32> telling[] = {{1, 10},   {11, 110}, {12, 120}, {13, 125},
                                              {14, 130}, {15, 145}, {19, 165}, {20, 180},
                                              {50, 360}, {92, 600}, {99, 635}};
    for (const auto &[level, seconds] : telling)
        EXPECT_EQ(base[level], seconds) << "level " << level;
}

namespace {

// The position is the number handed to calcRepair, so the order must not change. The expected
// times work out at 2, 1.5, 1 and 0.5 times the base, in this order.
enum ShipClassIndex { SlowBattleship, FastBattleship, LightCruiser, Submarine };

struct RepairCase {
    const char *name;
    const char *level;
    ShipClassIndex shipClass;
    const char *hp;
    const char *maxHp;
    const char *shown;
    RepairBox focus;
};

class CalcRepair : public testing::TestWithParam<RepairCase> {};

TEST_P(CalcRepair, ShowsTheFirstFaultOrTheTimeInTheDock) {
    const RepairCase &c = GetParam();
    TestWorld world;
    const RepairResult result = calcRepair(world.ctx, repairBaseTable(), QString::fromUtf8(c.level),
                                           c.shipClass, QString::fromUtf8(c.hp), QString::fromUtf8(c.maxHp));
    EXPECT_EQ(result, (RepairResult{QString::fromUtf8(c.shown), c.focus}));
    // The name is recorded for faults as well as for times.
    EXPECT_EQ(world.ctx.CurrentProcName, u"calcRepair"_qs);
}

// The time is lost HP × base × class factor + 30 seconds: the first case gives 20 × 360 × 1 + 30 =
// 7230 seconds, or 2:00:30. Empty boxes are reported before wrong values, each group starting with
// the level, and "no repair needed" comes last.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcRepair,
    testing::Values(
        RepairCase{"Level50LightCruiser10Of30", "50", LightCruiser, "10", "30", "02時間 00分 30秒",
                   RepairBox::None},
        RepairCase{"Level1Submarine14Of15", "1", Submarine, "14", "15", "00時間 00分 35秒", RepairBox::None},
        // 92.5 and 217.5: halves go to the even neighbour.
        RepairCase{"HalfSecondRoundsDownToEven", "13", Submarine, "1", "2", "00時間 01分 32秒",
                   RepairBox::None},
        RepairCase{"HalfSecondRoundsUpToEven", "13", FastBattleship, "1", "2", "00時間 03分 38秒",
                   RepairBox::None},
        RepairCase{"HoursBeyondTwoDigits", "99", SlowBattleship, "1", "999", "352時間 04分 50秒",
                   RepairBox::None},
        RepairCase{"BoxesReadTheirLeadingNumber", " 1/", Submarine, "14/", "15", "00時間 00分 35秒",
                   RepairBox::None},
        RepairCase{"EveryBoxEmptyReportsOnlyTheLevel", "", SlowBattleship, "", "", "レベル未入力",
                   RepairBox::Level},
        RepairCase{"BlanksCountAsEmpty", "  ", SlowBattleship, "5", "9", "レベル未入力", RepairBox::Level},
        RepairCase{"EmptyBoxesComeBeforeWrongValues", "0", SlowBattleship, "", "", "現HP未入力",
                   RepairBox::Hp},
        RepairCase{"EmptyMaximumComesBeforeWrongValues", "0", SlowBattleship, "0", "", "最大HP未入力",
                   RepairBox::MaxHp},
        RepairCase{"LevelZero", "0", SlowBattleship, "5", "9", "レベルの値に誤り", RepairBox::Level},
        RepairCase{"LevelOfASlashAlone", "/", SlowBattleship, "5", "9", "レベルの値に誤り", RepairBox::Level},
        RepairCase{"LevelAboveNinetyNine", "100", SlowBattleship, "5", "9", "レベルの値に誤り",
                   RepairBox::Level},
        RepairCase{"WrongLevelComesBeforeWrongHp", "0", SlowBattleship, "0", "9", "レベルの値に誤り",
                   RepairBox::Level},
        RepairCase{"HpZero", "5", SlowBattleship, "0", "9", "現HPに誤り", RepairBox::Hp},
        RepairCase{"WrongHpComesBeforeNoRepair", "5", SlowBattleship, "0", "0", "現HPに誤り", RepairBox::Hp},
        RepairCase{"HpAtTheMaximum", "5", SlowBattleship, "9", "9", "修理の必要なし", RepairBox::None},
        RepairCase{"HpAboveTheMaximum", "5", SlowBattleship, "10", "9", "修理の必要なし", RepairBox::None}),
    [](const testing::TestParamInfo<RepairCase> &info) { return std::string(info.param.name); });

} // namespace
