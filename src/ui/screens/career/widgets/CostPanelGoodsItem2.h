#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/screens/career/widgets/StockWatch.h"

#include <optional>

namespace Pellagon {

// One cost on its own: the icon, then the owned and the needed count together.
class CostPanelGoodsItem2 : public Platform::Component {
public:
    Platform::UI::Button* costPanelGoodsItem = nullptr;
    Platform::UI::Image* iconImage = nullptr;
    Platform::UI::Text* needCountText = nullptr;
    std::optional<ItemData> itemData;

    static void DeclareFields(Platform::FieldList& fields);

    // The item's count is the needed count.
    void SetData(const ItemData& item);
    void RefreshUI();
    // Follows every change of the player's stock while the cell is enabled.
    void RefreshCount();
    void RebuildLayout();

    void OnEnable() override;
    void OnDisable() override;

private:
    Event<>::Handle click_{};
    StockWatch stock_;
};

}  // namespace Pellagon
