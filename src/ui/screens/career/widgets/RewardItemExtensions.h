#pragma once

#include "state/ItemData.h"

#include <vector>

namespace Pellagon {

class RewardItem;

class RewardItemExtensions {
public:
    // Cell i shows item i; cells past the list are hidden, items past the cells are not shown.
    static void SetRewardItemListData(const std::vector<RewardItem*>& rewardItemList,
                                      const std::vector<ItemData>& itemDataList);
};

}  // namespace Pellagon
