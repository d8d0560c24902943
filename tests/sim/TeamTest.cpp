/*
 * Builds whole sides from club data, with and without the user's role, and checks who plays, who
 * bats when and who is left out. A role goes in as a pointer to its ability, and the reason for an
 * absence is read back from that same object once the side is built. Later tests change a finished
 * side by a substitution or read its ratings. The shipped player data has to be loaded before a
 * side is built, which the fixture does for each test.
 */
#include <gtest/gtest.h>

#include "SimFixtures.h"
#include "sim/Team.h"

namespace Pellagon::Sim {
namespace {

using Testing::MakeAbility;
using Testing::MakeConfPlayer;

class TeamTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::ShippedPlayers(); }

    Testing::ScopedRole role_;  // no role: every factor 0
};

// Every slot 0..8 holds a batter, the pitcher is at P without batting, and the rules hold.
void ExpectComplete(const Team& team) {
    // An ASSERT in a helper returns from the helper only, so the calling test goes on after a
    // missing pitcher is reported.
    const PlayerInGame* pitcher = team.GetPlayerByPosition(Position::P);
    ASSERT_NE(pitcher, nullptr);
    EXPECT_EQ(pitcher->battingOrder, -1);
    // Nine batters and the pitcher, who holds no batting slot.
    EXPECT_EQ(team.GetPlayersInGame().size(), 10u);
    for (const auto& [id, player] : team.GetPlayersInGame()) {
        EXPECT_TRUE(player.playerSim->IsStarter());
        EXPECT_GE(player.playerSim->SubIndex(), 0);
    }
    EXPECT_LE(team.Roster().batters.size(), 14u);
}

TEST_F(TeamTest, EveryShippedClubBuildsASideThatPassesTheRules) {
    int clubs = 0;
    for (const auto& entry : EnumEntries<ConfTeamEnum>()) {
        if (entry.value == ConfTeamEnum::NONE)
            continue;
        SCOPED_TRACE(entry.name);
        Team home(entry.value, true, false, false, nullptr);
        Team away(entry.value, true, false, false, nullptr);
        ExpectComplete(home);
        ExpectComplete(away);
        ++clubs;
    }
    // The fixed total catches clubs that drop out of the list, which the loop alone would pass
    // over.
    EXPECT_EQ(clubs, 145);
}

TEST_F(TeamTest, DesignatedHitterLineupBatsFieldersInPositionOrder) {
    Team team(ConfTeamEnum::NYY, true, false, false, nullptr);
    const std::array<Position, 9> order{Position::C,  Position::_1B, Position::_2B, Position::SS, Position::_3B,
                                        Position::LF, Position::CF,  Position::RF,  Position::DH};
    for (int i = 0; i < 9; ++i) {
        // A new side stands before its first batter, so one advance is needed to reach slot 0.
        team.AdvanceToNextBatter();
        EXPECT_EQ(team.GetBatter().battingOrder, i);
        EXPECT_EQ(team.GetBatter().PlayingPosition, order[static_cast<std::size_t>(i)]);
    }
    // The order is a ring: one step on from slot 8 is slot 0, and one step back is slot 8 again.
    team.AdvanceToNextBatter();
    EXPECT_EQ(team.AtBat(), 0);
    team.MoveToPreviousBatter();
    EXPECT_EQ(team.AtBat(), 8);
}

TEST_F(TeamTest, InjuredRoleSitsOut) {
    // A pitcher and a fielder, so that both kinds of role are covered.
    for (Position pos : {Position::SP, Position::CF}) {
        BattleAbility ability = MakeAbility(7, pos, 60, 100, true);
        Team team(ConfTeamEnum::BOS, true, false, false, &ability);
        EXPECT_EQ(ability.AbsenceReason(), PlayerAbsenceReason::Injured);
        EXPECT_FALSE(team.HasPlayerInGame(7));
        // Being out of the line-up is not enough: an injured role may not sit on the bench either.
        for (const PlayerPtr& p : team.GetRoster())
            EXPECT_NE(p->Pid, 7);
    }
}

TEST_F(TeamTest, HealthyBatterRoleTakesHisPositionAndTheDisplacedPlayerSits) {
    BattleAbility ability = MakeAbility(7, Position::CF, 60);
    Team team(ConfTeamEnum::BOS, true, false, false, &ability);
    const PlayerInGame* center = team.GetPlayerByPosition(Position::CF);
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->playerSim->Pid, 7);
    EXPECT_TRUE(center->playerSim->IsUserPlayer);
    EXPECT_EQ(ability.AbsenceReason(), PlayerAbsenceReason::None);
    const auto& batters = team.Roster().batters;
    EXPECT_EQ(batters.front()->Pid, 7);
    EXPECT_NE(batters.front(), center->playerSim);  // the roster keeps a player of its own
}

