#pragma once

#include "state/StatePorts.h"

namespace Pellagon {

// The achievement manager of the career logic: progress by trigger (the part the lower layers
// reach through the state's port), claims and point rewards.
class IAchvManager : public IAchvProgress {
public:
    virtual void CheckCompleteAchv(ConfAchvTriggerEnum triggerId, int newValue) = 0;
    virtual bool IsAchvFinish(int confAchvId) = 0;
    virtual bool IsAchvClaimed(int id) = 0;
    virtual int GetAchvGroupFinishCount(int groupId) = 0;
    virtual bool ClaimAchvPoint(int confAchvId) = 0;
    virtual int GetAchvProgressValue(int confAchvId) = 0;
    virtual int NowAchvPointsSum() = 0;
    virtual bool ClaimPointReward(int confAchvPointRewardId) = 0;
    virtual bool IsPointRewardClaimed(int confAchvId) = 0;
    virtual bool IsAchvPointGroupCanGet(int groupId) = 0;
    virtual void DestroyInstance() = 0;
};

}  // namespace Pellagon
