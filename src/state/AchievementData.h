/*
 * Holds achievement progress counted per trigger and two sets of claimed ids, one for achievement
 * points and one for point rewards. Claims go through a shared helper that adds an id once, and
 * the queries test whether the id is there.
 */
#pragma once

#include <vector>

#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// The account's achievement progress and claims.
struct AchievementData {
    OrderedMap<ConfAchvTriggerEnum, int> _progressDict;
    OrderedMap<int, bool> pointGetDict;       // achievement ids whose points were claimed
    OrderedMap<int, bool> pointRewardGetDic;  // point-reward tiers claimed

    // A trigger with no entry counts as 0.
    int GetProgressValue(ConfAchvTriggerEnum trigger) const {
        const int* value = _progressDict.Find(trigger);
        return value ? *value : 0;
    }
    void SetProgressValue(ConfAchvTriggerEnum trigger, int value) { _progressDict.Set(trigger, value); }

    void ClaimAchvPoint(int id) { Claim(pointGetDict, id); }
    void ClaimPointReward(int id) { Claim(pointRewardGetDic, id); }
    // Presence of the id alone means claimed; the stored bool is not read.
    bool IsAchvClaimed(int id) const { return pointGetDict.contains(id); }
    bool IsPointRewardClaimed(int id) const { return pointRewardGetDic.contains(id); }

    std::vector<int> GetAllClaimedAchvIds() const {
        std::vector<int> ids;
        for (const auto& [id, claimed] : pointGetDict)
            ids.push_back(id);
        return ids;
    }

private:
    // A second claim changes nothing: an id already present keeps its entry.
    static void Claim(OrderedMap<int, bool>& claims, int id) {
        if (!claims.contains(id))
            claims.Set(id, true);
    }
};
SAVE_KEYS(AchievementData, KEY(0, _progressDict), KEY(1, pointGetDict), KEY(2, pointRewardGetDic));

}  // namespace Pellagon::Data
