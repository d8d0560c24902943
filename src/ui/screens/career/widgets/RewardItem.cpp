/*
 * Fills one reward cell from an optional item and answers its tap. SetData stores the item, and
 * RefreshInfo chooses between hiding the cell, a bare cell for an item that is no stock, the
 * default icon and frame for an item without a table row, and the full picture. The tap reads
 * itemData when it happens, so a reused cell opens the tip of the item it holds now.
 */
#include "ui/screens/career/widgets/RewardItem.h"

#include "foundation/core/BaseDebug.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"
#include "ui/shell/icons/IconUtil.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

// The table an item's icon and frame come from, when the item has no row in it; empty when it has
// one (or is of a kind without rows, which the item itself reports).
std::string_view MissingTable(const ItemData& item) {
    switch (item.ResType) {
    case ConfResTypeEnum::GOODS: return item.GoodsCfg() ? "" : "ConfGoods";
    case ConfResTypeEnum::RESOUCE: return item.ResourceCfg() ? "" : "ConfResource";
    default: return "";
    }
}

}  // namespace

void RewardItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("rewardItem", &RewardItem::rewardItem)
        .Add("bgImage", &RewardItem::bgImage)
        .Add("iconImage", &RewardItem::iconImage)
        .Add("countText", &RewardItem::countText)
        .Add("nameText", &RewardItem::nameText)
        .Add("getImage", &RewardItem::getImage);
}

void RewardItem::SetData(std::optional<ItemData> item) {
    itemData = std::move(item);
    RefreshInfo();
}

void RewardItem::RefreshInfo() {
    if (!itemData) {
        Object().SetActive(false);
        return;
    }
    // A cell hidden earlier for want of an item has to be switched on again here.
    Object().SetActive(true);
    const ItemData& item = *itemData;
    countText->SetText(ScreenTexts::CountText(item.Count));
    // Each path from here on writes icon, frame and name, since a reused cell would otherwise keep
    // those of its last item.
    if (!ItemCell::IsStock(item)) {
        // The item reports its type once; an ability still has a name.
        ItemCell::ShowIcon(*iconImage, item);
        bgImage->SetSprite("");
        nameText->SetText(item.ResType == ConfResTypeEnum::ABILITY ? item.GetName() : "");
        return;
    }
    // The row is checked before any sprite is asked for: a GOODS item without one logs ConfGoods
    // with its id, shows the defaults and goes no further.
    if (std::string_view table = MissingTable(item); !table.empty()) {
        BaseDebug::LogError(fmt::format(CareerScreenTexts::ItemWithoutRow, table, item.Id));
        iconImage->SetSprite(std::string(IconUtil::DirectSpritePath::DEFAULT_ICON));
        bgImage->SetSprite(IconUtil::GetQualityBg().name);
        nameText->SetText("");
        return;
    }
    const Platform::UI::Sprite* icon = item.GetIconSprite();
    const Platform::UI::Sprite* frame = item.GetQualitySprite();
    // A row may exist while a sprite does not, so icon and frame fall back separately.
    iconImage->SetSprite(icon ? icon->name : std::string(IconUtil::DirectSpritePath::DEFAULT_ICON));
    bgImage->SetSprite(frame ? frame->name : IconUtil::GetQualityBg().name);
    nameText->SetText(item.GetName());
}

void RewardItem::SetGet(bool hasGet) {
    if (getImage != nullptr)
        getImage->Object().SetActive(hasGet);
}

void RewardItem::OnEnable() {
    // A template without the button gives a cell that takes no taps.
    if (rewardItem != nullptr)
        click_ = rewardItem->onClick.Add([this] { OnClick(); });
}

void RewardItem::OnDisable() {
    if (rewardItem != nullptr)
        rewardItem->onClick.Remove(click_);
}

void RewardItem::OnClick() { ItemCell::Tap(CareerScreenTexts::RewardItemName, CareerScreenTexts::RewardItemBtn, itemData); }

}  // namespace Pellagon
