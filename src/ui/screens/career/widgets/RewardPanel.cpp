/*
 * Shows the items of a reward in reusable cells. SetData stores the list and the mark; RefreshUI
 * then hides the whole object for an empty list, or fills the cells through PanelCells and puts
 * the layout rebuild off to the next frame. IsEnough judges the same stored list that the cells
 * show.
 */
#include "ui/screens/career/widgets/RewardPanel.h"

#include "ui/screens/career/widgets/PanelCells.h"

namespace Pellagon {

void RewardPanel::DeclareFields(Platform::FieldList& fields) {
    fields.Add("rewardPanel", &RewardPanel::rewardPanel)
        .Add("rewardPanelGoodsItemPrefab", &RewardPanel::rewardPanelGoodsItemPrefab);
}

void RewardPanel::SetData(std::vector<ItemData> items, bool addMark) {
    itemDataList = std::move(items);
    showAddMark = addMark;
    RefreshUI();
}

void RewardPanel::RefreshUI() {
    if (itemDataList.empty()) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    PanelCells::Show<RewardPanelGoodsItem>(rewardPanelGoodsItemList, rewardPanelGoodsItemPrefab, rewardPanel->Object(),
                                           itemDataList.size(), [this](RewardPanelGoodsItem& cell, std::size_t i) {
                                               cell.SetData(itemDataList[i], showAddMark);
                                           });
    PanelCells::RebuildNextFrame(*this, [this] { RebuildLayout(); });
}

bool RewardPanel::IsEnough() const { return ItemDataExtensions::IsEnough(itemDataList); }

void RewardPanel::RebuildLayout() {
    // The cells go first, so that the container is laid out with their new sizes. Cells left
    // inactive by a shorter list are rebuilt too.
    for (RewardPanelGoodsItem* cell : rewardPanelGoodsItemList)
        cell->RebuildLayout();
    PanelCells::RebuildNow(rewardPanel->Object());
}

}  // namespace Pellagon
