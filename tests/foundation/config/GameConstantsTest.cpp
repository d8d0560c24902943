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

TEST(GameConstantsTest, EncodedAmountsDecodeWithTheShippedKey) {
    AppSettings::Reload();
    EXPECT_EQ(ConfConst::SKILL_HALF_TIME_DIAMOND.size(), 12u);
    EXPECT_EQ(DecodeUtil::DecodeToInt(ConfConst::SKILL_HALF_TIME_DIAMOND), 50);
    EXPECT_EQ(DecodeUtil::DecodeToInt(GameConst::SEASONCD_DIAMOND), 1);
    EXPECT_EQ(DecodeUtil::DecodeToInt(GameConst::SEASONCD_DIAMOND_MAX), 200);
}

TEST(GameConstantsTest, BallChanceByCount) {
    EXPECT_FLOAT_EQ(GameConst::BALL_PROB_BY_COUNT.at(0).at(0), 0.58f);
    EXPECT_FLOAT_EQ(GameConst::BALL_PROB_BY_COUNT.at(1).at(3), 0.28f);
    EXPECT_FLOAT_EQ(GameConst::BALL_PROB_BY_COUNT.at(2).at(3), 0.38f);
    for (const auto& [strikes, byBalls] : GameConst::BALL_PROB_BY_COUNT)
        EXPECT_EQ(byBalls.size(), 4u) << strikes;
    EXPECT_EQ(GameConst::BALL_PROB_BY_COUNT.size(), 3u);
}

TEST(GameConstantsTest, EverySupportedLanguageHasADisplayName) {
    ASSERT_EQ(GameConst::LanguageSupportList.size(), 3u);
    for (const std::string& code : GameConst::LanguageSupportList)
        EXPECT_TRUE(GameConst::LanguageTextDict.contains(code)) << code;
    EXPECT_EQ(GameConst::LanguageTextDict.size(), 3u);
}

}  // namespace
}  // namespace Pellagon
