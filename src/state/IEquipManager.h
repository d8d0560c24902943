#pragma once

#include <cstdint>

#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/PlayerDuty.h"

namespace Pellagon {

// Why a piece of equipment was or was not upgraded.
enum class UpdateEquipError : std::int32_t { MaterialNotEnough = 1, MaxLevel = 2, Success = 3 };

// The equipment manager of the career logic.
class IEquipManager {
public:
    virtual ~IEquipManager() = default;

    virtual void InitData(PlayerDuty duty) = 0;
    virtual int GetEquipLevel(ConfArmorEnum armorId) = 0;
    virtual UpdateEquipError UpdateEquip(ConfArmorEnum armorId) = 0;
    // The ability addon of all the role's equipment, a whole number.
    virtual int GetAllEquipAbilityAddon() = 0;
    virtual void DestroyInstance() = 0;
};

}  // namespace Pellagon
