// The game constants that refer to other data: team names, encoded amounts and languages.
#include "foundation/config/AppSettings.h"
#include "foundation/config/ConfConst.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/enums/ConfTeamEnum.h"

#include <gtest/gtest.h>

namespace Pellagon {
namespace {

void ExpectTeamsInBlock(const std::vector<std::string>& roster, int first, int last) {
    ASSERT_EQ(roster.size(), 5u);
    for (const std::string& name : roster) {
        std::optional<ConfTeamEnum> team = EnumTryParse<ConfTeamEnum>(name);
        ASSERT_TRUE(team) << name;
        EXPECT_GE(EnumValue(*team), first) << name;
        EXPECT_LE(EnumValue(*team), last) << name;
    }
}

TEST(GameConstantsTest, RostersNameClubsOfTheirLeague) {
    ExpectTeamsInBlock(ConfConst::CREATE_TEAMS_ROSTER, 101, 160);
    ExpectTeamsInBlock(ConfConst::DRAFT_MiPB_TEAMS_ROSTER, 201, 230);
}

// The amounts are encoded with the key of the shipped settings: each must decode to a price a
// player can pay, and the cool-down's first price cannot pass its cap.
TEST(GameConstantsTest, EncodedAmountsDecodeWithTheShippedKey) {
    AppSettings::Reload();
    const int halfTime = DecodeUtil::DecodeToInt(ConfConst::SKILL_HALF_TIME_DIAMOND);
    const int coolDown = DecodeUtil::DecodeToInt(GameConst::SEASONCD_DIAMOND);
    const int coolDownCap = DecodeUtil::DecodeToInt(GameConst::SEASONCD_DIAMOND_MAX);
    EXPECT_GT(halfTime, 0);
    EXPECT_GT(coolDown, 0);
    EXPECT_LE(coolDown, coolDownCap);
}

// The pitch simulation reads a ball chance for every count up to two strikes and three balls.
TEST(GameConstantsTest, EveryCountHasABallChance) {
    for (int strikes = 0; strikes <= 2; ++strikes)
        for (int balls = 0; balls <= 3; ++balls) {
            ASSERT_TRUE(GameConst::BALL_PROB_BY_COUNT.contains(strikes)) << strikes;
            const auto& byBalls = GameConst::BALL_PROB_BY_COUNT.at(strikes);
            ASSERT_TRUE(byBalls.contains(balls)) << strikes << "-" << balls;
            EXPECT_GT(byBalls.at(balls), 0.0f) << strikes << "-" << balls;
            EXPECT_LT(byBalls.at(balls), 1.0f) << strikes << "-" << balls;
        }
}

TEST(GameConstantsTest, EverySupportedLanguageHasADisplayName) {
    for (const std::string& code : GameConst::LanguageSupportList)
        EXPECT_TRUE(GameConst::LanguageTextDict.contains(code)) << code;
    EXPECT_EQ(GameConst::LanguageTextDict.size(), GameConst::LanguageSupportList.size());
}

}  // namespace
}  // namespace Pellagon
