/*
 * Shows a list of needed items as cells and hides itself through its alpha when there are none.
 */
#include "ui/screens/career/widgets/CostPanel.h"

#include "ui/screens/career/widgets/PanelCells.h"
#include "ui/shell/anim/AnimationExtensions.h"

namespace Pellagon {

void CostPanel::DeclareFields(Platform::FieldList& fields) {
    fields.Add("costPanel", &CostPanel::costPanel).Add("costPanelGoodsItemPrefab", &CostPanel::costPanelGoodsItemPrefab);
}

void CostPanel::SetData(std::vector<ItemData> items) {
    itemDataList = std::move(items);
    RefreshUI();
}

// The empty case returns before the cells are touched, so alpha must be set back to 1 once items
// arrive. Cell i takes item i of itemDataList.
void CostPanel::RefreshUI() {
    auto& group = AnimationExtensions::CanvasGroupOf(Object());
    if (itemDataList.empty()) {
        group.alpha = 0;
        return;
    }
    group.alpha = 1;
    PanelCells::Show<CostPanelGoodsItem>(costPanelGoodsItemList, costPanelGoodsItemPrefab, costPanel->Object(),
                                         itemDataList.size(),
                                         [this](CostPanelGoodsItem& cell, std::size_t i) { cell.SetData(itemDataList[i]); });
    // Put off to the next frame, after the cells have received their new texts.
    PanelCells::RebuildNextFrame(*this, [this] { RebuildLayout(); });
}

bool CostPanel::IsEnough() const { return ItemDataExtensions::IsEnough(itemDataList); }

// Works from the inside out: the parent's layout depends on the sizes of its cells, so they must
// be settled first.
void CostPanel::RebuildLayout() {
    for (CostPanelGoodsItem* cell : costPanelGoodsItemList)
        cell->RebuildLayout();
    PanelCells::RebuildNow(costPanel->Object());
}

}  // namespace Pellagon
