#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"

#include <optional>

namespace Pellagon {

// One reward cell: quality frame, icon, count and name of one item; a tap opens the item's tip.
class RewardItem : public Platform::Component {
public:
    Platform::UI::Button* rewardItem = nullptr;
    Platform::UI::Image* bgImage = nullptr;
    Platform::UI::Image* iconImage = nullptr;
    Platform::UI::Text* countText = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Image* getImage = nullptr;  // the claimed mark; a template may leave it out
    std::optional<ItemData> itemData;

    static void DeclareFields(Platform::FieldList& fields);

    // No item hides the cell.
    void SetData(std::optional<ItemData> item);
    void RefreshInfo();
    void SetGet(bool hasGet);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Event<>::Handle click_{};
};

}  // namespace Pellagon
