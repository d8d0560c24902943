#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CompetitionFixture.h"
#include "competitions/BattleManager.h"
#include "competitions/CBCMatch.h"
#include "competitions/CLBPlayoffMatch.h"
#include "fakes/SimFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfBattleWLFactor.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfScheduleStage.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamTier.h"
#include "foundation/core/DevData.h"
#include "foundation/util/RandUtil.h"
#include "platform/EngineLog.h"
#include "sim/TeamStatEnum.h"
#include "state/DayEventResults.h"
#include "state/rules/GameUtil.h"

namespace Pellagon::Testing {

// A competition whose schedules all hold the given pairings (the playoffs and tournaments build
// theirs from their brackets and groups).
template <class Kind>
class FixedPairings : public Kind {
public:
    using Kind::Kind;
    std::vector<TeamVs> pairings;
    std::vector<TeamVs> GetBattleTeams(const MatchSchedule&) const override { return pairings; }
};

// The role (id 7, a pitcher of the first East club of the CLB) with the shipped tables of clubs,
// players, schedules, costs and win rates, and doubles of every door the match day uses. The club's
// game is the real simulation; a test can script each run's final score for the battle club.
class MatchDayTest : public CompetitionTest {
public:
    struct Score {
        int club, opponent;
    };

protected:
    void SetUp() override {
        CompetitionTest::SetUp();
        CompetitionPlay::SetMatchDayForTest(nullptr);
        auto& config = ConfigManger::Instance();
        config.LoadTable<ConfTeam>("ConfTeam");
        config.LoadTable<ConfDivision>("ConfDivision");
        config.LoadTable<ConfSchedule>("ConfSchedule");
        config.LoadTable<ConfScheduleStage>("ConfScheduleStage");
        config.LoadTable<ConfBaseProp>("ConfBaseProp");
        config.LoadTable<ConfTeamTier>("ConfTeamTier");
        config.LoadTable<ConfBattleWLFactor>("ConfBattleWLFactor");
        config.LoadTable<ConfPlayer>("ConfPlayer");
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        UseLeague(ConfMatchEnum::CLB);
        summary_->duty = EnumValue(PlayerDuty::PITCHER);
        role_->energy = 100;
        role_->InjuredCd = role_->today.AddDays(1000);  // no injury roll
        abilities_->battleAbility.Pid = summary_->roleId;
        abilities_->battleAbility.Position = Sim::Position::SP;
        abilities_->battleAbility.SetConditionSource([] { return 80; }, [this] { return injured_; });
        Battle::BattleManager::SeedForTest(11);
        Battle::BattleManager::SetGamePlayForTest({[this](Sim::GameSim& game) { PlayScripted(game); },
                                                   [this](Sim::GameSim& game) {
                                                       ++kept_;
                                                       game.ApplyCareerEffects();
                                                   }});
    }
    void TearDown() override {
        Battle::BattleManager::SetGamePlayForTest({});
        DevData::draw = DevData::mustBeWin = DevData::mustBeLose = false;
        RandUtil::SetSeed(std::nullopt);
        CompetitionTest::TearDown();
    }

    // The role plays for the first club of the league's first division.
    void UseLeague(ConfMatchEnum league) {
        auto& config = ConfigManger::Instance();
        int division = config.GetConfMatchDivisions(league).front()->Id;
        club_ = static_cast<ConfTeamEnum>(config.GetTeamsByDivision(league, division).at(0)->Id);
        summary_->clubId = EnumValue(club_);
        summary_->leagueLevel = league;
        summary_->matchId = league;
    }

    // Fixes the next shared draw so that the club's win rate says `want` against the opponent.
    static void DrawWant(bool want, ConfMatchEnum matchId, ConfTeamEnum opponent) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandUtil::SetSeed(seed);
            if (GameUtil::IsMyClubWin(matchId, opponent) == want) {
                RandUtil::SetSeed(seed);
                return;
            }
        }
    }

    // A CLB playoff of the club against the opponent, with one schedule of today.
    std::shared_ptr<FixedPairings<CLBPlayoffMatch>> Playoff(ConfTeamEnum opponent) {
        auto match = std::make_shared<FixedPairings<CLBPlayoffMatch>>(ConfMatchEnum::CLB, 2, 0);
        match->pairings = {TeamVs(opponent, club_, 1, 2)};
        match->playoffVsListDict[1] = {PlayoffVs(opponent, club_, 1, 2)};
        match->_teamDatas = {std::make_shared<TeamData>(EnumValue(opponent)), std::make_shared<TeamData>(EnumValue(club_))};
        AddSchedule(*match, 1001201);
        return match;
    }

    static MatchSchedule& AddSchedule(MatchBase& match, int scheduleId) {
        auto schedule = std::make_shared<MatchSchedule>();
        schedule->Init(scheduleId, FastLink::Today(), FastLink::Today(), MatchScheduleState::PLAYING);
        match._schedules.push_back(schedule);
        match.state = MatchScheduleState::PLAYING;
        return *schedule;
    }

    std::shared_ptr<BattleResult> Play(MatchBase& match) {
        return Battle::BattleManager::Instance().DoBattle(match, *match._schedules.back());
    }

    // The battle club's line and its opponent's in the day's record.
    static std::pair<std::shared_ptr<TeamData>, std::shared_ptr<TeamData>> Lines(const Data::BattleData& day) {
        auto [away, home] = day.GetPlayerVsTeamPair(EnumValue(day.BattleClubId()));
        if (away->TeamCode() == day.BattleClubId())
            return {away, home};
        return {home, away};
    }

    static bool LogHas(std::initializer_list<std::string_view> parts) {
        for (const auto& line : Platform::EngineLog::RecentLines())
            if (std::all_of(parts.begin(), parts.end(),
                            [&](std::string_view part) { return line.find(part) != std::string::npos; }))
                return true;
        return false;
    }

    ScopedFill<FakeContractGoals> contracts_{CompetitionsPorts::ContractGoals};
    ScopedFill<FakeWinHistory> winHistory_{CompetitionsPorts::WinHistory};
    ScopedRole simRole_;
    ScopedFill<FakeCareerEffects> careerEffects_{SimPorts::CareerEffects};
    ConfTeamEnum club_ = ConfTeamEnum::NONE;
    bool injured_ = false;
    std::vector<Score> script_;  // the battle club's final score by run; the last repeats
    int runs_ = 0;
    int kept_ = 0;

private:
    void PlayScripted(Sim::GameSim& game) {
        game.Run();
        ++runs_;
        if (script_.empty())
            return;
        const Score& score = script_[std::min<std::size_t>(static_cast<std::size_t>(runs_ - 1), script_.size() - 1)];
        bool clubAway = game.GetAwayTeam().TeamCode() == FastLink::RoleData()->NationalTeamCode ||
                        game.GetAwayTeam().TeamCode() == club_;
        SetRuns(game.GetAwayTeam(), clubAway ? score.club : score.opponent);
        SetRuns(game.GetHomeTeam(), clubAway ? score.opponent : score.club);
    }
    static void SetRuns(Sim::Team& side, int runs) {
        side.Stat().Add(Sim::TeamStatEnum::pts, runs - side.Stat().Item(Sim::TeamStatEnum::pts));
    }
};

}  // namespace Pellagon::Testing
