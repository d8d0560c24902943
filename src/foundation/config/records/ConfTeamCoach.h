#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// A club's head coach.
struct ConfTeamCoach : ConfigBase {
    int Id = 0;
    std::string TeamCode;  // ConfTeamEnum name of the club
    std::string Name;      // shown as it stands
};

CONF_COLUMNS(ConfTeamCoach, Id, TeamCode, Name);

}  // namespace Pellagon
