#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"

namespace Pellagon {

// Whether the club is the loaded role's club; false while no role is loaded.
inline bool IsRoleClub(ConfTeamEnum club) {
    auto summary = FastLink::RoleMiniData();
    return summary && summary->TeamCode() == club;
}

}  // namespace Pellagon
