#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The divisions (ConfDivision ids).
PELLAGON_NAMED_ENUM(ConfDivisionEnum,
    (None, -1), (AL, 100301), (NL, 100302), (EAST, 100101), (SOUTH, 100102), (WEST, 100103),
    (NORTH, 100104), (IL, 100201), (PCL, 100202), (ASIA, 200001), (OCEANIA, 200002),
    (AMERICA, 200003), (EUROPE, 200004), (OTHER_REGION, 200005))

}  // namespace Pellagon
