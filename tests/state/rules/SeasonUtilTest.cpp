/*
 * Checks the season dates that come from joining two config tables: an event gives type, league
 * and stage, and a timeline entry gives that event's month and day. Stage starts take the league
 * and the year from the loaded role, while opening days compare only a given date with the table.
 */
#include <gtest/gtest.h>

#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfTimeline.h"
#include "state/rules/RulesFixture.h"
#include "state/rules/SeasonUtil.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;

ConfEvent Event(int id, ConfEventTypeEnum type, int match = 0, int stage = 0) {
    ConfEvent row;
    row.Id = id;
    row.EventTypeId = EnumValue(type);
    row.MatchId = match;
    row.Stage = stage;
    return row;
}

ConfTimeline Entry(int id, int eventId, int month, int day) {
    ConfTimeline row;
    row.Id = id;
    row.EventId = eventId;
    row.Month = month;
    row.Day = day;
    return row;
}

// The role plays in MPB (see the fixture); today is in 2030.
class SeasonUtilTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        // The order matters: event 1 belongs to another league and event 2 to another stage, and
        // both precede event 3. A search that ignored league or stage would stop too early and
        // return a wrong date.
        UseConfigRows<ConfEvent>({Event(1, ConfEventTypeEnum::LeagueStart, 1002, 1),
                                  Event(2, ConfEventTypeEnum::LeagueStart, 1003, 2),
                                  Event(3, ConfEventTypeEnum::LeagueStart, 1003, 1),
                                  Event(4, ConfEventTypeEnum::OpeningDay), Event(5, ConfEventTypeEnum::OpeningDay),
                                  Event(6, ConfEventTypeEnum::OpeningDayReward)});
        // Entry ids differ from event ids, so a join on the wrong column finds nothing.
        UseConfigRows<ConfTimeline>({Entry(10, 1, 3, 1), Entry(11, 2, 10, 2), Entry(12, 3, 3, 28),
                                     Entry(13, 4, 3, 29), Entry(14, 5, 4, 5), Entry(15, 6, 3, 30)});
    }
};

TEST_F(SeasonUtilTest, StageStartIsTheLeaguesOwnEventInTodaysYear) {
    EXPECT_EQ(SeasonUtil::GetSeasonMatchStartDate(MatchStage::REGULAR), Date(2030, 3, 28));
    EXPECT_EQ(SeasonUtil::GetSeasonMatchStartDate(MatchStage::PLAYOFF), Date(2030, 10, 2));
    // The start has long passed by 31 December, yet the answer stays in the current year and does
    // not move on to the next.
    role_->today = Date(2031, 12, 31);
    EXPECT_EQ(SeasonUtil::GetSeasonMatchStartDate(MatchStage::REGULAR), Date(2031, 3, 28));

    // No event row exists for this league, and that throws rather than giving an empty date.
    summary_->leagueLevel = ConfMatchEnum::CLB;
    EXPECT_THROW(SeasonUtil::GetSeasonMatchStartDate(MatchStage::REGULAR), std::runtime_error);
}

TEST_F(SeasonUtilTest, OpeningDaysFollowTheFirstEventOfTheirTypeInAnyYear) {
    EXPECT_TRUE(SeasonUtil::IsOpeningDay(Date(2041, 3, 29)));
    // 5 April belongs to event 5, the second of its type, which is ignored.
    EXPECT_FALSE(SeasonUtil::IsOpeningDay(Date(2030, 4, 5)));
    EXPECT_FALSE(SeasonUtil::IsOpeningDay(Date(2030, 3, 30)));
    EXPECT_TRUE(SeasonUtil::IsOpendingDayReward(Date(2030, 3, 30)));

    // With no events the answer is simply false, unlike the stage start, which throws.
    UseConfigRows<ConfEvent>({});
    EXPECT_FALSE(SeasonUtil::IsOpeningDay(Date(2030, 3, 29)));
}

}  // namespace
}  // namespace Pellagon
