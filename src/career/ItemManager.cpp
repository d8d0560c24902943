/*
 * Turns grants, costs, exchanges and box purchases into changes of the role, its summary and the
 * account. Lists are merged, run entry by entry through the single-item calls with saving off, and
 * marked for saving once at the end; the single-item calls pick the handler by the item's type.
 * The reduce calls for money and diamonds test no balance here, so the cost, exchange and box
 * calls check first. Diamond amounts travel encoded and are decoded where they are compared or
 * applied.
 */
#include "career/ItemManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/records/ConfBoxReward.h"
#include "foundation/config/records/ConfExchange.h"
#include "foundation/config/records/ConfShopBox.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/RoundGate.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/util/XShakeBucket.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"
#include "state/RewardUtil.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/RoleMiniDataExtensions.h"

namespace Pellagon {
namespace {

constexpr LoadedRole Loaded{"ItemManager"};



// Counts arrive in 64 bits but are encoded as an int, so the range is tested before the cast.
// 3,000,000,000 is above the int maximum of 2,147,483,647 and throws; a bare cast would have
// encoded -1,294,967,296 instead.
std::string EncodeDiamonds(std::string_view operation, std::int64_t count) {
    if (count < std::numeric_limits<int>::min() || count > std::numeric_limits<int>::max())
        throw std::out_of_range(fmt::format(CareerTexts::DiamondCountOutOfRange, operation, count));
    return DecodeUtilExtension::Encode(static_cast<int>(count));
}

// Equal type and id add up in the first one's place; the caller's items stay as they were.
std::vector<ItemData> Merge(const std::vector<ItemData>& items) {
    std::vector<ItemData> merged;
    // The first appearance fixes an entry's place: goods 7 x2, goods 8 x1, goods 7 x3 become goods
    // 7 x5, goods 8 x1. The search starts afresh for each item because push_back can invalidate
    // earlier iterators.
    for (const ItemData& item : items) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const ItemData& m) { return m.ResType == item.ResType && m.Id == item.Id; });
        if (same != merged.end())
            same->AddCount(item.Count);
        else
            merged.push_back(item);
    }
    return merged;
}

// Throws instead of handing back an empty row, so callers may dereference the result without a
// test.
ConfRow<ConfExchange> Exchange(int id) {
    auto row = ConfigManger::Instance().GetConfExchangeById(id);
    if (!row)
        throw std::invalid_argument(fmt::format(CareerTexts::ExchangeMissing, id));
    return row;
}

// Uses just the first entry of the row's reward text; further entries are ignored. The result is a
// copy, as the parsed list ends with this call.
ItemData FirstReward(const ConfExchange& row) {
    std::vector<ItemData> rewards = RewardUtil::StrToRewards(row.Reward);
    if (rewards.empty())
        throw std::invalid_argument(fmt::format(CareerTexts::ExchangeWithoutReward, row.Id));
    return rewards.front();
}

// Posted, so that the screens and the money achievements hear of a change on the main thread,
// after the hand-off when the round's worker made it.
void PostMoneyChange(std::int64_t count, ConfAchvTriggerEnum trigger) {
    // Both values are captured by copy, because the posted function may run after the caller's
    // variables are gone.
    RoundGate::Post([count, trigger] {
        ActionManager::Common::OnChangeMoney.Raise();
        GameLogic::AchvMgr().UpdateProgress(trigger, static_cast<int>(count), true);
    });
}

}  // namespace

void GameLogic::ItemManager::AddResource(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason,
                                         bool save) {
    // Each branch marks the record it changed: money and energy live in the role, fans in the
    // summary, diamonds in the account. Resource types without a branch change nothing.
    switch (resType) {
    case ConfResourceEnum::MONEY:
        AddMoney(count, reason, save);
        break;
    case ConfResourceEnum::DIAMOND:
        // The count is encoded, and so range-checked, before AddDiamond touches the account.
        AddDiamond(EncodeDiamonds("AddResource", count), reason, save);
        break;
    case ConfResourceEnum::ENERGY: {
        Loaded.GrantEnergy(static_cast<int>(count), "AddResource");
        Data::RoleData& role = Loaded.Role("AddResource");
        if (save)
            Data::RoleDataExtensions::MarkDirty(role);
        break;
    }
    case ConfResourceEnum::FANS: {
        Data::RoleMiniData& summary = Loaded.Summary("AddResource");
        summary.AddFans(static_cast<int>(count));
        if (save)
            Data::RoleMiniDataExtensions::MarkDirty(summary);
        break;
    }
    default:
        break;
    }
}

