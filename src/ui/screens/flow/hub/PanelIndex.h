#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The hub's tabs, in bar order from left to right.
PELLAGON_NAMED_ENUM(PanelIndex, (Personal, 0), (Train, 1), (Main, 2), (Club, 3), (Honor, 4))

}  // namespace Pellagon
