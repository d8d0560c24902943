#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"
#include "state/EventResult.h"
#include "state/RoleStatData.h"

namespace Pellagon {

// The role's own season summary (event type 6004). Every value is read from the role's records
// when asked for, not when the result is made.
class SeasonPersonResult : public EventResult {
public:
    struct PeakVs {
        ConfTeamEnum AwayTeam;
        ConfTeamEnum HomeTeam;
        int AwayScore;
        int HomeScore;
    };
    struct PeakPitcher {
        int ER;
        float ERA;
        int SO;
        int BB;
        int H;
    };
    struct PeakBatter {
        int H;
        float AVG;
        int RBI;
        float OPS;
    };

    SeasonPersonResult() : EventResult(ConfEventTypeEnum::SeasonPersonSummary) {}

    // The role's statistics of the year of today.
    Data::RoleStatData StatData() const;
    int NowAvgAblityLevel() const;
    // The average ability level stored at the season's start.
    int BeingAvgAbilityLevel() const;
    // The role's best game.
    Date PeakDate() const;
    PeakVs PeakTeamVs() const;
    PeakPitcher PeakPitcherData() const;
    PeakBatter PeakBatterData() const;
};

}  // namespace Pellagon
