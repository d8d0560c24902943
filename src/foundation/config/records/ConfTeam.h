#pragma once

#include "foundation/config/CellList.h"
#include "foundation/config/ConfColumns.h"

#include <optional>
#include <string>

namespace Pellagon {

// One club or national team.
struct ConfTeam : ConfigBase {
    int Id = 0;                           // ConfTeamEnum value
    std::string Code;
    std::string FullName;                 // shown as it stands
    int Group = 0;                        // ConfMPBGroupEnum value of a top-league club
    int Division = 0;                     // ConfDivisionEnum value
    int MatchId = 0;                      // ConfMatchEnum value of its competition
    float PrestigeRatio = 0;              // club strength: sets the tier and the generated scores
    std::string ShortName;                // shown as it stands
    std::optional<ListInt> PitcherBonus;  // club points per pitcher training bonus, in bonus-table order
    std::optional<ListInt> BatterBonus;   // the same for the batter bonuses
};

CONF_COLUMNS(ConfTeam, Id, Code, FullName, Group, Division, MatchId, PrestigeRatio, ShortName,
    PitcherBonus, BatterBonus);

}  // namespace Pellagon