void GameLogic::ItemManager::ReduceResource(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason,
                                            bool save) {
    // Diamonds and money are the two resources that can be taken this way; for any other type the
    // call does nothing. No balance is tested here, so callers check beforehand.
    if (resType == ConfResourceEnum::DIAMOND)
        ReduceDiamond(EncodeDiamonds("ReduceResource", count), reason, save);
    else if (resType == ConfResourceEnum::MONEY)
        ReduceMoney(count, reason, save);
}

// Reads the live holding from whichever record owns it, widened to 64 bits so that money fits the
// same return type as the smaller counts.
std::int64_t GameLogic::ItemManager::GetCount(ConfResourceEnum resType) {
    switch (resType) {
    case ConfResourceEnum::MONEY:
        return Loaded.Role("GetCount").Money;
    case ConfResourceEnum::DIAMOND:
        return Loaded.Account("GetCount").Diamond();
    case ConfResourceEnum::ENERGY:
        return Loaded.Role("GetCount").energy;
    case ConfResourceEnum::FANS:
        return Loaded.Summary("GetCount").Fans;
    case ConfResourceEnum::STATUS:
        return Loaded.Role("GetCount").status;
    case ConfResourceEnum::EXP:
        return Loaded.Role("GetCount").FreeExp;
    }
    // Reached by a type without a case above. The 0 returned makes a CheckEnough for any positive
    // amount fail.
    BaseDebug::LogError(fmt::format(CareerTexts::LogCountOfUnknownResource, EnumValue(resType)));
    return 0;
}

bool GameLogic::ItemManager::CheckEnough(ConfResourceEnum resType, const std::string& encodeCount) {
    return GetCount(resType) >= DecodeUtilExtension::Decode(encodeCount);
}

bool GameLogic::ItemManager::CheckEnough(ConfResourceEnum resType, std::int64_t count) {
    // Holding exactly the amount is enough: 50 held against 50 asked is true, against 51 false.
    return GetCount(resType) >= count;
}

bool GameLogic::ItemManager::CheckEnough(const ItemData& itemData) { return itemData.IsEnough(); }

bool GameLogic::ItemManager::CheckMoneyEnough(std::int64_t count) { return Loaded.Role("CheckMoneyEnough").Money >= count; }

bool GameLogic::ItemManager::CheckDiamondEnough(int count) { return Loaded.Account("CheckDiamondEnough").Diamond() >= count; }

bool GameLogic::ItemManager::CheckDiamondEnough(const std::string& decode) {
    return CheckDiamondEnough(DecodeUtilExtension::Decode(decode));
}

void GameLogic::ItemManager::AddGoods(ConfGoodsEnum goodId, int count, ItemChangeReason, bool save) {
    Pellagon::GameData& account = Loaded.Account("AddGoods");
    account.AddGoods(EnumValue(goodId), count);
    // The change is announced whether or not it is saved, so screens also follow grants made with
    // save false.
    ActionManager::Post(ActionManager::Common::OnChangeGoods);
    if (save)
        Data::GameDataExtensions::MarkDirty(account);
}

// A take of goods not held would leave a negative count in the account.
bool GameLogic::ItemManager::ReduceGoods(ConfGoodsEnum goodId, int count, ItemChangeReason reason, bool save) {
    Pellagon::GameData& account = Loaded.Account("ReduceGoods");
    const int held = account.GetGoodsCount(EnumValue(goodId));
    // A refusal leaves the count, the event and the save mark untouched: with 2 held and 3 asked
    // the call logs and returns false, and the 2 remain.
    if (held < count) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogGoodsNotHeld, count, EnumToString(goodId), EnumToString(reason), held));
        return false;
    }
    account.SubGoods(EnumValue(goodId), count);
    ActionManager::Post(ActionManager::Common::OnChangeGoods);
    if (save)
        Data::GameDataExtensions::MarkDirty(account);
    return true;
}

