#pragma once

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "state/ItemData.h"
#include "ui/screens/career/widgets/RewardPanelGoodsItem.h"

#include <vector>

namespace Pellagon {

// The items of a reward, one cell each, made from the cell template when first needed and reused
// after. An empty list hides the panel.
class RewardPanel : public Platform::Component {
public:
    Platform::UI::Image* rewardPanel = nullptr;  // the cells' parent
    Platform::GameObject* rewardPanelGoodsItemPrefab = nullptr;
    std::vector<RewardPanelGoodsItem*> rewardPanelGoodsItemList;
    std::vector<ItemData> itemDataList;
    bool showAddMark = false;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(std::vector<ItemData> items, bool addMark);
    void RefreshUI();
    bool IsEnough() const;
    void RebuildLayout();
};

}  // namespace Pellagon
