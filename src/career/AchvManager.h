#pragma once

#include <optional>

#include "career/GameLogic.h"
#include "foundation/config/ConfRow.h"
#include "foundation/core/Singleton.h"
#include "foundation/util/OrderedMap.h"
#include "career/IAchvManager.h"

namespace Pellagon {

struct ConfAchv;

// The account's achievement progress, claims and point rewards. Reports and raises fire
// OnAchvUpdate on a change only and save nothing; claims save the account at once. The offered
// achievements are those of the current role's duty, grouped on first use.
class GameLogic::AchvManager : public IAchvManager, public Singleton<GameLogic::AchvManager> {
public:
    void UpdateProgress(ConfAchvTriggerEnum triggerId, int deltaValue, bool saveMax) override;
    void CheckCompleteAchv(ConfAchvTriggerEnum triggerId, int newValue) override;
    // Never at progress 0; an unknown comparison is logged naming the achievement and counts as not
    // finished.
    bool IsAchvFinish(int confAchvId) override;
    bool IsAchvClaimed(int id) override;
    int GetAchvGroupFinishCount(int groupId) override;
    bool ClaimAchvPoint(int confAchvId) override;
    int GetAchvProgressValue(int confAchvId) override;
    int NowAchvPointsSum() override;
    bool ClaimPointReward(int confAchvPointRewardId) override;
    bool IsPointRewardClaimed(int confAchvId) override;
    bool IsAchvPointGroupCanGet(int groupId) override;
    void DestroyInstance() override { Destroy(); }

private:
    friend class Singleton<GameLogic::AchvManager>;
    AchvManager() = default;

    bool IsFinished(const ConfAchv& achv);
    void SetProgress(ConfAchvTriggerEnum triggerId, int value);
    // An unknown group logs an error and gives an empty list.
    const ConfRows<ConfAchv>& Group(int groupId);

    std::optional<OrderedMap<int, ConfRows<ConfAchv>>> groups_;
    int groupsDuty_ = 0;
};

}  // namespace Pellagon
