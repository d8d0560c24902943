#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One personal goal of a contract.
struct ConfPersonalGoal : ConfigBase {
    int Id = 0;
    std::string _desc;     // localisation key of Desc()
    std::string GoalType;  // ConfPersonalGoalTypeEnum name
    int Duty = 0;          // 1 pitcher, 2 batter, 3 both
    int Target = 0;        // the value to reach
    int MatchId = 0;       // competition
    std::string Reward;    // reward text

    std::string Desc() const { return Translate(_desc); }
};

CONF_COLUMNS(ConfPersonalGoal, Id, _desc, GoalType, Duty, Target, MatchId, Reward);

}  // namespace Pellagon
