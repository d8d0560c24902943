#pragma once

#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/screens/career/widgets/StockWatch.h"

#include <optional>

namespace Pellagon {

// One needed item: its icon and the needed count, coloured by whether the player owns enough.
class CostPanelGoodsItem : public Platform::Component {
public:
    Platform::UI::Button* costPanelGoodsItem = nullptr;
    Platform::UI::Image* iconImage = nullptr;
    Platform::UI::Text* needCountText = nullptr;
    Platform::Color enoughColor;
    Platform::Color needMoreColor;
    std::optional<ItemData> itemData;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ItemData& item);
    void RefreshUI();
    // Follows every change of the player's stock while the cell is enabled.
    void RefreshColor();
    void RebuildLayout();

    void OnEnable() override;
    void OnDisable() override;

private:
    Event<>::Handle click_{};
    StockWatch stock_;
};

}  // namespace Pellagon
