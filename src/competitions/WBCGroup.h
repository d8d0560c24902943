#pragma once

#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// One WBC group of five national teams with its table.
class WBCGroup {
public:
    std::vector<ConfTeamEnum> Teams;        // in drawn order
    OrderedMap<ConfTeamEnum, int> WinDict;  // a team without an entry has 0
    int Group = 0;                          // 1..4
    OrderedMap<ConfTeamEnum, int> LoseDict;
};

SAVE_KEYS(WBCGroup,
    KEY(0, Teams),
    KEY(1, WinDict),
    KEY(2, Group),
    KEY(3, LoseDict));

}  // namespace Pellagon
