// Queries on clubs, players, coaches, leagues and countries: the caches, the orders, the fallbacks.
#include "foundation/config/records/ConfBattleWLFactor.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfMiPB2MPB.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "foundation/queries/QueryTables.h"

#include <algorithm>
#include <set>
#include <thread>

namespace Pellagon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the club-side queries by writing a few CSV rows, loading them through Add and comparing
// the ids that ConfigManger gives back. The registry is emptied around every test, so a cached
// list, a remembered miss or a shuffled order cannot leak into the next one. Some cases compare
// addresses to prove that a list is cached or is the table's own. The coach change reorders its
// table in place, so later queries on that table depend on the calls made before them. The last
// case runs the caching and shuffling queries from two threads.
class ClubQueriesTest : public Testing::QueryTablesTest {};

TEST_F(ClubQueriesTest, QueryOfATableNeverLoadedIsAProgrammingError) {
    EXPECT_THROW(manager.GetConfTeamByID(101), std::logic_error);
    EXPECT_THROW(manager.GetAllTimeline(), std::logic_error);
}

TEST_F(ClubQueriesTest, ClubByIdRemembersAMissWithoutLookingAgain) {
    Add<ConfTeam>("Id,FullName\n101,Alabama\n");
    EXPECT_EQ(manager.GetConfTeamByID(ConfTeamEnum::N_ALA)->FullName, "Alabama");
    EXPECT_EQ(manager.GetConfTeamByID(102), nullptr);

    // A row that appears later is not seen: the miss was remembered.
    ConfigTable<ConfTeam>& table = *manager.GetTable<ConfTeam>();
    // The row goes straight into the live table and ProcessData makes it findable by id, so the
    // null that follows can only come from the manager's remembered miss.
    auto late = std::make_shared<ConfTeam>();
    late->Id = 102;
    table.GetList().push_back(late);
    table.ProcessData();
    // The lookup by code shares the miss that the lookup by id 102 left behind.
    EXPECT_EQ(manager.GetConfTeamByCode(ConfTeamEnum::N_GEO), nullptr);
    EXPECT_EQ(table.GetByID(102), late);
}

TEST_F(ClubQueriesTest, PlayersPerClubAreOneCachedListInTableOrder) {
    Add<ConfPlayer>("Id,TeamCode,Name\n1,N_ALA,A\n2,N_GEO,B\n3,N_ALA,C\n4,n_ala,D\n");
    const auto& alabama = manager.GetConfPlayerListByTeam(ConfTeamEnum::N_ALA);
    EXPECT_THAT(Ids(alabama), ElementsAre(1, 3));  // the team code is matched exactly
    // Equal addresses show that the second call returns the same list instead of building another.
    EXPECT_EQ(&manager.GetConfPlayerListByTeam(ConfTeamEnum::N_ALA), &alabama);

    // A club without players gets an empty list, and that list is cached like a filled one.
    const auto& empty = manager.GetConfPlayerListByTeam(ConfTeamEnum::NYY);
    EXPECT_THAT(empty, IsEmpty());
    EXPECT_EQ(&manager.GetConfPlayerListByTeam(ConfTeamEnum::NYY), &empty);
}

// Id 7 stands in rows 1 and 3; the later row replaces the earlier, so the name is Last and not
// First.
TEST_F(ClubQueriesTest, PlayerByIdTakesTheLastOfRepeatedRows) {
    Add<ConfPlayer>("Id,TeamCode,Name\n7,N_ALA,First\n8,N_ALA,Other\n7,N_GEO,Last\n");
    EXPECT_EQ(manager.GetConfPlayerById(7)->Name, "Last");
    EXPECT_EQ(manager.GetConfPlayerById(9), nullptr);
}

TEST_F(ClubQueriesTest, DivisionSortedByIdPutsTheLoadedRolesClubFirst) {
    // Match 1001, division 1 holds 104, 102 and 103. Club 201 drops out by its match and 101 by
    // its division.
    Add<ConfTeam>("Id,MatchId,Division\n104,1001,1\n102,1001,1\n201,1002,1\n103,1001,1\n101,1001,2\n");
    struct Case {
        std::optional<int> roleClub;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {std::nullopt, {102, 103, 104}},  // no role loaded: only sorted
        {103, {103, 102, 104}},           // the role's club first, the rest sorted
        {102, {102, 103, 104}},           // already first
        {101, {102, 103, 104}},           // a club of another division: only sorted
    };
    for (const Case& c : cases) {
        // The club is set anew before each query on the same manager, so a sorted list cached from
        // an earlier case would fail here.
        registry.role->clubId = c.roleClub;
        EXPECT_EQ(Ids(manager.GetConfTeamsByDivSorted(1001, 1)), c.expected) << c.roleClub.value_or(0);
    }
    // Asked after all the sorted queries, this still gives table order, so sorting must not touch
    // the table's own list.
    EXPECT_EQ(Ids(manager.GetTeamsByDivision(1001, 1)), (std::vector<int>{104, 102, 103}));
}

