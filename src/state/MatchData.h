#pragma once

#include <memory>
#include <vector>

#include "foundation/util/OrderedMap.h"
#include "state/MatchBase.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// The competitions the role takes part in or watches, per competition id, in creation order.
// The creation and queries of competitions arrive with the competitions themselves; the record
// here keeps and saves them.
class MatchData {
public:
    using MatchList = std::vector<std::shared_ptr<MatchBase>>;

    OrderedMap<int, MatchList> seasons;

    // The stage of the first running league competition (ids 1001 to 1003); 0 when none runs.
    int GetMatchStage() const;
};

SAVE_KEYS(MatchData, KEY(0, seasons));

}  // namespace Pellagon::Data