int GameLogic::ItemManager::GetCount(ConfGoodsEnum goodEnum) { return GetGoodsCount(EnumValue(goodEnum)); }

bool GameLogic::ItemManager::CheckEnough(ConfGoodsEnum goodEnum, int needCount) {
    return CheckGoodsEnough(EnumValue(goodEnum), needCount);
}

// True says that the item's type has a handler here, not that a holding changed: a weaker buff
// gives true although AddExpBuff keeps the stronger one.
bool GameLogic::ItemManager::AddItem(const ItemData& itemData, ItemChangeReason reason, bool save) {
    switch (itemData.ResType) {
    case ConfResTypeEnum::RESOUCE:
        AddResource(itemData.ResId(), itemData.Count, reason, save);
        return true;
    case ConfResTypeEnum::ABILITY:
        // The ability manager receives neither the reason nor the save flag, unlike the handlers
        // of the other types.
        GameLogic::AbilityMgr().AddAbilityLevel(itemData.Id, itemData.Count);
        return true;
    case ConfResTypeEnum::GOODS:
        AddGoods(itemData.GoodId(), itemData.Count, reason, save);
        return true;
    case ConfResTypeEnum::EXP_BUFF:
        AddExpBuff(itemData.Id, itemData.Count, reason, save);
        return true;
    default:
        return false;
    }
}

void GameLogic::ItemManager::AddItem(const std::vector<ItemData>& itemDatas, ItemChangeReason reason, bool save) {
    // Saving is off for the single entries, and everything is marked once after the loop, since a
    // list can touch the role, the summary and the account together.
    for (const ItemData& item : Merge(itemDatas))
        AddItem(item, reason, false);
    if (save)
        FastLink::MarkAllDirty();
}

// Takes entry by entry without checking the list as a whole. Goods that fall short are refused
// singly while the other entries are still taken, so an all-or-nothing cost has to go through
// CostItem.
void GameLogic::ItemManager::ReduceItem(const std::vector<ItemData>& itemDatas, ItemChangeReason reason, bool save) {
    for (const ItemData& item : Merge(itemDatas))
        ReduceItem(item, reason, false);
    if (save)
        FastLink::MarkAllDirty();
}

bool GameLogic::ItemManager::ReduceItem(const ItemData& itemData, ItemChangeReason reason, bool save) {
    if (itemData.ResType == ConfResTypeEnum::GOODS)
        return ReduceGoods(itemData.GoodId(), itemData.Count, reason, save);
    if (itemData.ResType == ConfResTypeEnum::RESOUCE) {
        ReduceResource(itemData.ResId(), itemData.Count, reason, save);
        return true;
    }
    return false;
}

std::string GameLogic::ItemManager::GetLackOfStr(const ItemData& itemData) { return itemData.GetLackOfStr(); }

bool GameLogic::ItemManager::CostItem(const ItemData& cost, ItemChangeReason reason) {
    // This test is what refuses a price above the holdings, since ReduceResource compares nothing
    // itself.
    if (!cost.IsEnough())
        return false;
    return ReduceItem(cost, reason, true);
}

bool GameLogic::ItemManager::CostItem(const std::vector<ItemData>& costs, ItemChangeReason reason) {
    // Merging matters for the test: with 4 of a good held, two entries of 3 would each pass alone,
    // but the merged 6 is refused. ReduceItem gets the raw list and merges it again for itself.
    if (!ItemDataExtensions::IsEnough(Merge(costs)))
        return false;
    ReduceItem(costs, reason, true);
    return true;
}

bool GameLogic::ItemManager::CheckItemEnough(const ItemData& cost) { return cost.IsEnough(); }

// Payment comes first; if it fails, the reward is not granted and the holdings stay as they were.
bool GameLogic::ItemManager::ExchangeItem(const ItemData& cost, const ItemData& reward, ItemChangeReason reason) {
    if (!CostItem(cost, reason))
        return false;
    return AddItem(reward, reason, true);
}

bool GameLogic::ItemManager::ExchangeItem(const std::vector<ItemData>& costs, const std::vector<ItemData>& rewards,
                                          ItemChangeReason reason) {
    if (!CostItem(costs, reason))
        return false;
    AddItem(rewards, reason, true);
    return true;
}

