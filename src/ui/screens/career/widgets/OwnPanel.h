#pragma once

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "state/ItemData.h"
#include "ui/screens/career/widgets/OwnPanelGoodsItem.h"

#include <vector>

namespace Pellagon {

// The player's stock of each listed item. A panel no screen has filled shows money and diamonds.
// An empty list makes the panel transparent but leaves it, and its cells, as they were.
class OwnPanel : public Platform::Component {
public:
    Platform::UI::Image* ownPanel = nullptr;  // the cells' parent
    Platform::GameObject* ownPanelGoodsItemPrefab = nullptr;
    std::vector<OwnPanelGoodsItem*> ownPanelGoodsItemList;
    std::vector<ItemData> itemDataList;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(std::vector<ItemData> items);
    void RefreshUI();
    void RebuildLayout();

    void OnEnable() override;
};

}  // namespace Pellagon
