#pragma once

#include <vector>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfShopDaily.h"

namespace Pellagon {

// The daily shop's draw of new offers from the ConfShopDaily table, by weight within each type.
class DailyShopDraw {
public:
    // Shuffles the table's own row list in place, then takes at most one row per type by weight
    // and fills up to three from the largest type; std::runtime_error when the table is empty.
    static std::vector<ConfRow<ConfShopDaily>> Get3ConfShopDaily();
};

}  // namespace Pellagon
