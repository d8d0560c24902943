// Queries on contracts, personal goals, draft candidates, award figures, achievements and prestige.
#include "foundation/config/records/ConfAchv.h"
#include "foundation/config/records/ConfAwardNpc.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfDraftNpc.h"
#include "foundation/config/records/ConfHofNpc.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfPrestige.h"
#include "foundation/queries/QueryTables.h"

#include <set>

namespace Pellagon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class CareerQueriesTest : public Testing::QueryTablesTest {};

// Ranks holds the two ends of a range and not a list: rank 2 fits "1|3" in rows 1 and 4. Row 5 has
// no range, so no rank selects it directly, but it does take part in the fallback used when a rank
// such as 42 fits no row of the league.
TEST_F(CareerQueriesTest, ContractOfALeagueIsDrawnAmongTheTemplatesOfTheRank) {
    Add<ConfContract>(
        "Id,MatchId,BaseSalary,Ranks\n"
        "1,1001,100,1|3\n"
        "2,1001,200,4|6\n"
        "3,1002,300,1|10\n"
        "4,1001,400,1|3\n"
        "5,1001,500,\n");
    std::set<int> forRankTwo;
    std::set<int> outsideEveryRange;
    std::set<std::vector<int>> orders;
    // With an even draw among four templates, the chance that 60 calls miss one of them is well
    // below one in a million, so the exact sets can be compared.
    for (int call = 0; call < 60; ++call) {
        forRankTwo.insert(manager.GetConfContractBy(ConfMatchEnum::CLB, 2)->Id);
        outsideEveryRange.insert(manager.GetConfContractBy(1001, 42)->Id);
        orders.insert(TableOrder<ConfContract>());
    }
    EXPECT_EQ(forRankTwo, (std::set{1, 4}));
    EXPECT_EQ(outsideEveryRange, (std::set{1, 2, 4, 5})) << "any template of that league, never another's";
    EXPECT_GT(orders.size(), 1u);
    // The fallback stays within the league: one without templates gives null.
    EXPECT_EQ(manager.GetConfContractBy(1003, 1), nullptr);
    EXPECT_EQ(manager.GetConfContractById(3)->BaseSalary, 300);
}

// Duty 3 marks a goal for both duties, so row 3 appears in every list. A two-way player gets the
// goals of pitchers and batters together, and row 4 is left out because it belongs to another
// competition.
TEST_F(CareerQueriesTest, PersonalGoalsOfADutyIncludeTheGoalsOfBoth) {
    Add<ConfPersonalGoal>(
        "Id,GoalType,Duty,MatchId\n"
        "1,G_HOMERUN,2,1001\n2,G_STRIKEOUT,1,1001\n3,G_GAME_PLAYED,3,1001\n4,G_STRIKEOUT,1,1002\n");
    EXPECT_THAT(Ids(manager.GetConfPersonalGoalsByMatchId(1001, PlayerDuty::PITCHER)), ElementsAre(2, 3));
    EXPECT_THAT(Ids(manager.GetConfPersonalGoalsByMatchId(1001, PlayerDuty::BATTER)), ElementsAre(1, 3));
    EXPECT_THAT(Ids(manager.GetConfPersonalGoalsByMatchId(1001, PlayerDuty::TWO_WAY)), ElementsAre(1, 2, 3));
}

TEST_F(CareerQueriesTest, KeyGoalIsTheFirstRowThatReadsAsFinishAll) {
    Add<ConfPersonalGoal>("Id,GoalType\n1,G_HOMERUN\n2,1001\n3,G_FINISH_ALL\n");
    EXPECT_EQ(manager.GetKpiConfPersonalGoal()->Id, 2) << "a number is read as that goal type";
}

// The search reads the rows in order and fails on the lower-case name in row 1, before it reaches
// the valid row 2.
TEST_F(CareerQueriesTest, KeyGoalQueryFailsOnAGoalTypeThatIsNoMember) {
    Add<ConfPersonalGoal>("Id,GoalType\n1,g_homerun\n2,G_FINISH_ALL\n");
    EXPECT_THROW(manager.GetKpiConfPersonalGoal(), std::invalid_argument);
}

