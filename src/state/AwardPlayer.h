#pragma once

#include <string>

#include "foundation/config/enums/AwardTypeEnum.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"

namespace Pellagon {

// One entry of an award list: a player who competes for a season award or a title, or won it.
class AwardPlayer {
public:
    std::string Name;
    ConfTeamEnum teamCode = ConfTeamEnum::NONE;  // the role's club for the role
    int Age = 0;
    bool IsUser = false;
    AwardTypeEnum AwardType{};
    bool IsWinner = false;
    int Position = 0;          // a Sim::Position value
    std::string divisionName;  // MVP lists only
    Pellagon::ConfCountryEnum ConfCountryEnum{};  // MVP lists only

    AwardPlayer(bool isUser, AwardTypeEnum type) : IsUser(isUser), AwardType(type) {}

    void SetWinner() { IsWinner = true; }
};

}  // namespace Pellagon
