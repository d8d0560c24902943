#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "state/ItemData.h"

#include <optional>
#include <string_view>

namespace Pellagon {

// The part the goods cells that follow the player's stock share: the tap area, the icon and the
// item. Enabled, a cell binds its tap and joins the change events of diamonds, money and goods;
// disabled, it undoes both.
class StockCell : public Platform::Component {
public:
    Platform::UI::Button* costPanelGoodsItem = nullptr;  // the cell's tap area
    Platform::UI::Image* iconImage = nullptr;
    std::optional<ItemData> itemData;

    static void DeclareFields(Platform::FieldList& fields);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The cell's name in the tap's breadcrumb.
    virtual std::string_view CellName() const = 0;
    virtual void OnStockChanged() = 0;

private:
    Event<>::Handle click_{}, diamond_{}, money_{}, goods_{};
};

}  // namespace Pellagon