TEST_F(ClubQueriesTest, WinRateFactorOfAYearPastTheLastRowIsTheLastRow) {
    Add<ConfBattleWLFactor>("Id,MatchId,BaseWinRatio\n1,1001,0.1\n2,1002,0.2\n3,1001,0.3\n4,1001,0.4\n");
    // The year is an index into the match's own rows, here ids 1, 3 and 4, since row 2 belongs to
    // 1002. Year 1 gives id 3; years 3 and 99 lie past the end and give id 4, as does -1.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 3}, {2, 4}, {3, 4}, {99, 4}, {-1, 4}};
    for (auto [atYear, id] : cases)
        EXPECT_EQ(manager.GetConfBattleWLFactorById(1001, atYear)->Id, id) << atYear;
    // A match without rows has no last row to fall back on and gives null.
    EXPECT_EQ(manager.GetConfBattleWLFactorById(1003, 0), nullptr);
}

// Leaving out coach 1 empties the only candidate list, so the answer is null. Coach 5 is not in
// the table, nothing is left out, and row 1 is drawn.
TEST_F(ClubQueriesTest, CoachChangeWithOnlyTheCoachNowGivesNone) {
    Add<ConfTeamCoach>("Id,TeamCode,Name\n1,N_ALA,One\n");
    EXPECT_EQ(manager.ChangeClubCoach(1), nullptr);
    EXPECT_EQ(manager.ChangeClubCoach(5)->Id, 1);
}

TEST_F(ClubQueriesTest, CoachChangeShufflesTheTableAndNeverGivesTheCoachNow) {
    Add<ConfTeamCoach>("Id,TeamCode,Name\n1,N_ALA,A\n2,N_ALA,B\n3,N_GEO,C\n4,N_GEO,D\n5,NYY,E\n6,NYY,F\n");
    std::set<std::vector<int>> orders;
    std::set<int> drawn;
    // The draw is random, so one call proves little; forty calls make a repeated order or a narrow
    // draw practically impossible.
    for (int call = 0; call < 40; ++call) {
        ConfRow<ConfTeamCoach> coach = manager.ChangeClubCoach(3);
        ASSERT_NE(coach, nullptr);
        EXPECT_NE(coach->Id, 3);
        drawn.insert(coach->Id);
        // Read after the call, because the call itself reorders the table.
        std::vector<int> order = TableOrder<ConfTeamCoach>();
        orders.insert(order);
        // A first-row query sees the shuffled order: the club's first coach is now either one.
        int firstOfClub = *std::find_if(order.begin(), order.end(), [](int id) { return id == 1 || id == 2; });
        // This query must follow the present row order; an answer cached from an earlier round
        // would soon differ from firstOfClub.
        EXPECT_EQ(manager.GetConfTeamCoachByTeamCode(ConfTeamEnum::N_ALA)->Id, firstOfClub);
    }
    EXPECT_GT(orders.size(), 1u);
    // Each club has two coaches, so three different ids cannot come from a single club.
    EXPECT_GT(drawn.size(), 2u) << "the draw is over every club's coaches";
}

TEST_F(ClubQueriesTest, SecondLeagueParentKeepsTheFirstOfARepeatedClub) {
    Add<ConfMiPB2MPB>("Id,MipbTeam,MpbTeam\n1,A_BUF,NYY\n2,A_CHA,BAL\n3,A_BUF,LAD\n");
    // Rows 1 and 3 both name A_BUF; the first one counts, so the parent is NYY and not LAD.
    EXPECT_EQ(manager.GetMPBTeamByMiPBTeam(ConfTeamEnum::A_BUF), ConfTeamEnum::NYY);
    EXPECT_EQ(manager.GetMPBTeamByMiPBTeam(ConfTeamEnum::A_CHA), ConfTeamEnum::BAL);
    EXPECT_EQ(manager.GetMPBTeamByMiPBTeam(ConfTeamEnum::A_COL), ConfTeamEnum::NONE);
    // Three queries ran before this count, yet the repeated club was logged once, so the map is
    // filled only once.
    EXPECT_EQ(log.Count("error: ", {"A_BUF"}), 1u) << "logged once, when the map is filled";
}

