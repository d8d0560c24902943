#pragma once

namespace Pellagon {

// The equipment manager of the career logic, as the game rules call it.
class IEquipManager {
public:
    virtual ~IEquipManager() = default;
    // The ability addon of all the role's equipment, a whole number.
    virtual int GetAllEquipAbilityAddon() = 0;
};

}  // namespace Pellagon
