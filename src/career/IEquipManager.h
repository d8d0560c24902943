#pragma once

#include <cstdint>

#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "state/StatePorts.h"

namespace Pellagon {

// Why a piece of equipment was or was not upgraded.
enum class UpdateEquipError : std::int32_t { MaterialNotEnough = 1, MaxLevel = 2, Success = 3 };

// The equipment manager of the career logic; its ability addon is the part the lower layers reach
// through the state's port.
class IEquipManager : public IEquipAddon {
public:
    virtual void InitData(PlayerDuty duty) = 0;
    virtual int GetEquipLevel(ConfArmorEnum armorId) = 0;
    virtual UpdateEquipError UpdateEquip(ConfArmorEnum armorId) = 0;
    virtual void DestroyInstance() = 0;
};

}  // namespace Pellagon
