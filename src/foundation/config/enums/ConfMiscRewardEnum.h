#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The fixed rewards (ConfMiscReward ids).
PELLAGON_NAMED_ENUM(ConfMiscRewardEnum,
    (OPENDING_DAY, 1), (ALLSTAR, 2))

}  // namespace Pellagon
