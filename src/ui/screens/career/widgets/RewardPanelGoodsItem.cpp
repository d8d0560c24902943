/*
 * Draws one reward item and reports taps on it. SetData stores the item and the flag for the mark,
 * and RefreshUI then draws from those stored values, so a later RefreshUI shows the last item
 * again.
 */
#include "ui/screens/career/widgets/RewardPanelGoodsItem.h"

#include "foundation/util/Utility.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"
#include "ui/screens/career/widgets/PanelCells.h"

namespace Pellagon {

void RewardPanelGoodsItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("rewardPanelGoodsItem", &RewardPanelGoodsItem::rewardPanelGoodsItem)
        .Add("iconImage", &RewardPanelGoodsItem::iconImage)
        .Add("needCountText", &RewardPanelGoodsItem::needCountText);
}

void RewardPanelGoodsItem::SetData(const ItemData& item, bool addMark) {
    itemData = item;
    showAddMark = addMark;
    RefreshUI();
}

void RewardPanelGoodsItem::RefreshUI() {
    // Before the first SetData there is no item, and the icon and text stay as they were.
    if (!itemData)
        return;
    ItemCell::ShowIcon(*iconImage, *itemData);
    std::string count = ScreenTexts::CountText(itemData->Count);
    needCountText->SetText(showAddMark ? Utility::SafeFormat(CareerScreenTexts::AddMarkFormat, count) : count);
}

void RewardPanelGoodsItem::RebuildLayout() {
    PanelCells::RebuildNow(needCountText->Object());
    PanelCells::RebuildNow(rewardPanelGoodsItem->Object());
}

void RewardPanelGoodsItem::OnEnable() {
    // The lambda reads itemData at the tap, so data set while the cell is enabled needs no new
    // binding.
    click_ = rewardPanelGoodsItem->onClick.Add(
        [this] { ItemCell::Tap(CareerScreenTexts::RewardPanelGoodsItemName, CareerScreenTexts::RewardCellBtn, itemData); });
}

void RewardPanelGoodsItem::OnDisable() { rewardPanelGoodsItem->onClick.Remove(click_); }

}  // namespace Pellagon
