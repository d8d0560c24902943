#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/enums/ConfGoodsEnum.h"
#include "foundation/config/enums/ConfResTypeEnum.h"
#include "foundation/config/enums/ConfResourceEnum.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfGoods.h"
#include "foundation/config/records/ConfResource.h"
#include "state/ItemChangeReason.h"
#include "platform/Color.h"
#include "state/SaveKeys.h"

namespace Pellagon::Platform::UI {
struct Sprite;
}

namespace Pellagon {

// The unit of every reward, cost and owned stock: a resource or item as (type, id, count). The
// icon, quality frame and colour and the goods tip belong to the UI shell, which shows items.
class ItemData {
public:
    ConfResTypeEnum ResType{};
    int Id = 0;
    int Count = 0;

    ItemData() = default;
    ItemData(ConfResTypeEnum type, int id, int count) : ResType(type), Id(id), Count(count) {}
    ItemData(ConfResourceEnum resId, int count) : ItemData(ConfResTypeEnum::RESOUCE, static_cast<int>(resId), count) {}
    ItemData(ConfGoodsEnum goodId, int count) : ItemData(ConfResTypeEnum::GOODS, static_cast<int>(goodId), count) {}
    ItemData(ConfAbilityEnum abilityId, int count)
        : ItemData(ConfResTypeEnum::ABILITY, static_cast<int>(abilityId), count) {}

    ConfResourceEnum ResId() const { return static_cast<ConfResourceEnum>(Id); }
    ConfGoodsEnum GoodId() const { return static_cast<ConfGoodsEnum>(Id); }
    ConfAbilityEnum AbilityId() const { return static_cast<ConfAbilityEnum>(Id); }

    // The configuration row of the id, nullptr when the table has none.
    ConfRow<ConfResource> ResourceCfg() const;
    ConfRow<ConfGoods> GoodsCfg() const;
    ConfRow<ConfAbility> AbilityCfg() const;

    void UpdateCount(int count) { Count = count; }
    void AddCount(int count) { Count += count; }

    // What the role owns of it, through the item manager: goods and resources only; any other type
    // logs an error naming it and gives 0.
    std::int64_t GetOwnCount() const;
    bool IsEnough() const { return GetOwnCount() >= Count; }

    // Name of the resource, ability or goods row; description of the goods or resource row. Any
    // other type logs an error and gives the fallback text; a missing row is std::runtime_error.
    std::string GetName() const;
    std::string GetDesc() const;
    // The localised "not enough" text filled with GetName().
    std::string GetLackOfStr() const;
    // The goods or resource icon, and the quality frame of its row's tier; any other type logs an
    // error naming it and gives none.
    const Platform::UI::Sprite* GetIconSprite() const;
    const Platform::UI::Sprite* GetQualitySprite() const;
    // The quality colour of its row's tier; white, with the error, for any other type.
    Platform::Color GetQualityColor() const;

    // The reward text parsed (RewardUtil::StrToRewards).
    static std::vector<ItemData> Parse(std::string_view rewards);

    bool operator==(const ItemData&) const = default;
};

SAVE_KEYS(ItemData, KEY(0, ResType), KEY(1, Id), KEY(2, Count));

class ItemDataExtensions {
public:
    // Every item is enough (stops at the first that is not); an empty list is enough.
    static bool IsEnough(const std::vector<ItemData>& items);

    static void AddOwnCount(const ItemData& item, ItemChangeReason reason, bool save);
    static void AddOwnCount(const std::vector<ItemData>& items, ItemChangeReason reason, bool save);
    static void ReduceOwnCount(const ItemData& item, ItemChangeReason reason, bool save);
    static void ReduceOwnCount(const std::vector<ItemData>& items, ItemChangeReason reason, bool save);

    static std::vector<ItemData> ToItemDataList(std::string_view rewardsStr);
    // The first parsed item; std::out_of_range when the text gives none.
    static ItemData ToSingleItemData(std::string_view rewardStr);
};

}  // namespace Pellagon
