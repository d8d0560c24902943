#pragma once

#include <vector>

#include "foundation/config/enums/AwardTypeEnum.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/MatchStage.h"
#include "state/StatePorts.h"

namespace Pellagon {

// The honour manager of the career logic: honours granted for leagues, titles and awards. Entering
// a league, a final's champion and the preparing for a role are what the lower layers reach through
// the state's port.
class IHonorManager : public ILeagueHonors {
public:
    virtual void GetDivChampion(ConfMatchEnum matchId, ConfDivisionEnum div) = 0;
    virtual void GetSeasonMvp(ConfMatchEnum matchId, int enterLeagueYears) = 0;
    virtual void GetSingleMvp() = 0;
    virtual void GetSeasonAwardKing(ConfMatchEnum matchId, AwardTypeEnum kingType) = 0;
    virtual void GetSeasonWKing() = 0;
    virtual void GetSeasonRunKing(int runs) = 0;
    virtual int GetHonorCount(ConfHonorEnum honorId) = 0;
    virtual bool HasHonor(ConfHonorEnum honorId) = 0;
    virtual std::vector<ConfHonorEnum> GetNewCompletedHonors() = 0;
    virtual void ClearNewCompletedHonors() = 0;
};

}  // namespace Pellagon
