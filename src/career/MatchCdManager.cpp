/*
 * Prices the rest of the current age's cool-down and ends it by writing the present time as its
 * end. ClearMatchCd asks for the price, tests it and takes it, then clears; the video path skips
 * straight to clearing.
 */
#include "career/MatchCdManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>

#include "career/CareerTexts.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/GameConst.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/util/TimeUtils.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/ResourceUtil.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"

namespace Pellagon {
namespace {

constexpr int LowestPrice = 1;

constexpr LoadedRole Loaded{"MatchCdManager"};

int CurrentAge(std::string_view operation) { return Loaded.Summary(operation).age; }

int Price(std::int64_t minutesLeft) {
    // Computed in 64 bits and capped before the cast to int. At 2 diamonds a minute with a cap of
    // 100, 30 minutes cost 60, 80 minutes cost 100, and an end already past costs 1.
    std::int64_t price = DecodeUtilExtension::Decode(GameConst::SEASONCD_DIAMOND) * std::max<std::int64_t>(minutesLeft, 0);
    price = std::min<std::int64_t>(price, DecodeUtilExtension::Decode(GameConst::SEASONCD_DIAMOND_MAX));
    return price < 2 ? LowestPrice : static_cast<int>(price);
}

}  // namespace

std::string GameLogic::MatchCdManager::GetMatchCdDiamondCost() {
    std::optional<DateTime> end = Loaded.Role("GetMatchCdDiamondCost").TryGetAgeCd(CurrentAge("GetMatchCdDiamondCost"));
    if (!end)
        return DecodeUtilExtension::Encode(LowestPrice);
    // The cast drops part minutes, so 59 seconds count as 0.
    auto minutes = std::chrono::duration_cast<std::chrono::minutes>(*end - TimeUtils::UTCNowByStartup()).count();
    return DecodeUtilExtension::Encode(Price(minutes));
}

std::string GameLogic::MatchCdManager::ClearMatchCd(bool isAd) {
    if (!isAd) {
        // Fetched once, so the amount tested is the amount taken even if a minute passes in
        // between.
        std::string price = GetMatchCdDiamondCost();
        if (!GameLogic::ItemMgr().CheckDiamondEnough(price))
            return i18nManager::Instance().i18n(CareerTexts::DiamondNotEnoughKey);
        ResourceUtil::ReduceRes(ConfResourceEnum::DIAMOND, price, ItemChangeReason::ClearSeasonCD, true);
    }
    ClearMatchCdCallBack();
    Data::RoleDataExtensions::MarkDirty(Loaded.Role("ClearMatchCd"));
    return {};
}

void GameLogic::MatchCdManager::ClearMatchCdCallBack() {
    Loaded.Role("ClearMatchCdCallBack").SetAgeCd(CurrentAge("ClearMatchCdCallBack"), TimeUtils::UTCNowByStartup());
}

}  // namespace Pellagon
