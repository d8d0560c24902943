#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The radar axes (ConfHexagon ids): pitcher axes P1-P6, batter axes B1-B6.
PELLAGON_NAMED_ENUM(ConfHexagonEnum,
    (P1, 1), (P2), (P3), (P4), (P5), (P6), (B1), (B2), (B3), (B4), (B5), (B6))

}  // namespace Pellagon
