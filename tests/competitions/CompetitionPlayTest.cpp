/*
 * Checks what a competition does once a match day is played: it ranks the clubs, rolls for injury,
 * tires pitchers, and counts the role's club streak. Most tests call DoSthAfterBattle directly
 * with a handmade day record, while others go through DoBattle, where the scripted match day
 * supplies the result and the same step follows. The tests share one role and one CLB season set
 * up by the fixture. Condition, fatigue, streak and the open messages live outside the season, so
 * loops over several cases reset what they measure.
 */
#include <gtest/gtest.h>

#include "CompetitionFixture.h"
#include "competitions/CLBRegularMatch.h"
#include "foundation/core/DevData.h"
#include "foundation/util/RandUtil.h"
#include "state/GameData.h"

namespace Pellagon {
namespace {

using Testing::Club;
using Testing::Division;
using Testing::UseConfigRows;

constexpr int East = 100101;
constexpr ConfTeamEnum A = ConfTeamEnum::NYY, B = ConfTeamEnum::BAL, C = ConfTeamEnum::LAD, D = ConfTeamEnum::ATL;

// The role's CLB season of one division, a pitcher of club A aged 25.
class CompetitionPlayTest : public Testing::CompetitionTest {
protected:
    void SetUp() override {
        CompetitionTest::SetUp();
        UseConfigRows<ConfTeam>({Club(A, East, 1, ConfMatchEnum::CLB), Club(B, East, 1, ConfMatchEnum::CLB),
                                 Club(C, East, 1, ConfMatchEnum::CLB), Club(D, East, 1, ConfMatchEnum::CLB)});
        UseConfigRows<ConfDivision>({Division(East, ConfMatchEnum::CLB)});
        // One row with two matchups gives each of the four clubs one game, so playing the first
        // schedule also ends the regular season.
        ConfSchedule row;
        row.Id = 1001101;
        row.MatchId = EnumValue(ConfMatchEnum::CLB);
        row.Stage = 1;
        row.DaySinceStart = 1;
        row.RoundMatchups = ListString(2);
        (*row.RoundMatchups)[0] = "1:2";
        (*row.RoundMatchups)[1] = "3:4";
        UseConfigRows<ConfSchedule>({row});
        summary_->clubId = EnumValue(A);
        summary_->leagueLevel = ConfMatchEnum::CLB;
        summary_->duty = EnumValue(PlayerDuty::PITCHER);
        summary_->age = 25;
        season_ = role_->matchData().CreateRegularMatchs(ConfMatchEnum::CLB).front();
        role_->InjuredCd = role_->today.AddDays(1);  // no roll unless a test asks for one
    }
    // The forced injury rate and the random seed are static and would carry over into the next
    // test if they were not reset here.
    void TearDown() override {
        DevData::injuryRate100 = false;
        RandUtil::SetSeed(std::nullopt);
        CompetitionTest::TearDown();
    }

    // A day's record in which the role played for its club today.
    std::shared_ptr<Data::BattleData> RolePlayed(PlayerAbsenceReason absence = PlayerAbsenceReason::None) const {
        auto day = std::make_shared<Data::BattleData>();
        day->scheduleId = 1001101;
        day->SetMyBattleClubId(A);
        day->SetAbsenceReason(absence);
        auto line = std::make_shared<TeamData>(EnumValue(A));
        auto player = PlayerData::Create(summary_->roleId, EnumValue(A), 1, 1, false, true);
        player->LastMatchDate = role_->today;
        line->AddPlayer(1001101, player);
        day->_teams.Add(line);
        return day;
    }
    void AfterBattle(const Data::BattleData& day) {
        CompetitionPlay::DoSthAfterBattle(*season_, ConfDivisionEnum::EAST, day, MatchSchedule{});
    }

