#pragma once

#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/screens/career/widgets/StockCell.h"

namespace Pellagon {

// One cost on its own: the icon, then the owned and the needed count together.
class CostPanelGoodsItem2 : public StockCell {
public:
    Platform::UI::Text* needCountText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    // The item's count is the needed count.
    void SetData(const ItemData& item);
    void RefreshUI();
    // Follows every change of the player's stock while the cell is enabled.
    void RefreshCount();
    void RebuildLayout();

protected:
    std::string_view CellName() const override;
    void OnStockChanged() override { RefreshCount(); }
};

}  // namespace Pellagon
