/*
 * Checks how a tied game is settled by one clutch duel, played by the role as pitcher or batter or
 * left to the coach. The fixture simulates a whole game, forces it to 3-3 and pairs it with a
 * day's record; a duel then decides the game and writes the final score into that record. A
 * settled game is no longer a clutch, so a second duel needs a fresh game. The opponent's level is
 * drawn at random, so tests that depend on it fix the seed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "career/ClutchManager.h"
#include "competitions/BattleResult.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfBatBall.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/core/DevData.h"
#include "foundation/util/RandUtil.h"
#include "platform/EngineLog.h"
#include "sim/GameSim.h"
#include "sim/SimFixtures.h"
#include "sim/Team.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

using Sim::DoClutchResult;

// The quoted weights fit 50 * level / (level + 15), with the favoured side scaled by 1.15 and the
// other by 0.85. Level 15 gives 25, which matchup 1 lifts to 28.75, while a level 20 pitcher drops
// from 28.57 to 24.29. Matchup -1 swaps the factors. Equal weights, two zeros included, go to the
// pitcher.
TEST(ClutchWeightsTest, TheBatterNeedsTheGreaterWeightAndALevelDuelGoesToThePitcher) {
    struct Case {
        int batter, pitcher, matchup;
        bool batterWins;
    };
    const Case cases[] = {
        {10, 20, 0, false},  // 20 against 28.57
        {10, 20, 1, false},  // 23 against 24.29
        {15, 20, 1, true},   // 28.75 against 24.29
        {0, 0, 0, false},    {0, 0, 1, false}, {12, 12, 0, false},
        {20, 10, -1, true},  // 24.29 against 23
        {3, 0, -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClutchManager::BatterWins(c.batter, c.pitcher, c.matchup), c.batterWins)
            << c.batter << " v " << c.pitcher << " at " << c.matchup;
}

// A score of 2 credits the first and last ids, 11 and 13, a score of 1 only the first, and 0
// nobody. The middle id is not credited in any of these cases.
TEST(ClutchRecordTest, RunsAreCreditedToTheBatterAndOnAHomeRunTheRunner) {
    DoClutchResult duel;
    duel.SetAwayInfo(2, 11, 12, 13);
    duel.SetHomeInfo(1, 21, 22, 23);
    EXPECT_TRUE(duel.away.IsHomeRun());
    EXPECT_EQ(duel.away.RunPidList(), (std::vector<int>{11, 13}));
    EXPECT_FALSE(duel.home.IsHomeRun());
    EXPECT_EQ(duel.home.RunPidList(), std::vector<int>{21});
    duel.SetHomeInfo(0, 21, 22, 23);
    EXPECT_TRUE(duel.home.RunPidList().empty());
}

// The role (id 7) plays a finished MPB game for NYY away at BOS, made level at 3-3, with the day's
// record holding both clubs' lines.
class ClutchManagerTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        ConfigManger::Instance().LoadTable<ConfPlayer>("ConfPlayer");
        ConfigManger::Instance().LoadTable<ConfBatBall>("ConfBatBall");
        ConfigManger::Instance().LoadTable<ConfSchedule>("ConfSchedule");
        RandUtil::SetSeed(5);
        summary_->duty = EnumValue(PlayerDuty::PITCHER);
        game_ = NewGame(Sim::Position::SP);
        auto day = std::make_shared<Data::BattleData>();
        day->_teams.Add(std::make_shared<TeamData>(EnumValue(ConfTeamEnum::NYY)));
        day->_teams.Add(std::make_shared<TeamData>(EnumValue(ConfTeamEnum::BOS)));
        auto schedule = std::make_shared<MatchSchedule>();
        schedule->scheduleId = 1003101;  // an MPB regular-season day
        battle_ = std::make_shared<BattleResult>(ConfDivisionEnum{}, schedule, day, BattleExp{}, 0);
    }
    void TearDown() override {
        // The DevData flags and the seed are global, so both are reset to keep them from reaching
        // later tests.
        DevData::clutchIWin = DevData::clutchILose = false;
        RandUtil::SetSeed(std::nullopt);
        RoleRulesTest::TearDown();
    }

    std::unique_ptr<Sim::GameSim> NewGame(Sim::Position position) {
        // The game is given the address of ability_, so the member has to outlive it; it is
        // declared before game_ and is therefore destroyed after it. Another call overwrites
        // ability_, so the earlier game should not be used any more.
        ability_ = Sim::Testing::MakeAbility(7, position, 60);
        auto game = std::make_unique<Sim::GameSim>(21);
        game->InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BOS, &ability_, ConfTeamEnum::NYY, false,
                       true, false);
        game->Run();
        // Adds the difference to 3 on each side, which is negative for a side that scored more: 5
        // simulated points get -2.
        for (Sim::Team* side : {&game->GetAwayTeam(), &game->GetHomeTeam()})
            side->Stat().Add(Sim::TeamStatEnum::pts, 3 - side->Stat().Item(Sim::TeamStatEnum::pts));
        return game;
    }
    static ClutchManager& Clutch() { return ClutchManager::Instance(); }
    int Written(ConfTeamEnum club) const { return battle_->BattleData->_teams.Find(EnumValue(club))->CurrentRoundScore; }

    Testing::ScopedRole simRole_;
    BattleAbility ability_;
    std::unique_ptr<Sim::GameSim> game_;
    std::shared_ptr<BattleResult> battle_;
};

TEST_F(ClutchManagerTest, ALevelGameIsAClutchOnlyWithTheRoleInIt) {
    EXPECT_TRUE(Clutch().InClutch(*game_));
    // The game was built with role id 7, so a role with id 8 is not in it although the score is
    // still level.
    summary_->roleId = 8;
    EXPECT_FALSE(Clutch().InClutch(*game_));
}

TEST_F(ClutchManagerTest, OnlyTheLowestLeagueDisallowsADraw) {
    EXPECT_FALSE(Clutch().DisallowMatchDraw());
    summary_->leagueLevel = ConfMatchEnum::CLB;
    EXPECT_TRUE(Clutch().DisallowMatchDraw());
}

TEST_F(ClutchManagerTest, ADuelOfTheOtherDutyIsRefusedAndChangesNothing) {
    EXPECT_FALSE(Clutch().IDoBatted(*battle_, *game_, ConfArmorEnum::BAT_SPEED));
    summary_->duty = EnumValue(PlayerDuty::BATTER);
    EXPECT_FALSE(Clutch().IDoPitched(*battle_, *game_, ConfPitchBallEnum::SL));
    EXPECT_TRUE(Clutch().InClutch(*game_));
    EXPECT_EQ(Written(ConfTeamEnum::NYY), 0);
}

TEST_F(ClutchManagerTest, AStrongPitcherWinsAndTheFinalScoreIsWritten) {
    role_->SetEquipLevel(ConfArmorEnum::BALL, 60);  // above any opponent's weight even at a bat's best
    std::optional<DoClutchResult> duel = Clutch().IDoPitched(*battle_, *game_, ConfPitchBallEnum::SL);
    ASSERT_TRUE(duel);
    EXPECT_GT(duel->away.score, duel->home.score);
    // The duel's runs come on top of the level score, so a duel of 1-0 would be written as 4-3.
    EXPECT_EQ(Written(ConfTeamEnum::NYY), 3 + duel->away.score);
    EXPECT_EQ(Written(ConfTeamEnum::BOS), 3 + duel->home.score);
    EXPECT_FALSE(Clutch().InClutch(*game_));

    // Cleared first, so that a line found afterwards comes from the refused CoachDo.
    Platform::EngineLog::ClearRecent();
    EXPECT_FALSE(Clutch().CoachDo(*battle_, *game_)) << "the game is no longer level";
    EXPECT_FALSE(Platform::EngineLog::RecentLines().empty());
}

TEST_F(ClutchManagerTest, WithBothLevelsZeroThePitcherSideWinsWhicheverTheRoleIs) {
    summary_->leagueLevel = ConfMatchEnum::CLB;  // opponents of level 0 or 1
    for (int seed = 1; seed < 40; ++seed) {
        RandUtil::SetSeed(seed);
        int level = 0;
        Sim::Team* opponent = nullptr;
        Clutch().SelectOpponent(*game_, opponent, level);
        if (level != 0)
            continue;
        // SelectOpponent has used up draws, so the same seed is set again to let the duel meet the
        // same level 0 opponent.
        RandUtil::SetSeed(seed);
        auto pitched = Clutch().IDoPitched(*battle_, *game_, ConfPitchBallEnum::SL);
        ASSERT_TRUE(pitched);
        EXPECT_GT(pitched->away.score, pitched->home.score) << "the pitching role wins";

        summary_->duty = EnumValue(PlayerDuty::BATTER);
        // The pitching duel broke the tie, so the batting half needs a new level game, built with
        // the role at CF. The seed is set again after it, as the duel must start from the same
        // draws.
        game_ = NewGame(Sim::Position::CF);
        RandUtil::SetSeed(seed);
        auto batted = Clutch().IDoBatted(*battle_, *game_, ConfArmorEnum::BAT_HEAVY);
        ASSERT_TRUE(batted);
        EXPECT_LT(batted->away.score, batted->home.score) << "the batting role loses";
        return;
    }
    FAIL() << "no seed drew level 0";
}

TEST_F(ClutchManagerTest, TheOpponentIsTheSideFacingTheRolesClubOrNationalTeam) {
    Sim::Team* opponent = nullptr;
    int level = -1;
    Clutch().SelectOpponent(*game_, opponent, level);
    EXPECT_EQ(opponent, &game_->GetHomeTeam());
    EXPECT_GE(level, 10);
    EXPECT_LT(level, 20);

    // Club and national team now stand on opposite sides, so the answer shows which one was used:
    // a CBC game goes by the national team, an MPB game by the club.
    summary_->clubId = EnumValue(ConfTeamEnum::BOS);
    role_->NationalTeamCode = ConfTeamEnum::NYY;
    game_->MatchId = ConfMatchEnum::CBC;
    Clutch().SelectOpponent(*game_, opponent, level);
    EXPECT_EQ(opponent, &game_->GetHomeTeam()) << "the national team is away";
    game_->MatchId = ConfMatchEnum::MPB;
    Clutch().SelectOpponent(*game_, opponent, level);
    EXPECT_EQ(opponent, &game_->GetAwayTeam()) << "the club is at home";
}

TEST_F(ClutchManagerTest, ABatKindThatIsNoBatIsRefusedWithAWarning) {
    // With the duty set to batter, the kind of equipment is the only reason left to refuse.
    summary_->duty = EnumValue(PlayerDuty::BATTER);
    Platform::EngineLog::ClearRecent();
    EXPECT_FALSE(Clutch().IDoBatted(*battle_, *game_, ConfArmorEnum::GLOVE));
    ASSERT_FALSE(Platform::EngineLog::RecentLines().empty());
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("not a bat"), std::string::npos);
    EXPECT_TRUE(Clutch().InClutch(*game_));
}

TEST_F(ClutchManagerTest, TheCoachSettlesALevelGameAndWritesBothScores) {
    std::optional<DoClutchResult> duel = Clutch().CoachDo(*battle_, *game_);
    ASSERT_TRUE(duel);
    EXPECT_NE(duel->away.score, duel->home.score);
    // The record must agree with the game's own runs, so settling by coach has to update both.
    EXPECT_EQ(Written(ConfTeamEnum::NYY), game_->GetAwayTeam().GetRun());
    EXPECT_EQ(Written(ConfTeamEnum::BOS), game_->GetHomeTeam().GetRun());
    EXPECT_NE(Written(ConfTeamEnum::NYY), Written(ConfTeamEnum::BOS));
}

}  // namespace
}  // namespace Pellagon
