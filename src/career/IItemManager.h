#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/config/enums/ConfGoodsEnum.h"
#include "foundation/config/enums/ConfResourceEnum.h"
#include "state/ItemChangeReason.h"
#include "state/StatePorts.h"

namespace Pellagon {

class ItemData;

// The item manager of the career logic: every grant, take, count and exchange of the player's
// resources and goods goes through it, with its reason. Counts, grants and takes are the part the
// lower layers reach through the state's port.
class IItemManager : public IItemStock {
public:
    // The port's count check stays callable beside the career's overloads.
    using IItemStock::CheckEnough;

    virtual bool CheckEnough(ConfResourceEnum resType, const std::string& encodeCount) = 0;
    virtual bool CheckEnough(const ItemData& itemData) = 0;
    virtual bool CheckMoneyEnough(std::int64_t count) = 0;
    virtual bool CheckDiamondEnough(int count) = 0;
    virtual bool CheckDiamondEnough(const std::string& decode) = 0;
    virtual void AddGoods(ConfGoodsEnum goodId, int count, ItemChangeReason reason, bool save) = 0;
    // False, logged and nothing taken when fewer are held than asked.
    virtual bool ReduceGoods(ConfGoodsEnum goodId, int count, ItemChangeReason reason, bool save) = 0;
    virtual bool CheckEnough(ConfGoodsEnum goodEnum, int needCount) = 0;
    virtual std::string GetLackOfStr(const ItemData& itemData) = 0;
    virtual bool CostItem(const ItemData& cost, ItemChangeReason reason) = 0;
    virtual bool CostItem(const std::vector<ItemData>& costs, ItemChangeReason reason) = 0;
    virtual bool CheckItemEnough(const ItemData& cost) = 0;
    virtual bool ExchangeItem(const ItemData& cost, const ItemData& reward, ItemChangeReason reason) = 0;
    virtual bool ExchangeItem(const std::vector<ItemData>& costs, const std::vector<ItemData>& rewards,
                              ItemChangeReason reason) = 0;
    // The empty text when the box was bought and opened into itemDatas; else the player's
    // localised reason, nothing taken.
    virtual std::string BuyShopBox(std::vector<ItemData>& itemDatas, bool isTen, bool byAds, int shopBoxId) = 0;
    virtual std::vector<ItemData> OpenBox(int boxId, int count) = 0;
    virtual std::vector<ItemData> AddReward(const std::string& rewardStr, ItemChangeReason reason, bool save) = 0;
    // The diamond price of the lucky ball's next level. resCode: 0 with buyShopId the next level's
    // exchange id, 1 at the highest level, -1 without an active lucky ball.
    virtual int GetUpgardeCheering_Diamond(int& resCode, int& buyShopId) = 0;
    virtual void DestroyInstance() = 0;
};

}  // namespace Pellagon
