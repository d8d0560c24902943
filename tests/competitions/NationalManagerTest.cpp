/*
 * Checks the life of a national tournament as NationalManager runs it: the invitation, the call-up
 * to a team, the start, the end and the return to the league. Membership comes from the join date
 * on the role, while the current competition is held in the summary's matchId; the two change at
 * different moments. Ending a tournament clears the membership at once but only books the return,
 * which TryApplyNextDayReset then carries out. The last tests cover tournaments that are past
 * their last day or were damaged in the save.
 */
#include <gtest/gtest.h>

#include <set>

#include "NationalFixture.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "state/DataManager.h"
#include "state/RoleDataExtensions.h"
#include "state/SaveFiles.h"

namespace Pellagon::Testing {
namespace {

using T = ConfTeamEnum;

class NationalManagerTest : public NationalTest {
protected:
    NationalManager& Manager() { return NationalManager::Instance(); }
};

TEST_F(NationalManagerTest, TheInvitationSucceedsForRollsBelowEightyOnlyAndOnlyInMPB) {
    std::set<int> rolls;
    // Tries seeds until 100 different rolls have been met, with a cap on the seeds so that the
    // loop ends even if some roll does not turn up.
    for (std::uint32_t seed = 1; rolls.size() < 100 && seed < 20000; ++seed) {
        RandUtil::SetSeed(seed);
        const int roll = RandUtil::Range(0, 100);
        // Seeding again with the same value makes CanIAttend draw the roll just seen. This works
        // as long as its first draw uses the same range; a roll of 79 is accepted and 80 refused.
        RandUtil::SetSeed(seed);
        ASSERT_EQ(Manager().CanIAttend(ConfMatchEnum::WBC), roll < 80) << roll;
        rolls.insert(roll);
    }
    EXPECT_EQ(rolls.size(), 100u);
    summary_->leagueLevel = ConfMatchEnum::MiPB;
    RandUtil::SetSeed(1);
    // With an 80 percent chance, 50 refusals in a row could not come from the rolls, so they must
    // come from the league level.
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(Manager().CanIAttend(ConfMatchEnum::CBC));
}

struct JoinCase {
    const char* name;
    ConfMatchEnum matchId;
    int country;  // a ConfCountryEnum value; 0 has no row
    std::optional<ConfTeamEnum> team;  // nothing: refused
};

class JoinTest : public NationalManagerTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinTest, TheCallUpPicksTheTeamOrRefusesWithoutChange) {
    const JoinCase& c = GetParam();
    summary_->country = static_cast<ConfCountryEnum>(c.country);
    // W_CUB is not the expected team of any case, so a refusal that still wrote a team code would
    // show up.
    role_->NationalTeamCode = ConfTeamEnum::W_CUB;
    const Date before = role_->NationalJoinDate;
    EXPECT_EQ(Manager().JoinNationalMatch(c.matchId), c.team.has_value());
    if (c.team) {
        EXPECT_EQ(role_->NationalTeamCode, *c.team);
        EXPECT_EQ(role_->NationalJoinDate, role_->today);
        EXPECT_TRUE(Member());
        ASSERT_EQ(contracts_->goals.size(), 1u);
        EXPECT_EQ(contracts_->goals[0], std::make_pair(ConfPersonalGoalTypeEnum::G_NAMED_NATIONAL, 1));
    } else {
        EXPECT_EQ(role_->NationalTeamCode, ConfTeamEnum::W_CUB);
        EXPECT_EQ(role_->NationalJoinDate, before);
        EXPECT_TRUE(contracts_->goals.empty());
    }
}

// The name of a case becomes part of the test name, so it must be unique and made of letters and
// digits. Country 0 appears twice because the outcomes differ: the CBC falls back to Z_AMERICA,
// while the WBC refuses.
INSTANTIATE_TEST_SUITE_P(
    Countries, JoinTest,
    ::testing::Values(JoinCase{"CbcAsia", ConfMatchEnum::CBC, 392, ConfTeamEnum::Z_ASIA},
                      JoinCase{"CbcAmericaRegion", ConfMatchEnum::CBC, 840, ConfTeamEnum::Z_AMERICA},
                      JoinCase{"CbcNoCountryRow", ConfMatchEnum::CBC, 0, ConfTeamEnum::Z_AMERICA},
                      JoinCase{"WbcJapan", ConfMatchEnum::WBC, 392, ConfTeamEnum::W_JPN},
                      JoinCase{"WbcNoTeam", ConfMatchEnum::WBC, 0, std::nullopt},
                      JoinCase{"NoTournament", ConfMatchEnum::MPB, 392, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NationalManagerTest, ACbcCallUpFromOutsideTheThreeRegionsJoinsAmerica) {
    // Replaces the row of country 392, which gives Z_ASIA in the cases above, by one with a region
    // of its own. The result can then depend only on the unknown region, not on the country id.
    ConfCountry outside;
    outside.Id = 392;
    outside.Region = 12345;
    outside.TeamCode = "W_JPN";
    UseConfigRows<ConfCountry>({outside});
    summary_->country = static_cast<ConfCountryEnum>(392);
    ASSERT_TRUE(Manager().JoinNationalMatch(ConfMatchEnum::CBC));
    EXPECT_EQ(role_->NationalTeamCode, ConfTeamEnum::Z_AMERICA);
}

// The tournament's player honour goes to a member of a team only; a role not called up has
// none, though the tournament is its competition while it runs.
TEST_F(NationalManagerTest, StartingMakesTheTournamentTheRolesCompetitionAndEntersOnlyAMember) {
    auto cbc = Start<CBCMatch>(ConfMatchEnum::CBC);
    ASSERT_NE(cbc, nullptr);
    EXPECT_TRUE(cbc->IsPlaying());
    EXPECT_EQ(cbc->ScheduleCount(), 4);
    EXPECT_EQ(summary_->matchId, ConfMatchEnum::CBC);
    EXPECT_TRUE(honors_->entered.empty());
    // A new start replaces the old tournament.
    role_->SetJoinNationalMatch(ConfTeamEnum::Z_AMERICA, role_->today);
    // Now the role is a member, so the same call also records the entry that the first start left
    // out.
    Start<CBCMatch>(ConfMatchEnum::CBC);
    EXPECT_EQ(role_->matchData().GetMatchList(ConfMatchEnum::CBC).size(), 1u);
    EXPECT_EQ(honors_->entered, std::vector<ConfMatchEnum>{ConfMatchEnum::CBC});
}

TEST_F(NationalManagerTest, AWbcWithTooFewConfiguredTeamsIsNotStartedAndTheRoleStaysInItsLeague) {
    std::vector<ConfTeam> teams;
    // Nineteen usable clubs, plus one whose code cannot be resolved below. That makes 20 rows but
    // 19 teams, the number the log has to name.
    for (int id = 10001; id <= 10019; ++id)
        teams.push_back(Club(static_cast<ConfTeamEnum>(id), 0, 1, ConfMatchEnum::WBC));
    teams.push_back(Club(ConfTeamEnum::W_NIC, 0, 1, ConfMatchEnum::WBC));
    teams.back().Code = "NO_SUCH_TEAM";  // counts as missing
    UseConfigRows<ConfTeam>(teams);
    auto wbc = Start<WBCMatch>(ConfMatchEnum::WBC);
    // The tournament object is still in the match list, so Start returns it; it just has no groups
    // and is not running.
    EXPECT_FALSE(wbc->IsPlaying());
    EXPECT_TRUE(wbc->groupList.empty());
    EXPECT_EQ(summary_->matchId, ConfMatchEnum::MPB);
    EXPECT_TRUE(honors_->entered.empty());
    EXPECT_TRUE(LogHas({"ConfTeam", "19"}));
    EXPECT_TRUE(LogHas({"NO_SUCH_TEAM"}));
}

struct EndCase {
    const char* name;
    bool member;
    bool roleTeamWins;
    bool honour;
};

class EndTest : public NationalManagerTest, public ::testing::WithParamInterface<EndCase> {};

// The honour and the achievement go to a member whose team won; the return to the league and the
// end of the membership happen whoever won.
TEST_P(EndTest, EndingGrantsTheHonourOnlyToAWinningMemberAndReturnsToTheLeagueAtTheNextRound) {
    const EndCase& c = GetParam();
    // The team code is set in all cases and the join date only for members, which makes the third
    // case a former member whose team wins.
    role_->NationalTeamCode = ConfTeamEnum::Z_ASIA;
    if (c.member)
        Join(ConfTeamEnum::Z_ASIA);
    auto cbc = Start<CBCMatch>(ConfMatchEnum::CBC);
    cbc->SetChampion(c.roleTeamWins ? ConfTeamEnum::Z_ASIA : ConfTeamEnum::Z_EUROPE);
    Manager().NationalMatchEnd(*cbc, role_->today, ConfMatchEnum::CBC);

    EXPECT_EQ(honors_->champions.size(), c.honour ? 1u : 0u);
    EXPECT_EQ(achievements_->calls.size(), c.honour ? 1u : 0u);
    if (c.honour) {
        EXPECT_EQ(achievements_->calls[0].trigger, EnumValue(ConfAchvTriggerEnum::CBC_CHAMPION));
        EXPECT_TRUE(achievements_->calls[0].saveMax);
    }
    // The message depends on the team's win alone, so a former member gets it too, without honour
    // or achievement.
    EXPECT_EQ(messages_->nationalMessages, c.roleTeamWins ? std::vector<int>{100} : std::vector<int>{});
    EXPECT_FALSE(Member());
    EXPECT_EQ(role_->NationalTeamCode, ConfTeamEnum::Z_ASIA);
    // Ending leaves the match running and the role's competition unchanged; the switch back to MPB
    // waits for the reset below.
    EXPECT_TRUE(cbc->IsPlaying());
    EXPECT_EQ(summary_->matchId, ConfMatchEnum::CBC);
    FastLink::GameData()->TryApplyNextDayReset();
    EXPECT_EQ(summary_->matchId, ConfMatchEnum::MPB);
}

INSTANTIATE_TEST_SUITE_P(Champions, EndTest,
                         ::testing::Values(EndCase{"MemberWins", true, true, true},
                                           EndCase{"MemberLoses", true, false, false},
                                           EndCase{"FormerMemberWins", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NationalManagerTest, AnOverdueTournamentEndsOnceWithAWarningAndNotWhileAReturnIsPending) {
    Join(ConfTeamEnum::Z_ASIA);
    auto cbc = Start<CBCMatch>(ConfMatchEnum::CBC);
    // Round 4 is the final of the CBC, so this is its last game day and one day later it is
    // overdue.
    role_->today = ScheduleOfRound(*cbc, 4)->startDate;
    Manager().EndOverdueTournaments(role_->today);
    EXPECT_TRUE(Member()) << "the last game day is not past yet";
    role_->today = role_->today.AddDays(1);
    Manager().EndOverdueTournaments(role_->today);
    EXPECT_FALSE(Member());
    EXPECT_EQ(FastLink::GameData()->NextDateResetMatchId, EnumValue(ConfMatchEnum::MPB));
    EXPECT_TRUE(LogHas({"CBC", "last game day"}));
    // The return is pending: nothing more ends.
    Join(ConfTeamEnum::Z_ASIA);
    Manager().EndOverdueTournaments(role_->today);
    EXPECT_TRUE(Member());
    // After the reset the role's competition is MPB again, so the old tournament is no longer a
    // candidate and the new membership stays.
    FastLink::GameData()->TryApplyNextDayReset();
    Manager().EndOverdueTournaments(role_->today);
    EXPECT_TRUE(Member()) << "the role is back in its league";
}

TEST_F(NationalManagerTest, ADamagedSavedTournamentIsEndedNamingItsKeysAndTheRoleReturnsToItsLeague) {
    Join(T::W_JPN);
    auto wbc = Start<WBCMatch>(ConfMatchEnum::WBC);
    ASSERT_EQ(summary_->matchId, ConfMatchEnum::WBC);
    // Two different kinds of damage to the same saved field: a group one team short, logged with
    // its number counted from 1, and a team id that does not exist.
    wbc->groupList[1].Teams.pop_back();
    wbc->groupList[2].Teams[0] = static_cast<T>(99999);
    // The damage exists only in memory so far; marking the role dirty lets it reach the data that
    // the load below reads back.
    Data::RoleDataExtensions::MarkDirty(*role_);

    Platform::EngineLog::ClearRecent();
    Data::DataManager::Instance().LoadRoleData(role_->RoleId);
    // Looks the match up through the DataManager, because role_ was set before the load and need
    // not be the loaded object.
    auto loaded = Data::DataManager::Instance().RoleData->matchData().GetMatchList(ConfMatchEnum::WBC);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->state, MatchScheduleState::END);
    const std::string file = Data::SaveFiles::Career(role_->RoleId);
    EXPECT_TRUE(LogHas({file, "WBC", "key 15", "group 2 has 4 teams"}));
    EXPECT_TRUE(LogHas({file, "WBC", "key 15", "99999"}));
    EXPECT_EQ(Data::DataManager::Instance().RoleMiniData->matchId, ConfMatchEnum::MPB);
}

}  // namespace
}  // namespace Pellagon::Testing
