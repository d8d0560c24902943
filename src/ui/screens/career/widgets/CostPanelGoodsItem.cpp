/*
 * Draws one needed item and recolours its count when the player's stock changes, which needs
 * neither the icon nor the text written again.
 */
#include "ui/screens/career/widgets/CostPanelGoodsItem.h"

#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"
#include "ui/screens/career/widgets/PanelCells.h"

namespace Pellagon {

void CostPanelGoodsItem::DeclareFields(Platform::FieldList& fields) {
    StockCell::DeclareFields(fields);
    fields.Add("needCountText", &CostPanelGoodsItem::needCountText)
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

// A stock change can arrive before SetData has given the cell an item, hence the check. Owning
// exactly the needed count is enough: 5 of 5 takes enoughColor, 4 of 5 needMoreColor.
void CostPanelGoodsItem::RefreshColor() {
    if (itemData)
        needCountText->SetColor(ItemCell::OwnCount(*itemData) >= itemData->Count ? enoughColor : needMoreColor);
}

// The text comes first, since the cell around it is laid out from the text's new size.
void CostPanelGoodsItem::RebuildLayout() {
    PanelCells::RebuildNow(needCountText->Object());
    PanelCells::RebuildNow(costPanelGoodsItem->Object());
}

std::string_view CostPanelGoodsItem::CellName() const { return CareerScreenTexts::CostPanelGoodsItemName; }

}  // namespace Pellagon
