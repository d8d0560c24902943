#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// The top-league parent of a second-league club.
struct ConfMiPB2MPB : ConfigBase {
    int Id = 0;
    std::string MipbTeam;  // ConfTeamEnum name of the second-league club
    std::string MpbTeam;   // ConfTeamEnum name of its parent
};

CONF_COLUMNS(ConfMiPB2MPB, Id, MipbTeam, MpbTeam);

}  // namespace Pellagon
