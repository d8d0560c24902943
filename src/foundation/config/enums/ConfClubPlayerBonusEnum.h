#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The bonuses of ordinary training (ConfClubPlayerBonus ids): pitcher 1001-1006, batter 2001-2006.
PELLAGON_NAMED_ENUM(ConfClubPlayerBonusEnum,
    (P_STR, 1001), (P_CTL, 1002), (P_ACC, 1003), (P_SPN, 1004), (P_BLT, 1005), (P_BRK, 1006),
    (B_STR, 2001), (B_ACC, 2002), (B_INS, 2003), (B_SKL, 2004), (B_REA, 2005), (B_SPD, 2006))

}  // namespace Pellagon