// An empty text means success, anything else is the refusal to show. The price is tested before
// the draw, and the draw must yield something before anything is granted or charged, so both
// refusals leave the holdings alone.
std::string GameLogic::ItemManager::BuyShopBox(std::vector<ItemData>& itemDatas, bool isTen, bool byAds,
                                               int shopBoxId) {
    // Cleared before any test, so after a refusal the caller does not see rewards of an earlier
    // purchase.
    itemDatas.clear();
    auto box = ConfigManger::Instance().GetConfShopBoxById(shopBoxId);
    if (!box)
        throw std::invalid_argument(fmt::format(CareerTexts::ShopBoxMissing, shopBoxId));
    // Ten openings have a price of their own in the row; it is not worked out from the single
    // price.
    const std::string& price = isTen ? box->TenDiamondEncode : box->DiamondEncode;
    if (!byAds && !CheckDiamondEnough(price))
        return i18nManager::Instance().i18n(CareerTexts::DiamondNotEnoughKey);
    // For a box with 3 groups this gives up to 3 drawn rows for one opening and up to 30 for ten.
    itemDatas = OpenBox(box->BoxId, isTen ? 10 : 1);
    if (itemDatas.empty())
        return i18nManager::Instance().i18n(CareerTexts::BoxEmptyKey);
    AddItem(itemDatas, ItemChangeReason::OpenShopBox, true);
    if (!byAds)
        ReduceDiamond(price, ItemChangeReason::OpenShopBox, true);
    return {};
}

std::vector<ItemData> GameLogic::ItemManager::OpenBox(int boxId, int count) {
    // The two containers run in parallel: groups[i] is the group whose rows lie in buckets[i].
    // Groups keep the order in which the rows first name them, which is also the draw order.
    std::vector<int> groups;
    // A deque grows at its end without moving the buckets already filled.
    std::deque<XShakeBucket<ConfRow<ConfBoxReward>>> buckets;
    for (const auto& row : ConfigManger::Instance().GetConfBoxRewardListByBoxId(boxId)) {
        auto group = std::find(groups.begin(), groups.end(), row->Group);
        if (group == groups.end()) {
            groups.push_back(row->Group);
            buckets.emplace_back();
            // The push_back may have moved the vector's storage, so the iterator is taken again
            // before the index is computed from it.
            group = groups.end() - 1;
        }
        buckets[static_cast<std::size_t>(group - groups.begin())].AddItem(row->Weight, row);
    }
    std::vector<ItemData> drawn;
    for (int opening = 0; opening < count; ++opening) {
        // The buckets are filled once and used again for each opening. A count of 0 or less skips
        // the loop and gives an empty list.
        for (const auto& bucket : buckets) {
            // A bucket that gives no row adds nothing, and one row can add several rewards, so the
            // size of the result need not equal openings times groups.
            if (auto row = bucket.GetOne()) {
                std::vector<ItemData> rewards = RewardUtil::StrToRewards(row->Reward);
                drawn.insert(drawn.end(), rewards.begin(), rewards.end());
            }
        }
    }
    return drawn;
}

std::vector<ItemData> GameLogic::ItemManager::AddReward(const std::string& rewardStr, ItemChangeReason reason,
                                                        bool save) {
    std::vector<ItemData> rewards = RewardUtil::StrToRewards(rewardStr);
    // The grant merges a copy, while the caller gets the entries as the text lists them, for
    // display.
    AddItem(rewards, reason, save);
    return rewards;
}