    std::shared_ptr<MatchBase> season_;
};

// The expected rates fit 0.1 * 1.05^(age - 30), for example 0.1 * 1.05^10 = 0.1629 at 40, and do
// not rise between 40 and 55. The fatigue values fit 0.06 * level^0.8, for example 0.06 * 39.81 =
// 2.39 at level 100.
TEST_F(CompetitionPlayTest, InjuryAndFatigueFollowAgeAndLevel) {
    EXPECT_NEAR(CompetitionPlay::InjuryRate(18), 0.0557f, 5e-5);
    EXPECT_FLOAT_EQ(CompetitionPlay::InjuryRate(30), 0.1f);
    EXPECT_NEAR(CompetitionPlay::InjuryRate(40), 0.1629f, 5e-5);
    EXPECT_EQ(CompetitionPlay::InjuryRate(55), CompetitionPlay::InjuryRate(40));
    EXPECT_NEAR(CompetitionPlay::FatigueGain(40), 1.15f, 5e-3);
    EXPECT_NEAR(CompetitionPlay::FatigueGain(100), 2.39f, 5e-3);
}

TEST_F(CompetitionPlayTest, APlayedScheduleIsTodaysResultAndRanksTheClubsWithTiesInLineOrder) {
    season_->StartSeason(role_->today.AddDays(-1));
    season_->DoBattle(*season_->FirstSchedule());
    auto result = std::dynamic_pointer_cast<BattleResult>(season_->TodayBattleResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->BattleData->TeamCount(), 4);
    EXPECT_TRUE(season_->IsRegularEnd());

    // Level clubs keep the order of their lines; the role did not play, so nothing else ran.
    for (const auto& line : season_->GetTeamDatas()) {
        // Wipes what the seeded scores added, so that the ranking below depends only on the two
        // values set by hand.
        line->gamePlayed = line->gamePlayedWin = 0;
        line->gamePlayedLose = 0;
    }
    // C leads with two wins and B is last with a loss. A and D are level, so A stays ahead because
    // its line comes first.
    season_->GetTeamData(EnumValue(C))->gamePlayedWin = 2;
    season_->GetTeamData(EnumValue(B))->gamePlayedLose = 1;
    role_->status = 100;
    AfterBattle(Data::BattleData{});
    std::vector<std::pair<int, int>> ranks;
    for (ConfTeamEnum club : {C, A, D, B})
        ranks.emplace_back(EnumValue(club), FastLink::GameData()->GetClubRank(ConfMatchEnum::CLB, EnumValue(club))->Rank);
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{EnumValue(C), 1}, {EnumValue(A), 2}, {EnumValue(D), 3},
                                                       {EnumValue(B), 4}}));
    EXPECT_EQ(role_->status, 100);
    EXPECT_EQ(role_->ClubStreak, 0);
}

TEST_F(CompetitionPlayTest, AScheduleWithoutPairingsLeavesNoResultAndRunsNoAfterBattleStep) {
    season_->StartSeason(role_->today.AddDays(-1));
    season_->FirstSchedule()->scheduleId = 555;  // no row: no pairings
    season_->DoBattle(*season_->FirstSchedule());
    // Without pairings the scripted match day returns null. The missing club rank shows that the
    // after-battle step, which would have written it, did not run.
    EXPECT_EQ(season_->TodayBattleResult, nullptr);
    EXPECT_FALSE(FastLink::GameData()->GetClubRank(ConfMatchEnum::CLB, EnumValue(A)));
}

// Calls CheckInjureAndStatus directly because the cool-down is tested by its caller: an injury
// here moves InjuredCd 80 days ahead, and the next roll still counts.
TEST_F(CompetitionPlayTest, EveryInjuryRollCostsTwoPointsOfConditionAndTheRateDecides) {
    RandUtil::SetSeed(7);
    const int rolls = 4000;
    for (auto [age, lowest, highest] : {std::tuple{18, 0.04, 0.08}, {40, 0.14, 0.20}}) {
        summary_->age = age;
        int injured = 0, costs = 0;
        for (int i = 0; i < rolls; ++i) {
            // Each roll has to start from a fit role at 100, otherwise an earlier injury would be
            // counted again and the condition would not land on 98.
            summary_->SetInjuryedRecover();
            role_->status = 100;
            CompetitionPlay::CheckInjureAndStatus(role_->today);
            injured += summary_->IsInjured();
            costs += role_->status == 98;
        }
        EXPECT_EQ(costs, rolls) << age;
        // The roll is a whole percent: rates 0.0557 and 0.1629 injure on 6 and 17 of 100 rolls.
        EXPECT_GT(injured, lowest * rolls) << age;
        // With 4000 rolls, 6 in 100 is about 240 injuries, between the bounds of 160 and 320; 17
        // in 100 is about 680, between 560 and 800.
        EXPECT_LT(injured, highest * rolls) << age;
    }
    EXPECT_EQ(messages_->Count(ConfMainMsgTypeEnum::MSG_INJURY), 1);  // while one is open, no other
}

TEST_F(CompetitionPlayTest, AnInjuryLastsTwoWeeksAndTheNextRollWaitsEightyDays) {
    DevData::injuryRate100 = true;
    CompetitionPlay::CheckInjureAndStatus(role_->today);
    EXPECT_TRUE(summary_->IsInjured());
    EXPECT_EQ(summary_->InjuringEndTime, role_->today.AddDays(14));
    EXPECT_EQ(role_->InjuredCd, role_->today.AddDays(80));
    EXPECT_EQ(messages_->made, std::vector<ConfMainMsgTypeEnum>{ConfMainMsgTypeEnum::MSG_INJURY});
}

