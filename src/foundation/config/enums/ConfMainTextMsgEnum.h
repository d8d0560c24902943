#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The fixed message texts (ConfMainTextMsg ids).
PELLAGON_NAMED_ENUM(ConfMainTextMsgEnum,
    (PAY_SALARY, 1), (DRAFT_SIGNUP, 2), (WELCOME_TO_CLUB, 3))

}  // namespace Pellagon
