#pragma once

#include <cstdint>
#include <vector>

#include "foundation/config/enums/ConfGoodsEnum.h"
#include "foundation/config/enums/ConfResourceEnum.h"
#include "state/ItemChangeReason.h"

namespace Pellagon {

class ItemData;

// The item manager of the career logic, as the saved state calls it: every grant, take and count
// of the player's resources and goods goes through it.
class IItemManager {
public:
    virtual ~IItemManager() = default;

    virtual void AddResource(ConfResourceEnum resource, std::int64_t count, ItemChangeReason reason, bool save) = 0;
    virtual void ReduceResource(ConfResourceEnum resource, std::int64_t count, ItemChangeReason reason,
                                bool save) = 0;
    virtual bool CheckEnough(ConfResourceEnum resource, std::int64_t count) = 0;
    virtual std::int64_t GetCount(ConfResourceEnum resource) = 0;
    virtual int GetCount(ConfGoodsEnum goods) = 0;
    virtual bool AddItem(const ItemData& item, ItemChangeReason reason, bool save) = 0;
    virtual void AddItem(const std::vector<ItemData>& items, ItemChangeReason reason, bool save) = 0;
    virtual void ReduceItem(const std::vector<ItemData>& items, ItemChangeReason reason, bool save) = 0;
};

}  // namespace Pellagon
