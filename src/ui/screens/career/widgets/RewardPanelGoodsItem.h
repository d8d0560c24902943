#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"

#include <optional>

namespace Pellagon {

// One item of a reward: its icon and count, with the add mark when asked.
class RewardPanelGoodsItem : public Platform::Component {
public:
    Platform::UI::Button* rewardPanelGoodsItem = nullptr;
    Platform::UI::Image* iconImage = nullptr;
    Platform::UI::Text* needCountText = nullptr;
    std::optional<ItemData> itemData;
    bool showAddMark = false;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ItemData& item, bool addMark);
    void RefreshUI();
    void RebuildLayout();

    void OnEnable() override;
    void OnDisable() override;

private:
    Event<>::Handle click_{};
};

}  // namespace Pellagon
