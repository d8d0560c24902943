#include "ui/screens/career/widgets/CostPanelGoodsItem.h"

#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"
#include "ui/screens/career/widgets/PanelCells.h"

namespace Pellagon {

void CostPanelGoodsItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("costPanelGoodsItem", &CostPanelGoodsItem::costPanelGoodsItem)
        .Add("iconImage", &CostPanelGoodsItem::iconImage)
        .Add("needCountText", &CostPanelGoodsItem::needCountText)
        .Add("enoughColor", &CostPanelGoodsItem::enoughColor)
        .Add("needMoreColor", &CostPanelGoodsItem::needMoreColor);
}

void CostPanelGoodsItem::SetData(const ItemData& item) {
    itemData = item;
    RefreshUI();
}

void CostPanelGoodsItem::RefreshUI() {
    if (!itemData)
        return;
    ItemCell::ShowIcon(*iconImage, *itemData);
    needCountText->SetText(ScreenTexts::CountText(itemData->Count));
    RefreshColor();
}

void CostPanelGoodsItem::RefreshColor() {
    if (itemData)
        needCountText->SetColor(ItemCell::OwnCount(*itemData) >= itemData->Count ? enoughColor : needMoreColor);
}

void CostPanelGoodsItem::RebuildLayout() {
    PanelCells::RebuildNow(needCountText->Object());
    PanelCells::RebuildNow(costPanelGoodsItem->Object());
}

void CostPanelGoodsItem::OnEnable() {
    click_ = costPanelGoodsItem->onClick.Add(
        [this] { ItemCell::Tap(CareerScreenTexts::CostPanelGoodsItemName, CareerScreenTexts::CostCellBtn, itemData); });
    stock_.Join([this] { RefreshColor(); });
}

void CostPanelGoodsItem::OnDisable() {
    costPanelGoodsItem->onClick.Remove(click_);
    stock_.Leave();
}

}  // namespace Pellagon
