#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "competitions/BattleData.h"
#include "competitions/CompetitionKinds.h"
#include "competitions/CompetitionPlay.h"
#include "competitions/CompetitionsPorts.h"
#include "fakes/CompetitionsFakes.h"
#include "fakes/ManagerFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/rules/MatchUtil.h"
#include "state/SavedRoleSource.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon::Testing {

// Stands in for the match day: every pairing of the schedule gets a seeded score (a draw now and
// then), both sides' results go to their club lines, and the schedule ends; a schedule without
// pairings gives no result and stays open. With rolePlays the role's line joins its club's line.
class ScriptedMatchDay {
public:
    struct Game {
        int scheduleId;
        ConfTeamEnum away, home;
        int awayScore, homeScore;
    };

    explicit ScriptedMatchDay(unsigned seed = 1) : rng_(seed) {}

    std::shared_ptr<BattleResult> Play(MatchBase& match, MatchSchedule& schedule) {
        std::vector<TeamVs> pairings = match.GetBattleTeams(schedule);
        if (pairings.empty())
            return nullptr;
        auto day = MatchUtil::IsLeagueMatch(match.MatchId) && match.Stage == 1
                       ? Data::BattleData::CreateInLeagueRegular(EnumValue(match.MatchId), match.Stage, match.Division,
                                                                 schedule.scheduleId, pairings)
                       : Data::BattleData::Create(match, schedule.scheduleId, pairings);
        auto summary = FastLink::RoleMiniData();
        day->SetMyBattleClubId(summary->TeamCode());
        std::uniform_int_distribution<int> runs(0, 6);
        for (TeamVs& vs : pairings) {
            Game game{schedule.scheduleId, vs.AwayTeam, vs.HomeTeam, runs(rng_), runs(rng_)};
            vs.SetScore(game.awayScore, game.homeScore);
            Sim::MatchResult result = vs.IsDraw ? Sim::MatchResult::Draw
                                                : (vs.AwayWin ? Sim::MatchResult::AwayWin : Sim::MatchResult::HomeWin);
            day->SetTeamScoreResult(EnumValue(vs.AwayTeam), 0, schedule.scheduleId, game.awayScore, result, true);
            day->SetTeamScoreResult(EnumValue(vs.HomeTeam), 0, schedule.scheduleId, game.homeScore, result, false);
            if (rolePlays && (vs.AwayTeam == summary->TeamCode() || vs.HomeTeam == summary->TeamCode()))
                day->AddPlayer(schedule.scheduleId, summary->clubId, RoleLine());
            games.push_back(game);
        }
        schedule.SetState(MatchScheduleState::END);
        return std::make_shared<BattleResult>(static_cast<ConfDivisionEnum>(match.Division), Shared(match, schedule),
                                              day, BattleExp{}, 0);
    }

    std::vector<Game> games;
    bool rolePlays = false;

private:
    static std::shared_ptr<PlayerData> RoleLine() {
        auto summary = FastLink::RoleMiniData();
        auto line = PlayerData::Create(summary->roleId, summary->clubId, 1, 1, false, true);
        line->SetPitcher("6.0", 4, 2, 2, 1, 5, 6.0f, false, FastLink::Today());
        return line;
    }
    static std::shared_ptr<MatchSchedule> Shared(const MatchBase& match, const MatchSchedule& schedule) {
        for (const auto& own : match._schedules)
            if (own.get() == &schedule)
                return own;
        return nullptr;
    }

    std::mt19937 rng_;
};

// A logged-in role with the competitions' kinds, its season manager and the doubles of the
// competitions' doors; every schedule is played by the scripted match day.
class CompetitionTest : public RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        CompetitionPlay::SetMatchDayForTest(
            [this](MatchBase& match, MatchSchedule& schedule) { return matchDay_.Play(match, schedule); });
    }
    void TearDown() override {
        CompetitionPlay::SetMatchDayForTest(nullptr);
        RoleRulesTest::TearDown();
    }

    ScopedFill<SavedRoleSource> savedRole_{FoundationPorts::LoadedRole};
    ScopedFill<CompetitionKinds> kinds_{StatePorts::MatchKinds};
    ScopedFill<FakeSeasonManager> seasons_{CompetitionsPorts::SeasonMgr};
    ScopedFill<FakeMatchMessages> messages_{CompetitionsPorts::Messages};
    ScriptedMatchDay matchDay_;
};

}  // namespace Pellagon::Testing