TEST_F(ClubQueriesTest, SecondLeagueParentWithAnUnknownClubNameFailsEveryCall) {
    Add<ConfMiPB2MPB>("Id,MipbTeam,MpbTeam\n1,A_BUF,NYY\n2,a_cha,BAL\n");
    // A_BUF's own row is good, but a_cha spoils the filling of the whole map. The second call must
    // throw too, so no half-filled map may be kept after the first failure.
    EXPECT_THROW(manager.GetMPBTeamByMiPBTeam(ConfTeamEnum::A_BUF), std::invalid_argument);
    EXPECT_THROW(manager.GetMPBTeamByMiPBTeam(ConfTeamEnum::A_BUF), std::invalid_argument);
}

TEST_F(ClubQueriesTest, CountriesOfRoleCreationAreOrderedBySortKeyAndTableOrder) {
    Add<ConfCountry>("Id,Region,Createsort\n840,1,2\n392,2,0\n410,2,1\n124,1,2\n156,3,-1\n");
    // Keys 0 and -1 keep 392 and 156 out. Of the rest, 410 has key 1 and comes first, while 840
    // and 124 share key 2 and keep their table order.
    EXPECT_THAT(Ids(manager.GetConfCountriesForCreateRole()), ElementsAre(410, 840, 124));
    // The region is still found for a country that role creation leaves out; one without a row
    // gives 0.
    EXPECT_EQ(manager.GetCountryRegion(ConfCountryEnum::JP), 2);
    EXPECT_EQ(manager.GetCountryRegion(ConfCountryEnum::MX), 0);
}

TEST_F(ClubQueriesTest, CompetitionListsHoldTheirClubsInTableOrder) {
    Add<ConfTeam>("Id,MatchId\n302,1003\n101,1001\n10001,2002\n201,1002\n301,1003\n");
    EXPECT_THAT(Ids(manager.GetCLBTeams()), ElementsAre(101));
    EXPECT_THAT(Ids(manager.GetMiPBTeams()), ElementsAre(201));
    EXPECT_THAT(Ids(manager.GetMPBTeams()), ElementsAre(302, 301));
    EXPECT_THAT(Ids(manager.GetWbcTeams()), ElementsAre(10001));
    // The same address means callers get the table's own list and not a copy.
    EXPECT_EQ(&manager.GetAllTeams(), &manager.GetTable<ConfTeam>()->GetList());
}

TEST_F(ClubQueriesTest, CachesAndShufflesServeTheMainAndTheRoundThreadAtOnce) {
    Add<ConfTeam>("Id,MatchId\n101,1001\n102,1001\n");
    Add<ConfPlayer>("Id,TeamCode\n1,N_ALA\n2,N_GEO\n");
    Add<ConfTeamCoach>("Id,TeamCode\n1,N_ALA\n2,N_GEO\n3,N_LSU\n4,N_FLO\n");
    auto work = [this](int offset) {
        for (int i = 0; i < 2000; ++i) {
            // Both threads walk ids 101 to 160, one starting at 101 and the other at 131. Only 101
            // and 102 have rows, so hits and misses are cached from both sides at once.
            const int team = 101 + (i + offset) % 60;
            manager.GetConfTeamByID(team);
            manager.GetConfPlayerListByTeam(static_cast<ConfTeamEnum>(team));
            manager.GetConfPlayerById(i % 3);
            // Four coaches less the one now leave three, so null would mean that a shuffle on the
            // other thread disturbed the draw.
            ASSERT_NE(manager.ChangeClubCoach(1 + i % 4), nullptr);
            manager.GetConfTeamCoachByTeamCode(ConfTeamEnum::N_ALA);
        }
    };
    std::thread round(work, 30);
    work(0);
    // The round thread must end before the final checks, which read the table's list directly.
    round.join();
    EXPECT_EQ(manager.GetConfPlayerListByTeam(ConfTeamEnum::N_ALA).size(), 1u);
    // Thousands of shuffles from two threads must neither lose nor double a row.
    EXPECT_EQ(TableOrder<ConfTeamCoach>().size(), 4u);
}

}  // namespace
}  // namespace Pellagon
