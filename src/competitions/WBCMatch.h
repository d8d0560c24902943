#pragma once

#include <vector>

#include "competitions/WBCGroup.h"
#include "competitions/Competition.h"
#include "foundation/util/OrderedMap.h"
#include "state/NationalMatch.h"
#include "state/PlayoffVs.h"
#include "state/SaveKeys.h"
#include "state/WBCVs.h"

namespace Pellagon {

// The WBC tournament: four groups of five, single-game knockouts, semi-finals and a final.
class WBCMatch : public Competition<NationalMatch> {
public:
    std::vector<WBCGroup> groupList;                            // groups 1..4 in order
    OrderedMap<int, std::vector<PlayoffVs>> playoffVsListDict;  // saved and read, never filled
    std::vector<std::vector<WBCVs>> singleKnockouts;            // two lists of two pairings
    std::vector<WBCVs> semiFinalVsList;
    std::vector<WBCVs> finalVsList;

    WBCMatch() = default;
    WBCMatch(ConfMatchEnum matchId, int stage, int division) : Competition(matchId, stage, division) {}
};

SAVE_KEYS(WBCMatch,
    PELLAGON_NATIONAL_MATCH_KEYS,
    RETIRED(14),  // a slot a WBCMatch never fills; nil keeps the keys after it at their numbers
    KEY(15, groupList),
    KEY(16, playoffVsListDict),
    KEY(17, singleKnockouts),
    KEY(18, semiFinalVsList),
    KEY(19, finalVsList));

}  // namespace Pellagon
