#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "state/ItemData.h"

namespace Pellagon {

// Reward texts: entries `type:id:count` (three decimal integers) joined by '|'.
class RewardUtil {
public:
    // The items of the text in order; empty entries are skipped silently, an entry without three
    // parts is logged and skipped. A part that is not an integer is std::invalid_argument; a type
    // that cannot be an item is std::invalid_argument naming the type, id and count.
    static std::vector<ItemData> StrToRewards(std::string_view text);
    static std::optional<ItemData> StrToReward(std::string_view entry);
    // Type RESOUCE or GOODS only; any other is std::invalid_argument naming the type, id and count.
    static ItemData CreateItemData(ConfResTypeEnum type, int id, int count);
};

}  // namespace Pellagon
