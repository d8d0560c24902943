#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "MatchDayFixture.h"
#include "competitions/CBCMatch.h"
#include "competitions/NationalManager.h"
#include "competitions/WBCMatch.h"
#include "foundation/config/records/ConfCountry.h"
#include "state/GameData.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon::Testing {

// An MPB role with the shipped tables; tournaments are started through the national manager and
// their days recorded either directly (a chosen score per pairing) or through the real match day.
class NationalTest : public MatchDayTest {
protected:
    // A score for a pairing of the day: away runs, home runs.
    using Scorer = std::function<std::pair<int, int>(const TeamVs&)>;

    void SetUp() override {
        MatchDayTest::SetUp();
        ConfigManger::Instance().LoadTable<ConfCountry>("ConfCountry");
        UseLeague(ConfMatchEnum::MPB);
    }

    void Join(ConfTeamEnum team) { role_->SetJoinNationalMatch(team, role_->today); }

    template <class Kind>
    std::shared_ptr<Kind> Start(ConfMatchEnum id) {
        NationalManager::Instance().NationalMatchStart(role_->today, id);
        return std::dynamic_pointer_cast<Kind>(role_->matchData().GetMatchList(id).front());
    }

    static std::shared_ptr<MatchSchedule> ScheduleOfRound(const MatchBase& match, int round) {
        for (const auto& schedule : match._schedules)
            if (schedule->CfgSchedule()->Round == round)
                return schedule;
        return nullptr;
    }

    // Records the round's day with the scorer's runs, as the match day hands it over.
    static std::vector<TeamVs> Record(NationalMatch& match, int round, const Scorer& scorer) {
        auto schedule = ScheduleOfRound(match, round);
        std::vector<TeamVs> pairings = match.GetBattleTeams(*schedule);
        std::vector<TeamVsScore> scores;
        for (TeamVs& vs : pairings) {
            auto [away, home] = scorer(vs);
            vs.SetScore(away, home);
            scores.push_back({vs.AwayTeam, vs.HomeTeam, away, home});
        }
        match.UpdateNationalBattleResult(*schedule, pairings, scores);
        return pairings;
    }

    // The away side wins every game 2 to 1.
    static std::pair<int, int> AwayWins(const TeamVs&) { return {2, 1}; }

    // Plays the tournament's day of the round through the real match day.
    void PlayRound(const MatchBase& match, int round) {
        role_->today = ScheduleOfRound(match, round)->startDate;
        Battle::BattleManager::Instance().CheckTodayBattle();
    }

    bool Member() const { return NationalUtil::HasUserAttendedToNational(role_->NationalJoinDate, role_->today); }
};

}  // namespace Pellagon::Testing
