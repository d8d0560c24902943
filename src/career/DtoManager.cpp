/*
 * Builds the display rows for a piece's effects and reads what its upgrades cost, changing nothing
 * in the role. The caller supplies the level, and the effect list picks one of three row forms
 * from it. The cost list takes its text from EquipManager::UpgradeMaterial, the source UpdateEquip
 * charges from.
 */
#include "career/DtoManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "career/CareerTexts.h"
#include "career/EquipManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfArmorEffect.h"
#include "foundation/config/records/ConfArmorLevel.h"
#include "foundation/core/CrashLogManager.h"
#include "state/RewardUtil.h"

namespace Pellagon {
namespace {

// The break after the first ten levels.
constexpr int FirstBreakLevel = 10;

// A missing level row counts as an add-on of 0.
int Addon(ConfArmorEnum armorId, int level) {
    ConfRow<ConfArmorLevel> row = ConfigManger::Instance().GetConfArmorLevel(armorId, level);
    return row ? row->AbilityAddon : 0;
}

}  // namespace

std::vector<DTOs::EquipEffectItemDto> DtoManager::GetEquipEffectItemDtoList(ConfArmorEnum armorId, int level) const {
    std::vector<DTOs::EquipEffectItemDto> rows;
    // The maximum is found by the missing row above: with rows up to 20, level 20 looks for 21 and
    // finds none.
    bool atMax = !ConfigManger::Instance().GetConfArmorLevel(armorId, level + 1);
    for (const auto& effect : ConfigManger::Instance().GetConfArmorEffects(armorId)) {
        DTOs::EquipEffectItemDto row;
        // Set for every row, since SetLock alone stores it and the sort below compares it for
        // unlocked rows too.
        row.UnlockLevel = effect->UnlockLevel;
        // Reaching the level unlocks: an effect of level 5 is locked at 4 and open at 5.
        if (level < effect->UnlockLevel)
            row.SetLock(effect->UnlockLevel);
        else if (atMax)
            row.SetDataMaxLevel(effect->Name(), effect->Desc(), static_cast<float>(Addon(armorId, level)));
        else
            row.SetDataNormal(effect->Name(), effect->Desc(), static_cast<float>(Addon(armorId, level)),
                              static_cast<float>(Addon(armorId, level + 1)));
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.IsLock != b.IsLock)
            return !a.IsLock;
        return a.UnlockLevel < b.UnlockLevel;
    });
    return rows;
}

std::vector<ItemData> DtoManager::GetEquipUpgradeCostItemList(ConfArmorEnum armorId, int level) const {
    std::optional<std::string> material = GameLogic::EquipManager::UpgradeMaterial(armorId, level);
    if (!material) {
        std::string message = fmt::format(CareerTexts::EquipCostRowMissing, EnumToString(armorId), level);
        CrashLogManager::Instance().AddCrashLog(message);
        throw std::runtime_error(message);
    }
    return RewardUtil::StrToRewards(*material);
}

std::vector<ItemData> DtoManager::GetEquipFirstBreakCostItemList(ConfArmorEnum armorId) const {
    return GetEquipUpgradeCostItemList(armorId, FirstBreakLevel);
}

}  // namespace Pellagon
