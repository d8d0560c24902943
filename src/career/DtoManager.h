#pragma once

#include <vector>

#include "career/EquipEffectItemDto.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/core/Singleton.h"
#include "state/ItemData.h"
#include "state/dtos/ClubUIDto.h"
#include "state/dtos/MainUIDto.h"
#include "state/dtos/PersonalUIDto.h"

namespace Pellagon {

// The lists of the equipment screens: a piece's effects at a level and what its upgrades cost;
// and the view data of the main, personal and club tabs, kept from its creation on.
class DtoManager : public Singleton<DtoManager> {
public:
    DTOs::MainUIDto mainUIDto;
    DTOs::PersonalUIDto personalUIDto;
    DTOs::ClubUIDto clubUIDto;

    // Unlocked rows first, then by unlock level; equal ones keep the configuration's order.
    std::vector<DTOs::EquipEffectItemDto> GetEquipEffectItemDtoList(ConfArmorEnum armorId, int level) const;
    // Without a level row, a crash-log note and std::runtime_error, both naming piece and level.
    std::vector<ItemData> GetEquipUpgradeCostItemList(ConfArmorEnum armorId, int level) const;
    // The cost of the level-10 row.
    std::vector<ItemData> GetEquipFirstBreakCostItemList(ConfArmorEnum armorId) const;

private:
    friend class Singleton<DtoManager>;
    DtoManager() = default;
};

}  // namespace Pellagon
