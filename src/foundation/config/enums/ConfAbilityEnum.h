#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The abilities of the role (ConfAbility ids).
PELLAGON_NAMED_ENUM(ConfAbilityEnum,
    (HPer9, 1), (KPer9), (BBPer9), (HRPer9), (PCLT), (CTRL), (VEL), (BRK), (STA), (CON_RL),
    (POW_RL), (VIS), (BUNT), (DUR), (FLD), (ARM), (REAC), (BR_SPD), (BLOCKING))

}  // namespace Pellagon