// Prices the step from the running buff to the next level, crediting the rounds not yet used.
// resCode is -1 when the role's buff matches no level, 0 when a price was found and 1 at the top
// level; buyShopId is set for 0 and stays -1 otherwise. A returned 0 therefore means little
// without resCode.
int GameLogic::ItemManager::GetUpgardeCheering_Diamond(int& resCode, int& buyShopId) {
    resCode = -1;
    buyShopId = -1;
    const auto& ids = GameConst::LUCKYBALL_EXCHANGE_IDS;
    const Data::CheerleaderData& active = Loaded.Role("GetUpgardeCheering_Diamond").cheerleaderData;
    for (std::size_t level = 0; level < ids.size(); ++level) {
        auto row = Exchange(ids[level]);
        ItemData buff = FirstReward(*row);
        if (buff.Id != active.CheerId)
            continue;
        // The last level has no successor, so this must be settled before ids[level + 1] is read.
        if (level + 1 == ids.size()) {
            resCode = 1;
            return 0;
        }
        auto next = Exchange(ids[level + 1]);
        // Integer division drops the remainder: 100 diamonds for 30 rounds count as 3 a round. The
        // test for 0 keeps a reward without rounds from dividing by zero.
        int perRound = buff.Count == 0 ? 0 : DecodeUtilExtension::Decode(row->Diamond) / buff.Count;
        int leftValue = static_cast<int>(std::trunc(static_cast<float>(active.LeftRounds) * static_cast<float>(perRound)));
        resCode = 0;
        buyShopId = next->Id;
        // With 60 diamonds for 30 rounds a round is worth 2; 12 rounds left give 24, and a next
        // level at 150 costs 126. If the credit exceeds the next price, the result is 0, not
        // negative.
        return std::max(0, DecodeUtilExtension::Decode(next->Diamond) - leftValue);
    }
    return 0;
}

void GameLogic::ItemManager::AddMoney(std::int64_t count, ItemChangeReason, bool save) {
    Data::RoleData& role = Loaded.Role("AddMoney");
    role.AddMoney(count);
    PostMoneyChange(count, ConfAchvTriggerEnum::TOTAL_MONEY);
    if (save)
        Data::RoleDataExtensions::MarkDirty(role);
}

void GameLogic::ItemManager::ReduceMoney(std::int64_t count, ItemChangeReason, bool save) {
    Data::RoleData& role = Loaded.Role("ReduceMoney");
    role.SubMoney(count);
    // Spending is reported as a positive count under its own trigger, so it does not lower the
    // progress of money earned.
    PostMoneyChange(count, ConfAchvTriggerEnum::SPEND_MONEY);
    if (save)
        Data::RoleDataExtensions::MarkDirty(role);
}

void GameLogic::ItemManager::AddDiamond(const std::string& decode, ItemChangeReason reason, bool save) {
    Pellagon::GameData& account = Loaded.Account("AddDiamond");
    int amount = DecodeUtilExtension::Decode(decode);
    // A negative amount throws here, ahead of the event, the save mark and the log entry, so none
    // of them reports a change that did not happen.
    account.AddDiamond(amount);
    ActionManager::Post(ActionManager::Common::OnChangeDiamond);
    if (save)
        Data::GameDataExtensions::MarkDirty(account);
    CareerPorts::EventLog.Get()->LogDiamond(reason, amount);
}

void GameLogic::ItemManager::ReduceDiamond(const std::string& decode, ItemChangeReason reason, bool save) {
    Pellagon::GameData& account = Loaded.Account("ReduceDiamond");
    int amount = DecodeUtilExtension::Decode(decode);
    account.SubDiamond(amount);
    ActionManager::Post(ActionManager::Common::OnChangeDiamond);
    if (save)
        Data::GameDataExtensions::MarkDirty(account);
    // The sign tells spending from gaining in the log: a price of 30 is logged as -30.
    CareerPorts::EventLog.Get()->LogDiamond(reason, -amount);
}

int GameLogic::ItemManager::GetGoodsCount(int goodId) { return Loaded.Account("GetGoodsCount").GetGoodsCount(goodId); }

bool GameLogic::ItemManager::CheckGoodsEnough(int goodId, int needCount) { return GetGoodsCount(goodId) >= needCount; }

void GameLogic::ItemManager::AddExpBuff(int cheerleaderId, int count, ItemChangeReason, bool save) {
    Data::RoleData& role = Loaded.Role("AddExpBuff");
    Data::CheerleaderData& active = role.cheerleaderData;
    // A higher id counts as the stronger buff. With id 2 running for 3 more rounds, id 1 is
    // ignored; an equal id passes and sets the rounds to count instead of adding to them. Once the
    // rounds are used up, any id is accepted.
    if (cheerleaderId < active.CheerId && active.LeftRounds > 0)
        return;
    active.SetCheerId(cheerleaderId);
    active.SetLeftRounds(count);
    if (save)
        Data::RoleDataExtensions::MarkDirty(role);
}

}  // namespace Pellagon
