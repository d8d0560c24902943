#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The equipment kinds (ConfArmor ids): BALL stands for the pitch types; 101-103 are the bat kinds.
PELLAGON_NAMED_ENUM(ConfArmorEnum,
    (BAT, 1), (SHOES, 2), (GLOVE, 3), (GUARD, 4), (BALL, 5), (BAT_SPEED, 101), (BAT_HEAVY, 102),
    (BAT_CONTROL, 103))

}  // namespace Pellagon