TEST_F(TeamTest, HealthyPitcherRoleStarts) {
    BattleAbility ability = MakeAbility(7, Position::SP, 60, 100);
    Team team(ConfTeamEnum::BOS, true, false, false, &ability);
    EXPECT_EQ(team.GetPlayerByPosition(Position::P)->playerSim->Pid, 7);
    EXPECT_TRUE(team.GetPlayerByPosition(Position::P)->playerSim->stat.IsGsPit());
}

TEST_F(TeamTest, PitcherRoleInBadConditionIsLeftOutWhenRecordedAbsent) {
    // A condition of 30 leaves the start to chance, so the test counts absences over 40 seeds.
    // Both outcomes must turn up, with 6 to 34 absences, and in each run the line-up must agree
    // with the recorded reason.
    int absent = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeding before the ability and the side are made ties each run to its own number, so a
        // failure can be repeated.
        Testing::SeedRandom(seed);
        BattleAbility ability = MakeAbility(7, Position::SP, 60, 30);
        Team team(ConfTeamEnum::BOS, true, false, false, &ability);
        bool starts = team.GetPlayerByPosition(Position::P)->playerSim->Pid == 7;
        if (ability.AbsenceReason() == PlayerAbsenceReason::NotGoodStatus) {
            ++absent;
            EXPECT_FALSE(starts);
            for (const PlayerPtr& p : team.Roster().pitchers)
                EXPECT_NE(p->Pid, 7);
        } else {
            EXPECT_TRUE(starts);
        }
    }
    Testing::SeedRandom(std::nullopt);
    EXPECT_GT(absent, 5);
    EXPECT_LT(absent, 35);
}

// The designated-hitter line-up takes all nine of a nine-player club, so the starter would bat
// too: the side fails naming him. A designated hitter more builds a side with an empty bench.
TEST_F(TeamTest, SmallestClubsBuildWithAnEmptyBenchOrFailNamingThePlayer) {
    try {
        Team nine(Testing::NinePlayerClub, true, false, false, nullptr);
        // This adds a failure without throwing, so the handler below cannot hide it.
        ADD_FAILURE() << "a nine-player side was built";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(std::to_string(Testing::SmallClubFirstId)), std::string::npos);
    }

    Team ten(Testing::TenPlayerClub, true, false, false, nullptr);
    ExpectComplete(ten);
    // The batters list takes everyone in the game (the starter too) and finds no one else.
    EXPECT_EQ(ten.Roster().batters.size(), 10u);
    for (const PlayerPtr& p : ten.Roster().batters)
        EXPECT_TRUE(ten.HasPlayerInGame(p->Pid));
}

TEST_F(TeamTest, SubstituteCountsInTheSideOvrAndEntersLast) {
    Team team(ConfTeamEnum::LAD, true, false, false, nullptr);
    float before = team.GetInGamePlayersOvr();
    PlayerPtr reliever = team.GetBestReliefPitcher(false);
    ASSERT_NE(reliever, nullptr);
    // This has to be a copy: the substitution takes the player out of the side, and his id is
    // still needed below.
    PlayerInGame off = *team.GetPlayerByPosition(Position::P);
    team.substitution(off, reliever, SubReason::RP2SP);
    EXPECT_EQ(team.GetPlayerByPosition(Position::P)->playerSim, reliever);
    // Ten starters came before him, so he enters with index 10.
    EXPECT_EQ(reliever->SubIndex(), 10);
    EXPECT_FALSE(team.HasPlayerInGame(off.playerSim->Pid));
    EXPECT_EQ(team.GetAllPlayersInGameHistory().size(), 11u);
    // The pitcher who left still counts: ten players at the old average plus the reliever, divided
    // by eleven.
    EXPECT_FLOAT_EQ(team.GetInGamePlayersOvr(), (before * 10 + static_cast<float>(reliever->Ovr())) / 11);
}

TEST_F(TeamTest, MvpScoreBlendsPointsAndTeamScore) {
    PlayerPtr idle = Testing::MakePlayer(1, "LF", 50);
    EXPECT_FLOAT_EQ(idle->CalMvpScore(0), 5);  // 20^0.4 = 3.3, raised to the floor

    PlayerPtr ace = Testing::MakePlayer(2, "SP", 50);
    ace->SetPlayingPosition(Position::P);
    ace->stat.Set(TeamStatEnum::outs, 27);
    ace->stat.Set(TeamStatEnum::soPit, 4);
    // The 100 comes from four strikeouts at 25 each. The blend is 140 + 120 = 260, and 260^0.4 is
    // about 9.25.
    EXPECT_FLOAT_EQ(ace->CalMvpScore(700), std::pow(0.2f * 700 + 0.8f * (100 + 50), 0.4f));
    // With the same counters this setting puts 20 more points into the blend: 140 + 136 = 276, and
    // 276^0.4 is about 9.47.
    ace->SetClutch(false);
    EXPECT_FLOAT_EQ(ace->CalMvpScore(700), std::pow(0.2f * 700 + 0.8f * (100 + 50 + 20), 0.4f));
}

}  // namespace
}  // namespace Pellagon::Sim
