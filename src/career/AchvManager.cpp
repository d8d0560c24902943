/*
 * Turns stored trigger counters into finished achievements, claims and point rewards. Progress
 * comes in through UpdateProgress or CheckCompleteAchv, and both end in SetProgress, which writes
 * the counter and raises OnAchvUpdate. No finished flag is kept here: IsFinished compares the
 * counter with the achievement's configured target each time it is asked. Claiming is a separate
 * step: ClaimAchvPoint records a finished achievement, NowAchvPointsSum adds up the recorded ones,
 * and ClaimPointReward measures that sum against a reward's threshold.
 */
#include "career/AchvManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAchv.h"
#include "foundation/config/records/ConfAchvPointReward.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"
#include "state/RoleMiniData.h"

namespace Pellagon {
namespace {

constexpr LoadedRole Loaded{"AchvManager"};

Data::AchievementData& Progress(std::string_view operation) { return Loaded.Account(operation).achievementData; }

void MarkAccountDirty(std::string_view operation) { Data::GameDataExtensions::MarkDirty(Loaded.Account(operation)); }

// The progress stands on the left and TrigValue on the right: with CompareGreaterOrEqual and a
// target of 10, progress 10 passes and 9 does not.
bool Compare(const ConfAchv& achv, int progress) {
    const std::string& name = achv.CompareType;
    int target = achv.TrigValue;
    if (name == CareerTexts::CompareEqual)
        return progress == target;
    if (name == CareerTexts::CompareLess)
        return progress < target;
    if (name == CareerTexts::CompareGreater)
        return progress > target;
    if (name == CareerTexts::CompareLessOrEqual)
        return progress <= target;
    if (name == CareerTexts::CompareGreaterOrEqual)
        return progress >= target;
    if (name == CareerTexts::CompareNotEqual)
        return progress != target;
    BaseDebug::LogError(fmt::format(CareerTexts::LogAchvCompareUnknown, achv.Id, name));
    return false;
}

}  // namespace

void GameLogic::AchvManager::UpdateProgress(ConfAchvTriggerEnum triggerId, int deltaValue, bool saveMax) {
    if (deltaValue == 0)
        return;
    int old = Progress("UpdateProgress").GetProgressValue(triggerId);
    // With saveMax the value competes with the stored one: an old 7 and a new 5 leave 7. Without
    // it the value is added and the result is held at 0 or above: 3 and -5 give 0.
    SetProgress(triggerId, saveMax ? std::max(old, deltaValue) : std::max(0, old + deltaValue));
}

// Takes an absolute value, not a change, and can only raise the counter; a repeated or lower
// report is ignored.
void GameLogic::AchvManager::CheckCompleteAchv(ConfAchvTriggerEnum triggerId, int newValue) {
    int old = Progress("CheckCompleteAchv").GetProgressValue(triggerId);
    if (old < newValue)
        SetProgress(triggerId, newValue);
}

bool GameLogic::AchvManager::IsAchvFinish(int confAchvId) {
    ConfRow<ConfAchv> achv = ConfigManger::Instance().GetConfAchvById(confAchvId);
    if (!achv) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogAchvMissing, "IsAchvFinish", confAchvId));
        return false;
    }
    return IsFinished(*achv);
}

bool GameLogic::AchvManager::IsAchvClaimed(int id) { return Progress("IsAchvClaimed").IsAchvClaimed(id); }

int GameLogic::AchvManager::GetAchvGroupFinishCount(int groupId) {
    const ConfRows<ConfAchv>& group = Group(groupId);
    return static_cast<int>(std::count_if(group.begin(), group.end(), [&](const auto& achv) { return IsFinished(*achv); }));
}

bool GameLogic::AchvManager::ClaimAchvPoint(int confAchvId) {
    if (!IsAchvFinish(confAchvId)) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogAchvNotFinished, confAchvId));
        return false;
    }
    Data::AchievementData& progress = Progress("ClaimAchvPoint");
    if (progress.IsAchvClaimed(confAchvId)) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogAchvAlreadyClaimed, confAchvId));
        return false;
    }
    // No balance is raised here. Recording the id is enough, because NowAchvPointsSum derives the
    // total from the claimed ids.
    progress.ClaimAchvPoint(confAchvId);
    MarkAccountDirty("ClaimAchvPoint");
    ActionManager::Main::OnAchvUpdate.Raise();
    return true;
}

