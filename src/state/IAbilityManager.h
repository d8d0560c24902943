#pragma once

namespace Pellagon {

// The ability manager of the career logic, as the game rules call it.
class IAbilityManager {
public:
    virtual ~IAbilityManager() = default;
    // Total level / number of abilities, in whole numbers; 0 without abilities.
    virtual int GetAvgLevel() = 0;
};

}  // namespace Pellagon
