/*
 * Answers questions about an item by switching on ResType, which decides whether Id is looked up
 * as a resource, a good or an ability. Names, descriptions and tiers come from the configuration
 * rows, counts from the item manager port and pictures from the icon port. Two failures are kept
 * apart: a type that an operation does not handle is logged and gets a neutral result, while a
 * missing row throws. The ItemDataExtensions functions pass grants and takes on to the item
 * manager and turn reward text into items.
 */
#include "state/ItemData.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "foundation/FoundationPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "state/RewardUtil.h"
#include "state/StatePorts.h"
#include "state/StateTexts.h"

namespace Pellagon {
namespace {

template <class T>
ConfRow<T> RowById(int id) {
    const ConfigTable<T>* table = ConfigManger::Instance().GetTable<T>();
    // A table that is not there gives the same null row as an absent id, so callers have one case
    // to test.
    return table ? table->GetByID(id) : nullptr;
}

// Returns a reference into the row without keeping the row itself. The callers read what they need
// within the same expression, while the row handle they passed still exists.
template <class T>
const T& Required(const ConfRow<T>& row, std::string_view table, int id) {
    if (!row)
        throw std::runtime_error(fmt::format(StateTexts::ItemRowMissing, table, id));
    return *row;
}

// Logs the operation and the type, then returns the fallback text. Callers whose result is not a
// text drop it and return their own neutral value.
std::string Unhandled(std::string_view operation, ConfResTypeEnum type) {
    BaseDebug::LogError(fmt::format(StateTexts::LogItemTypeUnhandled, operation, EnumToString(type)));
    return std::string(StateTexts::ItemFallbackText);
}

}  // namespace

ConfRow<ConfResource> ItemData::ResourceCfg() const { return RowById<ConfResource>(Id); }
ConfRow<ConfGoods> ItemData::GoodsCfg() const { return RowById<ConfGoods>(Id); }
ConfRow<ConfAbility> ItemData::AbilityCfg() const { return RowById<ConfAbility>(Id); }

std::int64_t ItemData::GetOwnCount() const {
    switch (ResType) {
    case ConfResTypeEnum::GOODS: return StatePorts::ItemMgr.Get()->GetCount(GoodId());
    case ConfResTypeEnum::RESOUCE: return StatePorts::ItemMgr.Get()->GetCount(ResId());
    // Abilities end up here as well: they have a name in GetName but no owned count, so the result
    // is 0 with a logged error.
    default: Unhandled("GetOwnCount", ResType); return 0;
    }
}

std::string ItemData::GetName() const {
    switch (ResType) {
    case ConfResTypeEnum::RESOUCE: return Required(ResourceCfg(), "ConfResource", Id).Name();
    case ConfResTypeEnum::ABILITY: return Required(AbilityCfg(), "ConfAbility", Id).Name();
    case ConfResTypeEnum::GOODS: return Required(GoodsCfg(), "ConfGoods", Id).Name();
    default: return Unhandled("GetName", ResType);
    }
}

std::string ItemData::GetDesc() const {
    switch (ResType) {
    case ConfResTypeEnum::RESOUCE: return Required(ResourceCfg(), "ConfResource", Id).Desc();
    case ConfResTypeEnum::GOODS: return Required(GoodsCfg(), "ConfGoods", Id).Desc();
    // Unlike GetName, this has no case for abilities, so an ability gets the fallback text and a
    // log entry.
    default: return Unhandled("GetDesc", ResType);
    }
}

std::string ItemData::GetLackOfStr() const {
    // The translated pattern receives the item's name, so GetName's rules apply here too: a
    // missing row throws, and an unhandled type puts the fallback text into the message.
    return Utility::SafeFormat(ConfigBase::Translate(std::string(StateTexts::ItemLackOfKey)), GetName());
}

namespace {

// The tier of the goods or resource row; nullopt (with the error) for another type.
std::optional<int> ItemTier(const ItemData& item, std::string_view operation) {
    switch (item.ResType) {
    // Goods and resources keep their tiers in separate tables, so the type must pick the table
    // before Id means anything. The operation name is passed in so that the log tells which getter
    // was asked.
    case ConfResTypeEnum::GOODS: return Required(item.GoodsCfg(), "ConfGoods", item.Id).Tier;
    case ConfResTypeEnum::RESOUCE: return Required(item.ResourceCfg(), "ConfResource", item.Id).Tier;
    default: Unhandled(operation, item.ResType); return std::nullopt;
    }
}

}  // namespace

const Platform::UI::Sprite* ItemData::GetIconSprite() const {
    switch (ResType) {
    // The port returns a reference and the caller gets its address: the sprite still belongs to
    // the port and must not be deleted. No configuration row is read here, unlike in
    // GetQualitySprite.
    case ConfResTypeEnum::GOODS: return &FoundationPorts::Icons.Get()->GoodsIcon(Id);
    case ConfResTypeEnum::RESOUCE: return &FoundationPorts::Icons.Get()->ResourceIcon(Id);
    default: Unhandled("GetIconSprite", ResType); return nullptr;
    }
}

const Platform::UI::Sprite* ItemData::GetQualitySprite() const {
    std::optional<int> tier = ItemTier(*this, "GetQualitySprite");
    // nullptr means that the type has no tier; a goods or resource item without its row has
    // already thrown in ItemTier.
    return tier ? &FoundationPorts::Icons.Get()->QualityBg(*tier) : nullptr;
}

Platform::Color ItemData::GetQualityColor() const {
    std::optional<int> tier = ItemTier(*this, "GetQualityColor");
    // White is the neutral colour for a type without a tier, so callers need no null check as they
    // do for the sprite.
    return tier ? FoundationPorts::Icons.Get()->QualityColor(*tier) : Platform::Color::White();
}

std::vector<ItemData> ItemData::Parse(std::string_view rewards) { return RewardUtil::StrToRewards(rewards); }

bool ItemDataExtensions::IsEnough(const std::vector<ItemData>& items) {
    // Stops at the first item that falls short. An empty list is enough, so a price without items
    // can be paid.
    for (const ItemData& item : items)
        if (!item.IsEnough())
            return false;
    return true;
}

void ItemDataExtensions::AddOwnCount(const ItemData& item, ItemChangeReason reason, bool save) {
    // The manager's bool result for a single item is not passed on; a caller that needs it has to
    // call the item manager itself.
    StatePorts::ItemMgr.Get()->AddItem(item, reason, save);
}

void ItemDataExtensions::AddOwnCount(const std::vector<ItemData>& items, ItemChangeReason reason, bool save) {
    StatePorts::ItemMgr.Get()->AddItem(items, reason, save);
}

void ItemDataExtensions::ReduceOwnCount(const ItemData& item, ItemChangeReason reason, bool save) {
    // The manager takes items away only as a list, so the single item is wrapped in one. AddItem
    // has a single-item form and needs no wrapping.
    StatePorts::ItemMgr.Get()->ReduceItem(std::vector<ItemData>{item}, reason, save);
}

void ItemDataExtensions::ReduceOwnCount(const std::vector<ItemData>& items, ItemChangeReason reason, bool save) {
    StatePorts::ItemMgr.Get()->ReduceItem(items, reason, save);
}

std::vector<ItemData> ItemDataExtensions::ToItemDataList(std::string_view rewardsStr) {
    return RewardUtil::StrToRewards(rewardsStr);
}

ItemData ItemDataExtensions::ToSingleItemData(std::string_view rewardStr) {
    std::vector<ItemData> items = RewardUtil::StrToRewards(rewardStr);
    // Guards front(), which is undefined on an empty vector, and turns a text without items into
    // an exception that quotes it.
    if (items.empty())
        throw std::out_of_range(fmt::format(StateTexts::NoItemInText, rewardStr));
    // Takes the first item; when the text lists several, the others are dropped without a log
    // entry.
    return items.front();
}

}  // namespace Pellagon
