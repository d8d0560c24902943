#pragma once

#include <vector>

#include "foundation/config/enums/AwardTypeEnum.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/MatchStage.h"

namespace Pellagon {

// The honour manager of the career logic: honours granted for leagues, titles and awards.
class IHonorManager {
public:
    virtual ~IHonorManager() = default;

    virtual void EnterLeague(ConfMatchEnum matchId, MatchStage stage, ConfDivisionEnum div, bool hasMeAttend) = 0;
    virtual void GetFinalChampion(ConfMatchEnum matchId, MatchStage stage) = 0;
    virtual void GetDivChampion(ConfMatchEnum matchId, ConfDivisionEnum div) = 0;
    virtual void GetSeasonMvp(ConfMatchEnum matchId, int enterLeagueYears) = 0;
    virtual void GetSingleMvp() = 0;
    virtual void GetSeasonAwardKing(ConfMatchEnum matchId, AwardTypeEnum kingType) = 0;
    virtual void GetSeasonWKing() = 0;
    virtual void GetSeasonRunKing(int runs) = 0;
    virtual int GetHonorCount(ConfHonorEnum honorId) = 0;
    virtual bool HasHonor(ConfHonorEnum honorId) = 0;
    // Prepares the manager for the role just logged in.
    virtual void Initialize() = 0;
    virtual std::vector<ConfHonorEnum> GetNewCompletedHonors() = 0;
    virtual void ClearNewCompletedHonors() = 0;
};

}  // namespace Pellagon
