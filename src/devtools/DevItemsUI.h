#pragma once

#include <optional>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "state/ItemData.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

class RewardItem;

// The account's diamonds, the role's money and every configured goods with the owned count, two
// to a row; a slot's button grants a fixed amount of its item.
class DevItemsUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    Platform::GameObject* itemContent = nullptr;
    Platform::GameObject* itemPrefab = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void OnClickCloseBtn();
    // The amount a press grants of the item; nothing for an item that is not granted.
    static std::optional<int> GrantAmount(const ItemData& item);
    // Grants the item's amount, shows the new total in the slot and the reward pop-up, and saves
    // the account and the career whatever the item.
    static void Grant(RewardItem& slot);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void MakeRow(std::optional<ItemData> first, std::optional<ItemData> second);

    Event<>::Handle close_{};
};

}  // namespace Pellagon
