#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One candidate offer of the daily shop.
struct ConfShopDaily : ConfigBase {
    int Id = 0;
    int Off = 0;         // the discount shown
    int Diamond = 0;     // price in diamonds
    int Type = 0;        // group: the daily draw takes at most one offer of each
    std::string Reward;  // reward text
    float Prop = 0;      // weight in the draw within its group
};

CONF_COLUMNS(ConfShopDaily, Id, Off, Diamond, Type, Reward, Prop);

}  // namespace Pellagon