TEST_F(CompetitionPlayTest, TheRoleIsRolledForOnlyAfterItsCoolDownAndWhileFit) {
    struct Case {
        int cooldownFromToday;
        bool injured, forced, rolled;
    };
    // The cool-down date must lie before today: a date of today itself still blocks the roll. An
    // injured role is not rolled for either, but the forced rate overrides both conditions, as the
    // last case shows.
    for (Case c : {Case{1, false, false, false}, {0, false, false, false}, {-1, false, false, true},
                   {-1, true, false, false}, {5, true, true, true}}) {
        role_->status = 100;
        // Set again for each case, since a roll that injures pushes the date 80 days ahead.
        role_->InjuredCd = role_->today.AddDays(c.cooldownFromToday);
        summary_->SetInjuryedRecover();
        if (c.injured)
            summary_->SetInjuryed(role_->today.AddDays(3));
        DevData::injuryRate100 = c.forced;
        AfterBattle(*RolePlayed());
        // The condition reveals the roll whether or not it injures, because the roll itself costs
        // the two points.
        EXPECT_EQ(role_->status, c.rolled ? 98 : 100) << c.cooldownFromToday << c.injured << c.forced;
    }
}

TEST_F(CompetitionPlayTest, OnlyAPitcherWhoPlayedAtLevelFortyOrMoreTires) {
    struct Case {
        PlayerDuty duty;
        int level;
        PlayerAbsenceReason absence;
        float added;
    };
    // Level 40 is the lowest that tires, and 39 adds nothing. A batter, or a pitcher kept out by
    // poor condition, adds nothing even at level 100.
    for (Case c : {Case{PlayerDuty::PITCHER, 40, PlayerAbsenceReason::None, 1.1476f},
                   {PlayerDuty::PITCHER, 100, PlayerAbsenceReason::None, 2.3886f},
                   {PlayerDuty::PITCHER, 39, PlayerAbsenceReason::None, 0},
                   {PlayerDuty::BATTER, 100, PlayerAbsenceReason::None, 0},
                   {PlayerDuty::PITCHER, 100, PlayerAbsenceReason::NotGoodStatus, 0}}) {
        role_->Fatigue = 0;
        summary_->duty = EnumValue(c.duty);
        abilities_->avgLevel = c.level;
        AfterBattle(*RolePlayed(c.absence));
        EXPECT_NEAR(role_->Fatigue, c.added, 1e-3) << EnumToString(c.duty) << " " << c.level;
    }
    // Relies on the fixture's cool-down of tomorrow, which keeps injury messages out, and on the
    // fatigue being set back to 0 for each case.
    EXPECT_TRUE(messages_->made.empty());
}

TEST_F(CompetitionPlayTest, ATiredRoleIsToldOnceWhileTheMessageIsOpen) {
    abilities_->avgLevel = 100;
    role_->Fatigue = 2.0f;
    AfterBattle(*RolePlayed());  // 4.39
    EXPECT_TRUE(messages_->made.empty());
    AfterBattle(*RolePlayed());  // 6.78
    // Fatigue goes on to about 9.17, but the message from the second game is still open, so no
    // other is made.
    AfterBattle(*RolePlayed());
    EXPECT_EQ(messages_->Count(ConfMainMsgTypeEnum::MSG_FATIGUE), 1);
}

TEST_F(CompetitionPlayTest, EveryGameOfTheRoleAddsToItsClubStreakAndTheKeepClubAchievement) {
    role_->ClubStreak = 4;
    AfterBattle(*RolePlayed());
    // A game missed through injury still lengthens the streak, from 5 to 6, because the role
    // stayed with its club.
    AfterBattle(*RolePlayed(PlayerAbsenceReason::Injured));
    EXPECT_EQ(role_->ClubStreak, 6);
    ASSERT_EQ(achievements_->calls.size(), 2u);
    EXPECT_EQ(achievements_->calls[1].trigger, EnumValue(ConfAchvTriggerEnum::KEEP_CLUB_MATCH));
    // The achievement receives the whole streak rather than a step of 1, and saveMax goes with it.
    EXPECT_EQ(achievements_->calls[1].delta, 6);
    EXPECT_TRUE(achievements_->calls[1].saveMax);
}

TEST_F(CompetitionPlayTest, TheRolesOwnGameRunsTheWholeStepThroughTheCompetition) {
    // Makes the scripted match day put the role's pitching line into the club's record; without it
    // the step would rank the clubs and leave the role alone.
    matchDay_.rolePlays = true;
    abilities_->avgLevel = 60;
    // A date of yesterday lets the roll happen, so the condition drops to 98 whatever the roll
    // decides.
    role_->InjuredCd = role_->today.AddDays(-1);
    role_->status = 100;
    season_->StartSeason(role_->today.AddDays(-1));
    season_->DoBattle(*season_->FirstSchedule());
    EXPECT_TRUE(std::dynamic_pointer_cast<BattleResult>(season_->TodayBattleResult)->HasPlayerInBattle());
    EXPECT_TRUE(season_->HasUserPlayer());
    EXPECT_EQ(role_->status, 98);
    EXPECT_GT(role_->Fatigue, 0);
    EXPECT_EQ(role_->ClubStreak, 1);
}

}  // namespace
}  // namespace Pellagon
