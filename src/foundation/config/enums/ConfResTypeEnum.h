#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The kinds of reward entry (ConfResType ids), the type of a type:id:count entry.
PELLAGON_NAMED_ENUM(ConfResTypeEnum,
    (RESOUCE, 1), (ABILITY), (GOODS), (EQUIP), (EXP_BUFF))

}  // namespace Pellagon
