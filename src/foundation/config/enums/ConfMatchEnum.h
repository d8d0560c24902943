#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The competitions (ConfMatch ids).
PELLAGON_NAMED_ENUM(ConfMatchEnum,
    (CLB, 1001), (MiPB, 1002), (MPB, 1003), (CBC, 2001), (WBC, 2002), (ALLSTAR, 3001))

}  // namespace Pellagon
