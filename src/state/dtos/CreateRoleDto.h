#pragma once

#include <string>

#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/enums/Position.h"

namespace Pellagon::DTOs {

// The choices of role creation, gathered screen by screen and handed to the club choice.
struct CreateRoleDto {
    std::string name;
    int startRoleId = 0;
    Sim::Position pos{};
    ConfCountryEnum country{};
    ConfTeamEnum clubId{};
    PlayerDuty duty{};
    std::string enterUiName;  // the screen that opened role creation
};

}  // namespace Pellagon::DTOs
