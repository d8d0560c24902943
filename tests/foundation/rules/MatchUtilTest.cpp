/*
 * Checks which match ids count as leagues and which region a team belongs to. A team without a
 * region of its own gives 0 and one error line that names it, so the log is cleared just before
 * that call.
 */
#include <gtest/gtest.h>

#include "foundation/rules/MatchUtil.h"
#include "foundation/rules/ErrorLines.h"
#include "platform/EngineLog.h"

namespace Pellagon {
namespace {

using Testing::RecentErrorLines;

TEST(MatchUtilTest, OnlyTheThreeClubLeaguesAreLeagues) {
    EXPECT_FALSE(MatchUtil::IsLeagueMatch(1000));
    EXPECT_TRUE(MatchUtil::IsLeagueMatch(ConfMatchEnum::CLB));
    EXPECT_TRUE(MatchUtil::IsLeagueMatch(ConfMatchEnum::MPB));
    EXPECT_FALSE(MatchUtil::IsLeagueMatch(ConfMatchEnum::CBC));
}

TEST(MatchUtilTest, RegionalTeamsHaveTheirRegionAndOtherClubsLogAnError) {
    EXPECT_EQ(MatchUtil::TeamRegion(ConfTeamEnum::Z_AMERICA), ConfDivisionEnum::AMERICA);
    EXPECT_EQ(MatchUtil::TeamRegion(ConfTeamEnum::Z_EUROPE), ConfDivisionEnum::EUROPE);
    EXPECT_EQ(MatchUtil::TeamRegion(ConfTeamEnum::Z_ASIA), ConfDivisionEnum::ASIA);
    EXPECT_EQ(MatchUtil::TeamRegion(ConfTeamEnum::Z_OTHERREGION), ConfDivisionEnum::OTHER_REGION);
    Platform::EngineLog::ClearRecent();
    EXPECT_EQ(static_cast<int>(MatchUtil::TeamRegion(ConfTeamEnum::NYY)), 0);
    // Must be an ASSERT: the next line reads element 0 of the log, which needs at least one line
    // to exist.
    ASSERT_EQ(RecentErrorLines(), 1);
    EXPECT_NE(Platform::EngineLog::RecentLines()[0].find("NYY"), std::string::npos);
}

}  // namespace
}  // namespace Pellagon
