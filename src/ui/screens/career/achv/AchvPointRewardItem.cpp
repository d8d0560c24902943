/*
 * Shows one reward that is earned by achievement points and lets the player claim it. SetData
 * stores the config row, and Refresh derives the icon, count and claim state from it and from the
 * achievement manager. While enabled, the item refreshes on each achievement update and handles
 * taps on its button.
 */
#include "ui/screens/career/achv/AchvPointRewardItem.h"

#include "career/GameLogic.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "career/IAchvManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/achv/AchvScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

namespace Pellagon {

namespace T = AchvScreenTexts;

void AchvPointRewardItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("receiveBtn", &AchvPointRewardItem::receiveBtn)
        .Add("icon", &AchvPointRewardItem::icon)
        .Add("starNum", &AchvPointRewardItem::starNum)
        .Add("mask", &AchvPointRewardItem::mask)
        .Add("num", &AchvPointRewardItem::num)
        .Add("claimFigure", &AchvPointRewardItem::claimFigure);
}

void AchvPointRewardItem::SetData(const ConfAchvPointReward& row) {
    conf = row;
    Refresh();
}

void AchvPointRewardItem::Refresh() {
    if (!conf)
        return;
    const std::vector<ItemData> rewards = ItemData::Parse(conf->Reward);
    // The first parsed item stands for the whole reward. With none, data is empty and the icon and
    // count keep what they showed before.
    data = rewards.empty() ? std::nullopt : std::optional<ItemData>(rewards.front());
    if (data) {
        ItemCell::ShowIcon(*icon, *data);
        num->SetText(fmt::format("{}{}", T::CountPrefix, ScreenTexts::CountText(data->Count)));
    }
    starNum->SetText(ScreenTexts::CountText(conf->NeedPoint));
    IAchvManager& achievements = GameLogic::AchvMgr();
    const bool claimed = achievements.IsPointRewardClaimed(conf->Id);
    mask->SetActive(claimed);
    // Reaching the threshold exactly is enough: with NeedPoint 50, a sum of 49 hides the figure
    // and 50 shows it, unless the reward is claimed.
    claimFigure->SetActive(!claimed && achievements.NowAchvPointsSum() >= conf->NeedPoint);
}

void AchvPointRewardItem::OnClickReceiveBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::AchvPointRewardItemName, T::ReceiveButton);
    if (!conf)
        return;
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    IAchvManager& achievements = GameLogic::AchvMgr();
    // Refresh leaves the button itself active, so taps on claimed or unreached rewards do arrive
    // here and are answered with a tip.
    if (achievements.IsPointRewardClaimed(conf->Id)) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyRewardClaimed));
        return;
    }
    if (achievements.NowAchvPointsSum() < conf->NeedPoint) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyStarsShort));
        return;
    }
    if (!achievements.ClaimPointReward(conf->Id)) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyClaimFailed));
        return;
    }
    if (data)
        UIUtil::ShowRewards(*data);
    // Sets the claimed look directly, so it does not depend on an update event following the
    // claim.
    mask->SetActive(true);
    claimFigure->SetActive(false);
}

void AchvPointRewardItem::OnEnable() {
    if (receiveBtn != nullptr)
        click_ = receiveBtn->onClick.Add([this] { OnClickReceiveBtn(); });
    update_ = ActionManager::Main::OnAchvUpdate.Add([this] { Refresh(); });
}

// Mirrors OnEnable, so that enabling the item again does not leave two handlers on the button or
// the event.
void AchvPointRewardItem::OnDisable() {
    if (receiveBtn != nullptr)
        receiveBtn->onClick.Remove(click_);
    ActionManager::Main::OnAchvUpdate.Remove(update_);
}

}  // namespace Pellagon
