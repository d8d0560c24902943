/*
 * Pins down the rules for equipment levels and pitch-ball grades. The first two tests call
 * EquipUtil with plain values, while the third needs a ConfPitchBallLevel table in the
 * ConfigManger singleton. That test fills the table by hand, looks up qualities through it, counts
 * the logged error lines and destroys the singleton at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/rules/EquipUtil.h"
#include "foundation/rules/ErrorLines.h"
#include "platform/EngineLog.h"

namespace Pellagon {
namespace {

using Testing::RecentErrorLines;

TEST(EquipUtilTest, LevelsMapToQualityBandsBreakPointsAndCaps) {
    struct Case {
        int level, quality;
        bool needBreak;
    };
    // Qualities come in bands of ten levels: 10 is still quality 1 and 11 starts quality 2. A
    // break is due at 9 and 39, one short of the full ten, and no longer at 10 or 40.
    for (Case c : std::vector<Case>{{0, 0, false}, {1, 1, false}, {9, 1, true}, {10, 1, false}, {11, 2, false},
                                    {39, 4, true}, {40, 4, false}, {-3, 0, false}}) {
        EXPECT_EQ(EquipUtil::EquipLevel2Quality(c.level), c.quality) << c.level;
        EXPECT_EQ(EquipUtil::IsEquipNeedBreak(c.level), c.needBreak) << c.level;
    }
    EXPECT_TRUE(EquipUtil::IsBatEquipMaxLevel(30));
    EXPECT_FALSE(EquipUtil::IsBatEquipMaxLevel(29));
    EXPECT_TRUE(EquipUtil::IsNormalMaxLevel(40));
    EXPECT_FALSE(EquipUtil::IsNormalMaxLevel(39));
}

TEST(EquipUtilTest, GradesAdvanceInOrderAndEndPastTheFinal) {
    EXPECT_EQ(EquipUtil::GetPitchBallNextGrade("C"), "B");
    EXPECT_EQ(EquipUtil::GetPitchBallNextGrade("A"), "S");
    EXPECT_EQ(EquipUtil::GetPitchBallNextGrade("S"), "MAX");
    EXPECT_TRUE(EquipUtil::IsFianlGrade("S"));
    EXPECT_FALSE(EquipUtil::IsFianlGrade("s"));
    EXPECT_TRUE(EquipUtil::IsNextGrade("B", "A"));
    // GetPitchBallNextGrade gives "MAX" after "S", yet IsNextGrade does not accept that text as a
    // grade that follows.
    EXPECT_FALSE(EquipUtil::IsNextGrade("S", "MAX"));
    EXPECT_FALSE(EquipUtil::IsNextGrade("C", "A"));
    EXPECT_FALSE(EquipUtil::IsNextGrade("X", "C"));
    try {
        EquipUtil::GetPitchBallNextGrade("MAX");
        FAIL() << "no grade after the after-final text";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("MAX"), std::string::npos);
    }
}

TEST(EquipUtilTest, PitchQualityComesFromTheLevelRowsGrade) {
    auto& config = ConfigManger::Instance();
    if (config.GetTable<ConfPitchBallLevel>() == nullptr)
        config.LoadTable<ConfPitchBallLevel>("rules-test-fixture-without-file");
    ConfigTable<ConfPitchBallLevel>* table = config.GetTable<ConfPitchBallLevel>();
    // The table belongs to a singleton, so rows may be there already.
    table->ClearData();
    for (auto [level, grade] : std::vector<std::pair<int, std::string>>{{1, "C"}, {2, "B"}, {3, "A"}, {4, "S"}, {5, "Z"}})
        table->GetList().push_back(std::make_shared<const ConfPitchBallLevel>(ConfPitchBallLevel{{}, level, level, "", grade}));
    table->ProcessData();
    // Comes after the set-up, so that anything logged while loading stays out of the counts below.
    Platform::EngineLog::ClearRecent();

    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(EquipUtil::PitchBallQuality(level), level);
    EXPECT_EQ(RecentErrorLines(), 0);
    // Level 5 has a row with the unknown grade "Z" and level 6 has no row. Both give 0, and
    // together they log two errors.
    EXPECT_EQ(EquipUtil::PitchBallQuality(5), 0);
    EXPECT_EQ(EquipUtil::PitchBallQuality(6), 0);
    EXPECT_EQ(RecentErrorLines(), 2);
    ConfigManger::Destroy();
}

}  // namespace
}  // namespace Pellagon
