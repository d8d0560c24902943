#pragma once

#include <memory>

#include "competitions/BattleResult.h"
#include "competitions/BattleData.h"
#include "state/MatchBase.h"
#include "state/RoleData.h"
#include "state/TeamData.h"

namespace Pellagon::Testing {

// A competition that only holds today's result.
class TodayMatch : public MatchBase {
public:
    using MatchBase::MatchBase;
    void DoBattle(MatchSchedule&) override {}
};

// Today's MPB regular-season game of NYY against BOS in their division, added to the role's competitions; its result.
inline std::shared_ptr<BattleResult> PlayRegularGame(Data::RoleData& role) {
    auto day = std::make_shared<Data::BattleData>();
    day->stage = 1;
    day->myBattleClubId = ConfTeamEnum::NYY;
    day->_teams.Add(std::make_shared<TeamData>(EnumValue(ConfTeamEnum::NYY)));
    day->_teams.Add(std::make_shared<TeamData>(EnumValue(ConfTeamEnum::BOS)));
    auto schedule = std::make_shared<MatchSchedule>();
    schedule->scheduleId = 1003101;
    auto game = std::make_shared<BattleResult>(ConfDivisionEnum{}, schedule, day, BattleExp{}, 0);
    auto match = std::make_shared<TodayMatch>(ConfMatchEnum::MPB, 1, EnumValue(ConfDivisionEnum::AL));
    match->TodayBattleResult = game;
    role.matchData().seasons[ConfMatchEnum::MPB].push_back(match);
    return game;
}

}  // namespace Pellagon::Testing
