/*
 * Spreads a list of items over a fixed set of cells: with 4 cells and 2 items, cells 2 and 3 get
 * nullopt, which hides them.
 */
#include "ui/screens/career/widgets/RewardItemExtensions.h"

#include "ui/screens/career/widgets/RewardItem.h"

namespace Pellagon {

void RewardItemExtensions::SetRewardItemListData(const std::vector<RewardItem*>& rewardItemList,
                                                 const std::vector<ItemData>& itemDataList) {
    for (std::size_t i = 0; i < rewardItemList.size(); ++i)
        rewardItemList[i]->SetData(i < itemDataList.size() ? std::optional<ItemData>(itemDataList[i]) : std::nullopt);
}

}  // namespace Pellagon
