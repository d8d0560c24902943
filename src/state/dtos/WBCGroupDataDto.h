#pragma once

#include "foundation/config/enums/ConfCountryEnum.h"

namespace Pellagon::DTOs {

// One side of the WBC view: in a group table its wins and losses, in a pairing its own wins and
// the other side's.
struct WBCGroupDataDto {
    ConfCountryEnum country{};
    int winCount = 0;
    int loseCount = 0;
    bool isLose = false;  // shading of a beaten side; nothing sets it yet

    bool operator==(const WBCGroupDataDto&) const = default;
};

}  // namespace Pellagon::DTOs
