#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The resources (ConfResource ids).
PELLAGON_NAMED_ENUM(ConfResourceEnum,
    (MONEY, 1), (DIAMOND, 2), (ENERGY, 3), (FANS, 4), (STATUS, 5), (EXP, 101))

}  // namespace Pellagon
