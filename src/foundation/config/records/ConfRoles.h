#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// A start-role template offered at role creation.
struct ConfRoles : ConfigBase {
    int Id = 0;
    std::string Icon;         // picture name
    std::string NumberColor;  // colour of the shirt number
    int Number = 0;           // shirt number
};

CONF_COLUMNS(ConfRoles, Id, Icon, NumberColor, Number);

}  // namespace Pellagon
