#pragma once

#include "foundation/util/TimeBase.h"
#include "state/ItemData.h"

#include <string>
#include <vector>

namespace Pellagon {

// One mail of the game server's mail list, kept for the run only.
struct EmailData {
    int id = 0;
    std::string title;
    std::string content;
    int state = 0;  // 0 unread, 1 read
    std::vector<ItemData> itemDatas;
    DateTime sendDate;
    DateTime expirationDate;
};

}  // namespace Pellagon
