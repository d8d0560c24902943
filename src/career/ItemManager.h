#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "career/GameLogic.h"
#include "foundation/core/Singleton.h"
#include "career/IItemManager.h"
#include "state/ItemData.h"

namespace Pellagon {

// The one place where the player's holdings change: money and fans of the role, energy, goods
// and diamonds of the account, ability levels granted as rewards and the lucky ball's buff. It runs
// on its caller's thread (the round's worker passes save false) and keeps no state. Every change
// tells the screens through the round's gate, and every diamond change goes to the event log with
// its reason and signed amount.
class GameLogic::ItemManager : public IItemManager, public Singleton<GameLogic::ItemManager> {
public:
    // A diamond count outside 32 bits is std::out_of_range naming it, nothing changed.
    void AddResource(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason, bool save) override;
    void ReduceResource(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason, bool save) override;
    std::int64_t GetCount(ConfResourceEnum resType) override;
    bool CheckEnough(ConfResourceEnum resType, const std::string& encodeCount) override;
    bool CheckEnough(ConfResourceEnum resType, std::int64_t count) override;
    bool CheckEnough(const ItemData& itemData) override;
    bool CheckMoneyEnough(std::int64_t count) override;
    bool CheckDiamondEnough(int count) override;
    bool CheckDiamondEnough(const std::string& decode) override;
    void AddGoods(ConfGoodsEnum goodId, int count, ItemChangeReason reason, bool save) override;
    bool ReduceGoods(ConfGoodsEnum goodId, int count, ItemChangeReason reason, bool save) override;
    int GetCount(ConfGoodsEnum goodEnum) override;
    bool CheckEnough(ConfGoodsEnum goodEnum, int needCount) override;
    bool AddItem(const ItemData& itemData, ItemChangeReason reason, bool save) override;
    // The list merged into copies (equal type and id add up), granted entry by entry, then the
    // career file, the summary and the account saved when asked.
    void AddItem(const std::vector<ItemData>& itemDatas, ItemChangeReason reason, bool save) override;
    void ReduceItem(const std::vector<ItemData>& itemDatas, ItemChangeReason reason, bool save) override;
    std::string GetLackOfStr(const ItemData& itemData) override;
    bool CostItem(const ItemData& cost, ItemChangeReason reason) override;
    // All or nothing, the merged amounts checked: a list naming one good twice needs both.
    bool CostItem(const std::vector<ItemData>& costs, ItemChangeReason reason) override;
    bool CheckItemEnough(const ItemData& cost) override;
    bool ExchangeItem(const ItemData& cost, const ItemData& reward, ItemChangeReason reason) override;
    bool ExchangeItem(const std::vector<ItemData>& costs, const std::vector<ItemData>& rewards,
                      ItemChangeReason reason) override;
    // An unknown box is std::invalid_argument naming it, nothing taken. A box bought by a video
    // costs no diamonds.
    std::string BuyShopBox(std::vector<ItemData>& itemDatas, bool isTen, bool byAds, int shopBoxId) override;
    // One draw per group of the box, count times; as drawn, not merged, not granted.
    std::vector<ItemData> OpenBox(int boxId, int count) override;
    std::vector<ItemData> AddReward(const std::string& rewardStr, ItemChangeReason reason, bool save) override;
    // A lucky-ball exchange id without a row is std::invalid_argument naming it.
    int GetUpgardeCheering_Diamond(int& resCode, int& buyShopId) override;
    void DestroyInstance() override { Destroy(); }

    // Money never drops below 0; the change and the largest single gain or spend are posted.
    void AddMoney(std::int64_t count, ItemChangeReason reason, bool save);
    void ReduceMoney(std::int64_t count, ItemChangeReason reason, bool save);
    // The amount as an encoded number (0 when it does not decode); a negative one is
    // std::invalid_argument, nothing changed.
    void AddDiamond(const std::string& decode, ItemChangeReason reason, bool save);
    void ReduceDiamond(const std::string& decode, ItemChangeReason reason, bool save);
    int GetGoodsCount(int goodId);
    bool CheckGoodsEnough(int goodId, int needCount);
    // A weaker buff never replaces a stronger one that still runs; otherwise the new one replaces
    // the old with count rounds.
    void AddExpBuff(int cheerleaderId, int count, ItemChangeReason reason, bool save);
    // Goods and resources only; false for another type and for goods not held.
    bool ReduceItem(const ItemData& itemData, ItemChangeReason reason, bool save);

private:
    friend class Singleton<GameLogic::ItemManager>;
    ItemManager() = default;
};

}  // namespace Pellagon
