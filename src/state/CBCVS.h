#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// One played or planned pairing of a national tournament; -1 scores mark one not yet played.
struct CBCVS {
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    int AwayScore = -1;
    int HomeScore = -1;
};
SAVE_KEYS(CBCVS,
    RETIRED(0),  // a field the pairing no longer has; nil keeps the sides and scores at keys 1 to 4
    KEY(1, AwayTeam),
    KEY(2, HomeTeam),
    KEY(3, AwayScore),
    KEY(4, HomeScore));

}  // namespace Pellagon
