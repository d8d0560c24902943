#pragma once

#include <vector>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfShopDaily.h"
#include "foundation/core/Singleton.h"

namespace Pellagon {

// Decides when the daily shop offers a new set and keeps the set in the account record.
class ShopManager : public Singleton<ShopManager> {
public:
    // Fills the current offers; true when a new set was just drawn (more than 24 hours after the
    // last draw, or while the developer switch forces it; the account is then saved), false when
    // the stored set was rebuilt (ids the table no longer has are left out).
    bool GetDailyShopItems(std::vector<ConfRow<ConfShopDaily>>& threeItems);

private:
    friend class Singleton<ShopManager>;
    ShopManager() = default;
};

}  // namespace Pellagon
