#pragma once

#include <tuple>
#include <vector>

#include "competitions/Competition.h"
#include "foundation/util/OrderedMap.h"
#include "state/CBCVS.h"
#include "state/NationalMatch.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// The CBC tournament of the four regional teams: three group rounds and a final.
class CBCMatch : public Competition<NationalMatch> {
public:
    using GroupRecord = std::tuple<int, int, int>;  // wins, losses, net runs

    OrderedMap<int, std::vector<CBCVS>> groupStageVsList;  // round -> group pairings (scores stay -1)
    OrderedMap<int, std::vector<CBCVS>> roundScoreDict;    // round -> played games with their runs
    OrderedMap<ConfTeamEnum, GroupRecord> groupWLSDict;    // the group table, in order of first game

    CBCMatch() = default;
    CBCMatch(ConfMatchEnum matchId, int stage, int division) : Competition(matchId, stage, division) {}
};

SAVE_KEYS(CBCMatch,
    PELLAGON_NATIONAL_MATCH_KEYS,
    RETIRED(14),  // a slot a CBCMatch never fills; nil keeps the keys after it at their numbers
    KEY(15, groupStageVsList),
    RETIRED(16),  // the same
    KEY(17, roundScoreDict),
    KEY(18, groupWLSDict));

}  // namespace Pellagon
