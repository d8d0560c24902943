#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"
#include "state/MatchStage.h"

namespace Pellagon {

// The player's next pairing as the hub's next-opponent line shows it.
struct NextTeamVs {
    ConfTeamEnum AwayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum HomeTeam = ConfTeamEnum::NONE;
    MatchStage Stage = MatchStage::None;
    Date StartDate;  // the zero date when no open schedule is left

    bool operator==(const NextTeamVs&) const = default;
};

}  // namespace Pellagon
