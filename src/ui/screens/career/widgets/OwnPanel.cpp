/*
 * Shows one cell per listed item and hides itself through its alpha, so its object stays active.
 * SetData and OnEnable both lead to RefreshUI, which fills the cells through PanelCells and leaves
 * the layout rebuild to the next frame.
 */
#include "ui/screens/career/widgets/OwnPanel.h"

#include "state/FastLink.h"
#include "ui/screens/career/widgets/PanelCells.h"
#include "ui/shell/anim/AnimationExtensions.h"

namespace Pellagon {

void OwnPanel::DeclareFields(Platform::FieldList& fields) {
    fields.Add("ownPanel", &OwnPanel::ownPanel).Add("ownPanelGoodsItemPrefab", &OwnPanel::ownPanelGoodsItemPrefab);
}

void OwnPanel::SetData(std::vector<ItemData> items) {
    itemDataList = std::move(items);
    RefreshUI();
}

void OwnPanel::RefreshUI() {
    auto& group = AnimationExtensions::CanvasGroupOf(Object());
    if (itemDataList.empty()) {
        group.alpha = 0;
        return;
    }
    group.alpha = 1;
    const std::size_t count = itemDataList.size();
    PanelCells::Show<OwnPanelGoodsItem>(ownPanelGoodsItemList, ownPanelGoodsItemPrefab, ownPanel->Object(), count,
                                        [this, count](OwnPanelGoodsItem& cell, std::size_t i) {
                                            // The flag is true for the last item alone, which
                                            // hides its separator: with 3 items, i = 2 gives 2 + 1
                                            // == 3.
                                            cell.SetData(itemDataList[i], i + 1 == count);
                                        });
    PanelCells::RebuildNextFrame(*this, [this] { RebuildLayout(); });
}

void OwnPanel::RebuildLayout() { PanelCells::RebuildNow(ownPanel->Object()); }

// Without a loaded role there is no stock to show; the panel waits for its next enabling.
void OwnPanel::OnEnable() {
    if (!FastLink::RoleData() || !FastLink::GameData())
        return;
    // A list that SetData left empty counts as unfilled too, so the next enabling replaces it with
    // money and diamonds.
    if (itemDataList.empty())
        itemDataList = {ItemData(ConfResourceEnum::MONEY, 0), ItemData(ConfResourceEnum::DIAMOND, 0)};
    RefreshUI();
}

}  // namespace Pellagon
