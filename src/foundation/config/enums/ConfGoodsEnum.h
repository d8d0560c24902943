#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The goods (ConfGoods ids).
PELLAGON_NAMED_ENUM(ConfGoodsEnum,
    (EQUIP_OIL, 300001), (BAT_CHIP, 400001), (SHOES_CHIP, 400002), (GLOVE_CHIP, 400003),
    (GUARD_CHIP, 400004), (PITCH_CARD, 500001), (CLUTCH_CARD, 600001))

}  // namespace Pellagon
