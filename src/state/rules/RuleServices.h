#pragma once

#include <functional>
#include <memory>

#include "state/IAbilityManager.h"
#include "state/IAchvManager.h"
#include "state/IEquipManager.h"

namespace Pellagon {

// The career logic's managers that the game rules and the Hall of Fame call upward. The career
// logic registers them at start-up; using one that was never registered is a std::logic_error
// naming it. The manager handed out stays alive while the caller holds it.
class RuleServices {
public:
    static std::shared_ptr<IAbilityManager> AbilityMgr();
    static std::shared_ptr<IEquipManager> EquipMgr();
    static std::shared_ptr<IAchvManager> AchvMgr();

    static void SetAbilityMgr(std::shared_ptr<IAbilityManager> manager);
    static void SetEquipMgr(std::shared_ptr<IEquipManager> manager);
    static void SetAchvMgr(std::shared_ptr<IAchvManager> manager);

    // Drops the career logic's manager instances in its own order, so the next use of each makes a
    // fresh one; the career logic registers how.
    static void ClearAllManagers();
    static void SetClearAllManagers(std::function<void()> clear);
};

}  // namespace Pellagon
