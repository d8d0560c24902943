#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The kinds of competition (ConfMatchType ids).
PELLAGON_NAMED_ENUM(ConfMatchTypeEnum,
    (LEAGUE, 1), (NATIONNAL, 2), (ALLSTAR, 3), (HOF, 4))

}  // namespace Pellagon
