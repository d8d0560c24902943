#pragma once

#include "foundation/config/enums/ConfMatchEnum.h"

namespace Pellagon {

// Moves of the loaded role that several flows share.
class RoleDataUtil {
public:
    // Moves the role into the league and club: entry year, club record, the league's first salary,
    // both files saved and a league-advance message. A league without a contract row, or a role
    // without a running contract, keeps its salary; that is logged and the move still happens.
    // std::logic_error when no role is loaded.
    static void PromoteToNextLeague(ConfMatchEnum nextLeague, int clubId);
};

}  // namespace Pellagon