int GameLogic::AchvManager::GetAchvProgressValue(int confAchvId) {
    ConfRow<ConfAchv> achv = ConfigManger::Instance().GetConfAchvById(confAchvId);
    if (!achv) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogAchvMissing, "GetAchvProgressValue", confAchvId));
        return 0;
    }
    // The counter belongs to the trigger, so achievements that share a TrigId show the same value.
    return Progress("GetAchvProgressValue").GetProgressValue(static_cast<ConfAchvTriggerEnum>(achv->TrigId));
}

int GameLogic::AchvManager::NowAchvPointsSum() {
    int sum = 0;
    // Points are read from the configuration at each call; a claimed id without a row adds
    // nothing.
    for (int id : Progress("NowAchvPointsSum").GetAllClaimedAchvIds())
        if (ConfRow<ConfAchv> achv = ConfigManger::Instance().GetConfAchvById(id))
            sum += achv->Points;
    return sum;
}

bool GameLogic::AchvManager::ClaimPointReward(int confAchvPointRewardId) {
    ConfRow<ConfAchvPointReward> reward = ConfigManger::Instance().GetConfAchvPointRewardById(confAchvPointRewardId);
    if (!reward) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogPointRewardMissing, confAchvPointRewardId));
        return false;
    }
    if (Progress("ClaimPointReward").IsPointRewardClaimed(confAchvPointRewardId)) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogPointRewardAlreadyClaimed, confAchvPointRewardId));
        return false;
    }
    // The sum is a threshold, not a price: nothing is deducted, so 100 points open both a reward
    // that needs 50 and one that needs 100.
    int points = NowAchvPointsSum();
    if (points < reward->NeedPoint) {
        BaseDebug::LogWarning(
            fmt::format(CareerTexts::LogPointRewardNotReached, confAchvPointRewardId, reward->NeedPoint, points));
        return false;
    }
    GameLogic::ItemMgr().AddReward(reward->Reward, ItemChangeReason::AchvPointReward, true);
    Progress("ClaimPointReward").ClaimPointReward(confAchvPointRewardId);
    MarkAccountDirty("ClaimPointReward");
    ActionManager::Main::OnAchvUpdate.Raise();
    return true;
}

// The id is that of a point reward, the kind ClaimPointReward takes, not that of an achievement.
bool GameLogic::AchvManager::IsPointRewardClaimed(int confAchvId) {
    return Progress("IsPointRewardClaimed").IsPointRewardClaimed(confAchvId);
}

// True as soon as one achievement of the group is finished and still unclaimed; an unknown group
// gives false.
bool GameLogic::AchvManager::IsAchvPointGroupCanGet(int groupId) {
    const ConfRows<ConfAchv>& group = Group(groupId);
    Data::AchievementData& progress = Progress("IsAchvPointGroupCanGet");
    return std::any_of(group.begin(), group.end(),
                       [&](const auto& achv) { return IsFinished(*achv) && !progress.IsAchvClaimed(achv->Id); });
}

bool GameLogic::AchvManager::IsFinished(const ConfAchv& achv) {
    int progress = Progress("IsAchvFinish").GetProgressValue(static_cast<ConfAchvTriggerEnum>(achv.TrigId));
    // The test for 0 matters for comparisons that 0 would satisfy: with CompareLess and a target
    // of 3, an untouched counter would otherwise count as finished.
    return progress != 0 && Compare(achv, progress);
}

void GameLogic::AchvManager::SetProgress(ConfAchvTriggerEnum triggerId, int value) {
    Data::AchievementData& progress = Progress("UpdateProgress");
    // An unchanged value returns before the event, so listeners are not called for nothing.
    if (progress.GetProgressValue(triggerId) == value)
        return;
    progress.SetProgressValue(triggerId, value);
    ActionManager::Main::OnAchvUpdate.Raise();
}

const ConfRows<ConfAchv>& GameLogic::AchvManager::Group(int groupId) {
    // Built for the loaded role's duty, again when a role of the other duty is loaded.
    const int duty = Loaded.Summary("groups").duty;
    // The groups_ test comes first because groupsDuty_ means nothing until the first build.
    if (!groups_ || groupsDuty_ != duty) {
        // Replaces the whole map, so a reference that Group returned earlier must not be kept
        // across a change of duty.
        groups_.emplace();
        groupsDuty_ = duty;
        for (const auto& achv : ConfigManger::Instance().GetAllConfAchv(duty))
            (*groups_)[achv->GroupId].push_back(achv);
    }
    // Static, because the function returns a reference that has to outlive the call.
    static const ConfRows<ConfAchv> none;
    const ConfRows<ConfAchv>* group = groups_->Find(groupId);
    if (!group) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogAchvGroupUnknown, groupId));
        return none;
    }
    return *group;
}

}  // namespace Pellagon
