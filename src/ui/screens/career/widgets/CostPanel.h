#pragma once

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "state/ItemData.h"
#include "ui/screens/career/widgets/CostPanelGoodsItem.h"

#include <vector>

namespace Pellagon {

// What an action needs: one cell per item, made from the cell template when first needed and
// reused after. An empty list makes the panel transparent but leaves it, and its cells, as they were.
class CostPanel : public Platform::Component {
public:
    Platform::UI::Image* costPanel = nullptr;  // the cells' parent
    Platform::GameObject* costPanelGoodsItemPrefab = nullptr;
    std::vector<CostPanelGoodsItem*> costPanelGoodsItemList;
    std::vector<ItemData> itemDataList;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(std::vector<ItemData> items);
    void RefreshUI();
    // Whether the player owns enough of every listed item; an empty list is enough.
    bool IsEnough() const;
    void RebuildLayout();
};

}  // namespace Pellagon
