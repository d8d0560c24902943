#pragma once

#include "foundation/config/records/ConfShopDaily.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <optional>

namespace Pellagon {

class ItemData;

// One offer of the daily shop: the item, its price and discount, and a buy button that turns
// into the sold-out mark once the offer is bought in this rotation.
class ShopDailyItem : public Platform::Component {
public:
    Platform::UI::Image* itemIcon = nullptr;
    Platform::UI::Text* itemCountText = nullptr;
    Platform::UI::Text* itemNameText = nullptr;
    Platform::UI::Text* diamondCountText = nullptr;
    Platform::GameObject* offPanel = nullptr;
    Platform::UI::Text* offText = nullptr;
    Platform::UI::Button* buyBtn = nullptr;
    Platform::GameObject* soldOutTag = nullptr;
    Platform::UI::Button* detailBtn = nullptr;
    ConfShopDaily conf;
    bool isBuyed = false;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ConfShopDaily& offer, bool bought);
    void OnClickBuyBtn();
    void OnClickDetailBtn();

    void OnEnable() override;
    void OnDisable() override;

private:
    // The first entry of the offer's reward text, or none (logged naming the row).
    std::optional<ItemData> SoldItem() const;
    void ShowSoldOut(bool bought);

    Event<>::Handle buy_{};
    Event<>::Handle detail_{};
};

}  // namespace Pellagon
