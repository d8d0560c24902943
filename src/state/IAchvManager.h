#pragma once

#include "foundation/config/enums/ConfAchvTriggerEnum.h"

namespace Pellagon {

// The achievement manager of the career logic: progress by trigger, claims and point rewards.
class IAchvManager {
public:
    virtual ~IAchvManager() = default;

    // Nothing for a delta of 0; else the trigger's progress becomes max(stored, delta) with saveMax,
    // otherwise stored + delta (not below 0).
    virtual void UpdateProgress(ConfAchvTriggerEnum triggerId, int deltaValue, bool saveMax) = 0;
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
