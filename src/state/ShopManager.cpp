/*
 * Compares the account's last draw time with the current UTC second, then either draws and stores
 * a new set of offers or rebuilds the stored one from its ids.
 */
#include "state/ShopManager.h"

#include <stdexcept>

#include "foundation/config/ConfigManger.h"
#include "foundation/core/DevData.h"
#include "foundation/util/TimeUtils.h"
#include "state/FastLink.h"
#include "state/GameDataExtensions.h"

namespace Pellagon {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;

}  // namespace

bool ShopManager::GetDailyShopItems(std::vector<ConfRow<ConfShopDaily>>& threeItems) {
    auto account = FastLink::GameData();
    if (!account)
        throw std::logic_error("ShopManager: the account record is not loaded");
    std::int64_t now = TimeUtils::GetNowUtcSeconds();
    ConfigManger& config = ConfigManger::Instance();
    // Cleared before either path, since the rebuild below appends and would otherwise leave the
    // caller's old rows in front.
    threeItems.clear();

    // Strictly more than a day: a difference of 86400 seconds still rebuilds the stored set, 86401
    // draws anew.
    if (now - account->LastShopDailyRefreshTime > SecondsPerDay || DevData::forceShopDailyRefresh) {
        threeItems = config.Get3ConfShopDaily();
        std::vector<int> ids;
        for (const auto& row : threeItems)
            ids.push_back(row->Id);
        account->UpdateShopDailyRefreshTime(static_cast<int>(now), std::move(ids));
        Data::GameDataExtensions::MarkDirty(*account);
        return true;
    }

    for (int id : account->GetShopDailySellingIds())
        if (auto row = config.GetConfShopDailyById(id))
            threeItems.push_back(row);
    return false;
}

}  // namespace Pellagon
