#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One stage of a competition.
struct ConfScheduleStage : ConfigBase {
    int Id = 0;
    int MatchId = 0;    // competition
    int Stage = 0;      // 1 regular season, 2 playoff
    std::string _name;  // localisation key of Name()
    int HpCost = 0;     // energy one game of this stage costs the role

    std::string Name() const { return Translate(_name); }
};

CONF_COLUMNS(ConfScheduleStage, Id, MatchId, Stage, _name, HpCost);

}  // namespace Pellagon
