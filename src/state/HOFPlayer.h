#pragma once

#include <string>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/util/Color.h"

namespace Pellagon {

// One row of the Hall-of-Fame list the induction screen shows.
struct HOFPlayer {
    std::string Name;
    ConfTeamEnum TeamCode = ConfTeamEnum::NONE;
    int Age = 0;
    bool IsUser = false;
    bool IsInducted = true;
    int Year = 0;
    int Position = 0;
    std::string Icon;
    int Number = 0;  // jersey number
    Color NumberColor;
    Color BorderColor;
    int Country = 0;  // a ConfCountryEnum value
};

}  // namespace Pellagon
