#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The awards a configured player competes for (ConfAwardNpc Type); 1 and 2 are the season MVP
// candidates, 5 to 10 the season titles.
PELLAGON_NAMED_ENUM(AwardTypeEnum,
    (MVPPitcher, 1), (MVPBatter, 2), (ALLSTAR, 3), (MVP, 4), (KingVardel, 5), (KingQuarrin, 6),
    (KingGoldGlove, 7), (KingSteal, 8), (KingSilverBat, 9), (KingSelvane, 10))

}  // namespace Pellagon
