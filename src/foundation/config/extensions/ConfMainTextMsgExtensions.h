#pragma once

#include "foundation/config/enums/ConfMainTextMsgEnum.h"

#include <string>

namespace Pellagon {

// The fixed main-screen texts (PAY_SALARY, DRAFT_SIGNUP, WELCOME_TO_CLUB).
class ConfMainTextMsgExtensions {
public:
    // The localised text of the value's ConfMainTextMsg row; a value without a row throws.
    static std::string Content(ConfMainTextMsgEnum id);
};

}  // namespace Pellagon
