#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The groups of the top league (ConfMPBGroup ids).
PELLAGON_NAMED_ENUM(ConfMPBGroupEnum,
    (WEST, 1), (EAST, 2), (CENTRAL, 3))

}  // namespace Pellagon
