#pragma once

#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/screens/career/widgets/StockCell.h"

namespace Pellagon {

// How much the player owns of one item; a change of stock rolls the count up on the next frame.
class OwnPanelGoodsItem : public StockCell {
public:
    static constexpr float kRollSeconds = 1;

    Platform::UI::Text* ownCountText = nullptr;
    Platform::UI::Image* lineImage = nullptr;  // the separator after the cell
    bool isEndItem = false;
    bool needAnim = false;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ItemData& item, bool isEnd);
    // Writes the owned count at once, stopping a roll where it stands and cancelling a pending one.
    void RefreshUI();
    // Asks for one roll on the next frame, however many changes come in this one.
    void SetNeedAnimRefrshCount();
    void CheckNeedRefreshNextFrame();
    // Rolls from the number shown to the owned count.
    void RefreshByAnim();

protected:
    std::string_view CellName() const override;
    void OnStockChanged() override { SetNeedAnimRefrshCount(); }
};

}  // namespace Pellagon
