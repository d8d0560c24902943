/*
 * Shows one day of the seven-day track and handles its claim. SetData fills the row, a tap checks
 * whether the day may be claimed and then starts a rewarded video, and GrantDay pays out from the
 * video's callback. The payout changes the account and raises AfterGet, through which the screen
 * refreshes its rows.
 */
#include "ui/screens/career/day7/Day7PrivilegeRewardItem.h"

#include "career/GameLogic.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "career/IItemManager.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/day7/Day7ScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

#include <string>

namespace Pellagon {
namespace {

namespace T = Day7ScreenTexts;

// Runs when the video's reward is earned, maybe after the screen closed or after a second tap's
// video: the day is granted only while it is still unclaimed.
void GrantDay(int day, const ItemData& reward) {
    // The account is fetched and checked again here because the check made at the tap may be out
    // of date: two videos started for day 3 pay once, the second finding the day claimed.
    GameData& account = *FastLink::GameData();
    if (account.HasClaimedDay7Reward(day, true))
        return;
    GameLogic::ItemMgr().AddItem(reward, ItemChangeReason::Day7FreeReward, true);
    // Recorded before AfterGet is raised, as the refresh it triggers reads the claim to pick each
    // reward's state.
    account.ClaimDay7Reward(day, true);
    ActionManager::Day7UI::AfterGet.Raise();
    UIUtil::ShowRewards(reward);
}

}  // namespace

void Day7PrivilegeRewardItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("fitDayBg", &Day7PrivilegeRewardItem::fitDayBg)
        .Add("notFitDayBg", &Day7PrivilegeRewardItem::notFitDayBg)
        .Add("dayNumText1", &Day7PrivilegeRewardItem::dayNumText1)
        .Add("dayNumText2", &Day7PrivilegeRewardItem::dayNumText2)
        .Add("freeButton", &Day7PrivilegeRewardItem::freeButton)
        .Add("freeRewardItemDay7", &Day7PrivilegeRewardItem::freeRewardItemDay7);
}

void Day7PrivilegeRewardItem::SetData(int rewardDay, std::optional<ItemData> reward) {
    day = rewardDay;
    // From here on the moved-from parameter must not be used; the next line passes the member.
    freeReward = std::move(reward);
    freeRewardItemDay7->SetData(freeReward, day);
    // The backgrounds are settled only here, so a day that opens while the row is showing changes
    // its look at the next SetData.
    const bool open = FastLink::GameData()->HasDay7RewardTimeFit(day);
    fitDayBg->SetActive(open);
    notFitDayBg->SetActive(!open);
    const std::string number = Utility::SafeFormat(UIUtil::Local(T::KeyDay), day);
    dayNumText1->SetText(number);
    dayNumText2->SetText(number);
}

void Day7PrivilegeRewardItem::OnFreeClickButton() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    CrashLogManager::Instance().LogButtonTrig(T::Day7PrivilegeUIName, T::FreeButton);
    const GameData& account = *FastLink::GameData();
    // Asks the account again instead of trusting the backgrounds. A day that is not open is
    // reported first, then a claimed one, then a missing reward.
    if (!account.HasDay7RewardTimeFit(day)) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyNotOpen));
        return;
    }
    if (account.HasClaimedDay7Reward(day, true)) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyClaimed));
        return;
    }
    // Needed before *freeReward below, which is undefined on an empty optional.
    if (!freeReward) {
        BaseDebug::LogError(fmt::format(T::DayWithoutReward, day));
        return;
    }
    // Day and reward are captured by value and the row itself is not, so the callback does not
    // depend on the row still existing or still showing that day.
    UIPorts::RewardAds.Get()->ShowRewardAd(VideoAdPlacement::DAY7_FREE_REWARD,
                                           [day = day, reward = *freeReward] { GrantDay(day, reward); });
}

void Day7PrivilegeRewardItem::OnEnable() {
    if (freeButton != nullptr)
        click_ = freeButton->onClick.Add([this] { OnFreeClickButton(); });
}

void Day7PrivilegeRewardItem::OnDisable() {
    if (freeButton != nullptr)
        freeButton->onClick.Remove(click_);
}

}  // namespace Pellagon
