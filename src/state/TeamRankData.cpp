/*
 * Reads a club's division and group from the configuration on each call, so the standings row
 * stores neither of them.
 */
#include "state/TeamRankData.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfTeam.h"

namespace Pellagon {

int TeamRankData::Division() const {
    auto row = ConfigManger::Instance().GetConfTeamByID(TeamCode);
    return row ? row->Division : 0;
}

int TeamRankData::Group() const {
    auto row = ConfigManger::Instance().GetConfTeamByID(TeamCode);
    return row ? row->Group : 0;
}

}  // namespace Pellagon