// The count is limited to the rows there are, so asking for 5 gives all 3, and zero or less gives
// none. The query shuffles the table itself, which is why the result can be compared with the
// table's order afterwards.
TEST_F(CareerQueriesTest, DraftCandidatesAreDistinctRowsOfTheShuffledTable) {
    Add<ConfDraftNpc>("Id,Name\n1,A\n2,B\n3,C\n");
    EXPECT_THAT(Ids(manager.GetRandConfDraftNpcList(5)), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(manager.GetRandConfDraftNpcList(0), IsEmpty());
    EXPECT_THAT(manager.GetRandConfDraftNpcList(-2), IsEmpty());
    std::vector<int> two = Ids(manager.GetRandConfDraftNpcList(2));
    std::vector<int> order = TableOrder<ConfDraftNpc>();
    EXPECT_EQ(two, std::vector<int>(order.begin(), order.begin() + 2)) << "the first rows of the new order";
}

// The level is the first one whose FansReq is at least the number of fans, and the rest is counted
// from the requirement before it. For 300 fans that is level 2 (500) with 300 - 100 = 200 left
// over. Exactly 500 is still level 2, and 501 is level 3 with 1. Past the end the last level
// stays: 5000 - 500 = 4500.
TEST_F(CareerQueriesTest, PrestigeStepsCountTheFansPastTheLevelBefore) {
    Add<ConfPrestige>("Id,FansReq\n1,100\n2,500\n3,2000\n");
    struct Case {
        int fans, level, left;
    };
    const Case cases[] = {{0, 1, 0},     {100, 1, 100},  {101, 2, 1},     {300, 2, 200},
                          {500, 2, 400}, {501, 3, 1},    {2000, 3, 1500}, {5000, 3, 4500}};
    for (const Case& c : cases) {
        // Starts at a value that no case expects, so a query that failed to write its output would
        // be noticed, even where 0 is the right answer.
        int left = -1;
        EXPECT_EQ(manager.FindCurrentConfPrestige(c.fans, left)->Id, c.level) << c.fans;
        EXPECT_EQ(left, c.left) << c.fans;
    }
}

TEST_F(CareerQueriesTest, PrestigeWithoutALevelIsAnError) {
    Add<ConfPrestige>("Id,FansReq\n");
    int left = 0;
    EXPECT_THROW(manager.FindCurrentConfPrestige(10, left), std::runtime_error);
}

// Duty 0 stands for every duty, so row 1 is in both lists. Rows 4 and 5 are dropped for not being
// valid, whatever their duty.
TEST_F(CareerQueriesTest, AchievementsOfADutyAreTheValidRowsOfThatDutyOrOfAll) {
    Add<ConfAchv>("Id,PlyaerDuty,Valid\n1,0,true\n2,1,true\n3,2,true\n4,2,false\n5,0,false\n");
    EXPECT_THAT(Ids(manager.GetAllConfAchv(2)), ElementsAre(1, 3));
    EXPECT_THAT(Ids(manager.GetAllConfAchv(1)), ElementsAre(1, 2));
}

// Types 1 and 2 both count as MVP, and only within the given league. The query by award type does
// not look at the league, so it returns row 3 of 1001 together with row 5 of 1002.
TEST_F(CareerQueriesTest, SeasonMvpCandidatesAreTheTwoMvpTypesOfTheLeague) {
    Add<ConfAwardNpc>("Id,PlayerId,MatchId,Type\n1,9,1001,1\n2,9,1001,2\n3,9,1001,5\n4,9,1002,1\n5,9,1002,5\n");
    EXPECT_THAT(Ids(manager.GetAllConfMVPNpc(ConfMatchEnum::CLB)), ElementsAre(1, 2));
    EXPECT_THAT(Ids(manager.GetAllConfAwardNpc(AwardTypeEnum::KingVardel)), ElementsAre(3, 5));
}

// The shuffle works on the table itself and not on a copy: the returned rows, the table's order
// and a later GetAllConfHofNpc must all agree. Finding a row by Id does not depend on that order.
TEST_F(CareerQueriesTest, HallOfFameShuffleReordersTheTableItReturns) {
    Add<ConfHofNpc>("Id,Name\n1,A\n2,B\n3,C\n4,D\n5,E\n");
    std::set<std::vector<int>> orders;
    for (int call = 0; call < 20; ++call) {
        std::vector<int> shuffled = Ids(manager.ShuffleRows<ConfHofNpc>());
        EXPECT_EQ(shuffled, TableOrder<ConfHofNpc>());
        EXPECT_EQ(Ids(manager.GetAllConfHofNpc()), shuffled);
        orders.insert(shuffled);
    }
    EXPECT_GT(orders.size(), 1u);
    EXPECT_EQ(manager.GetConfHofNpcById(4)->Name, "D");
}

}  // namespace
}  // namespace Pellagon
