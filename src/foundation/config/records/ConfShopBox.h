#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One box of the shop.
struct ConfShopBox : ConfigBase {
    int Id = 0;
    int BoxId = 0;                 // the box whose contents ConfBoxReward lists
    std::string DiamondEncode;     // encoded diamond price of one box
    std::string TenDiamondEncode;  // encoded diamond price of ten boxes
};

CONF_COLUMNS(ConfShopBox, Id, BoxId, DiamondEncode, TenDiamondEncode);

}  // namespace Pellagon
