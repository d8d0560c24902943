#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/config/enums/ConfResourceEnum.h"
#include "state/ItemChangeReason.h"

namespace Pellagon {

// The short way to add, take, check and count the player's resources through the item manager,
// with amounts as plain numbers or as encoded texts (a text that does not decode counts as 0).
class ResourceUtil {
public:
    static void AddRes(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason, bool save);
    static void AddRes(ConfResourceEnum resType, std::string_view encodeCount, ItemChangeReason reason, bool save);
    static void ReduceRes(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason, bool save);
    static void ReduceRes(ConfResourceEnum resType, std::string_view encodeCount, ItemChangeReason reason, bool save);
    static bool CheckEnough(ConfResourceEnum resId, std::int64_t count);
    static bool CheckEnough(ConfResourceEnum resId, std::string_view encodeCount);
    static std::int64_t GetOwnCount(ConfResourceEnum resId);
};

}  // namespace Pellagon
