#pragma once

#include <memory>

#include "state/IHonorManager.h"
#include "state/IItemManager.h"

namespace Pellagon {

// The career logic's managers that the saved state calls upward, through their interfaces. The
// career logic registers its managers here at start-up; calling one that was never registered is
// a std::logic_error naming it.
class StateServices {
public:
    static IItemManager& ItemMgr();
    static IHonorManager& HonorMgr();

    static void SetItemMgr(std::shared_ptr<IItemManager> manager);
    static void SetHonorMgr(std::shared_ptr<IHonorManager> manager);
};

}  // namespace Pellagon
