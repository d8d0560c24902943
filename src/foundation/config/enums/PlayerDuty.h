#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// What a role plays; the duty columns of the configuration hold these values.
PELLAGON_NAMED_ENUM(PlayerDuty, (UNKNOWN, 0), (PITCHER, 1), (BATTER, 2), (TWO_WAY, 3))

}  // namespace Pellagon
