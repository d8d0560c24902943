/*
 * Draws one cost as an icon with owned and needed counts, and rewrites only the counts when the
 * player's stock changes.
 */
#include "ui/screens/career/widgets/CostPanelGoodsItem2.h"

#include "foundation/util/Utility.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"
#include "ui/screens/career/widgets/PanelCells.h"

namespace Pellagon {

void CostPanelGoodsItem2::DeclareFields(Platform::FieldList& fields) {
    StockCell::DeclareFields(fields);
    fields.Add("needCountText", &CostPanelGoodsItem2::needCountText);
}

void CostPanelGoodsItem2::SetData(const ItemData& item) {
    itemData = item;
    RefreshUI();
}

void CostPanelGoodsItem2::RefreshUI() {
    if (!itemData)
        return;
    ItemCell::ShowIcon(*iconImage, *itemData);
    RefreshCount();
}

// Both numbers share one text, so a change in stock writes the needed count again too. The owned
// count goes in first and is not capped: owning 7 of 5 passes 7, then 5. Without an item there is
// nothing to write.
void CostPanelGoodsItem2::RefreshCount() {
    if (!itemData)
        return;
    needCountText->SetText(Utility::SafeFormat(CareerScreenTexts::OwnedOfNeededFormat,
                                               ScreenTexts::CountText(ItemCell::OwnCount(*itemData)),
                                               ScreenTexts::CountText(itemData->Count)));
}

// The text is rebuilt before the cell, whose layout depends on the text's size.
void CostPanelGoodsItem2::RebuildLayout() {
    PanelCells::RebuildNow(needCountText->Object());
    PanelCells::RebuildNow(costPanelGoodsItem->Object());
}

std::string_view CostPanelGoodsItem2::CellName() const { return CareerScreenTexts::CostPanelGoodsItem2Name; }

}  // namespace Pellagon
