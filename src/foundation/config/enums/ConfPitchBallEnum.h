#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The pitch types (ConfPitchBall ids).
PELLAGON_NAMED_ENUM(ConfPitchBallEnum,
    (FOUR, 1), (CH), (SL), (CB), (SNK), (CT))

}  // namespace Pellagon
