#pragma once

#include "platform/Color.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/screens/career/widgets/StockCell.h"

namespace Pellagon {

// One needed item: its icon and the needed count, coloured by whether the player owns enough.
class CostPanelGoodsItem : public StockCell {
public:
    Platform::UI::Text* needCountText = nullptr;
    Platform::Color enoughColor;
    Platform::Color needMoreColor;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ItemData& item);
    void RefreshUI();
    // Follows every change of the player's stock while the cell is enabled.
    void RefreshColor();
    void RebuildLayout();

protected:
    std::string_view CellName() const override;
    void OnStockChanged() override { RefreshColor(); }
};

}  // namespace Pellagon
