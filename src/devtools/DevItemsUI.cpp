/*
 * Fills a scrolling list with what the account and the role own, and lets a slot's button add to
 * it. When the panel gets its properties, the old rows are dropped and new ones are cloned from
 * the prefab, with each button tied to the RewardItem of its own slot. A press then works on the
 * data stored in that RewardItem, so the slot can be redrawn without rebuilding the list.
 */
#include "devtools/DevItemsUI.h"

#include <fmt/format.h>

#include "devtools/DevToolsTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfGoods.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void DevItemsUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &DevItemsUI::closeBtn)
        .Bind("panel/scroll/itemContent", &DevItemsUI::itemContent)
        .Bind("panel/itemPrefab", &DevItemsUI::itemPrefab);
}

void DevItemsUI::OnPropertiesSet() {
    // The prefab is only a pattern, so it stays hidden and MakeRow activates the clones. It is
    // bound beside itemContent, not under it, so clearing the list leaves it in place.
    itemPrefab->SetActive(false);
    // The children are gathered first, so that the destroying loop does not walk the live child
    // list.
    std::vector<Platform::GameObject*> old;
    for (const auto& child : itemContent->Children())
        old.push_back(child.get());
    for (Platform::GameObject* child : old)
        Object().OwnerScene().Destroy(*child);
    MakeRow(ItemData(ConfResourceEnum::DIAMOND, FastLink::GameData()->Diamond()),
            ItemData(ConfResourceEnum::MONEY, static_cast<int>(FastLink::RoleData()->Money)));
    const auto& goods = ConfigManger::Instance().GetAllConfGoods();
    const auto owned = [](const ConfGoods& row) {
        return ItemData(ConfResTypeEnum::GOODS, row.Id, FastLink::GameData()->GetGoodsCount(row.Id));
    };
    // Goods go in pairs: with 5 of them i is 0, 2 and 4, and the last row gets goods[4] and an
    // empty second slot, which MakeRow hides.
    for (std::size_t i = 0; i < goods.size(); i += 2)
        MakeRow(owned(*goods[i]), i + 1 < goods.size() ? std::optional<ItemData>(owned(*goods[i + 1])) : std::nullopt);
}

void DevItemsUI::MakeRow(std::optional<ItemData> first, std::optional<ItemData> second) {
    Platform::GameObject& row = Object().OwnerScene().Instantiate(*itemPrefab, itemContent);
    const std::optional<ItemData>* items[] = {&first, &second};
    for (int slotNumber = 1; slotNumber <= 2; ++slotNumber) {
        // Slot names count from 1 while the array counts from 0, hence slotNumber - 1 below.
        Platform::GameObject* slot = row.FindChild(fmt::format("{}{}", DevToolsTexts::ItemSlotPrefix, slotNumber));
        const std::optional<ItemData>& item = *items[slotNumber - 1];
        if (slot == nullptr)
            continue;
        slot->SetActive(item.has_value());
        if (!item)
            continue;
        Platform::GameObject* cell = slot->FindChild(DevToolsTexts::ItemSlotReward);
        Platform::GameObject* button = slot->FindChild(DevToolsTexts::ItemSlotButton);
        auto* reward = cell ? cell->GetComponent<RewardItem>() : nullptr;
        auto* grant = button ? button->GetComponent<Platform::UI::Button>() : nullptr;
        if (reward == nullptr || grant == nullptr)
            continue;
        ItemData shown = *item;
        shown.UpdateCount(static_cast<int>(shown.GetOwnCount()));
        reward->SetData(shown);
        grant->onClick.Clear();
        // The handler holds the RewardItem and not the local item, so each press starts from the
        // slot's current data. Clearing first leaves this as the button's one handler.
        grant->onClick.Add([reward] { Grant(*reward); });
    }
    row.SetActive(true);
}

// An unsupported type is logged, while a resource other than diamonds or money gives nothing
// without a log entry.
std::optional<int> DevItemsUI::GrantAmount(const ItemData& item) {
    if (item.ResType == ConfResTypeEnum::GOODS)
        return DevToolsTexts::GoodsGrant;
    if (item.ResType != ConfResTypeEnum::RESOUCE) {
        BaseDebug::LogError(fmt::format(DevToolsTexts::UnsupportedItemType, EnumToString(item.ResType)));
        return std::nullopt;
    }
    if (item.ResId() == ConfResourceEnum::DIAMOND)
        return DevToolsTexts::DiamondGrant;
    if (item.ResId() == ConfResourceEnum::MONEY)
        return DevToolsTexts::MoneyGrant;
    return std::nullopt;
}

void DevItemsUI::Grant(RewardItem& slot) {
    if (slot.itemData) {
        ItemData& item = *slot.itemData;
        const std::optional<int> amount = GrantAmount(item);
        if (amount) {
            // The count does two jobs, so the order matters: it must be the granted amount when
            // AddOwnCount reads it, and the new total before the slot is redrawn. Since item
            // refers to the slot's own data, the pop-up below shows that total too.
            item.UpdateCount(*amount);
            ItemDataExtensions::AddOwnCount(item, ItemChangeReason::DevUI, false);
            item.UpdateCount(static_cast<int>(item.GetOwnCount()));
            slot.RefreshInfo();
        }
        // A resource without a grant amount still opens the pop-up, with its count unchanged.
        if (amount || item.ResType == ConfResTypeEnum::RESOUCE)
            UIUtil::ShowRewards(item);
    }
    Data::GameDataExtensions::MarkDirty(*FastLink::GameData());
    Data::RoleDataExtensions::MarkDirty(*FastLink::RoleData());
}

void DevItemsUI::AddListeners() { close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

// The stored handle takes off this panel's handler alone and leaves others on the button.
void DevItemsUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

void DevItemsUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(DevToolsTexts::DevItemsUIName, DevToolsTexts::CloseButtonName);
    UIController::Instance().HidePanel<DevItemsUI>();
}

}  // namespace Pellagon
