/*
 * Draws one goal of the contract and carries out its claim. PersonalUI hands over a goal with its
 * progress and claimed flag, and RefreshUI turns them into a progress text, a claim button or a
 * claimed mark. A claim goes to the contract manager, by one call for ordinary goals and another
 * for the key goal, whose money is worked out here. After a successful claim the row raises an
 * event, on which PersonalUI builds the list again and refills the rows.
 */
#include "ui/screens/career/personal/rows/PersonGoalItem.h"

#include "career/GameLogic.h"
#include "career/IContractManager.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RewardUtil.h"
#include "state/RoleData.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/widgets/RewardItem.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

#include <string>

namespace Pellagon {
namespace {

namespace T = CareerScreenTexts;

std::string GoalText(const ConfPersonalGoal& goal) {
    std::string text = goal.Desc();
    const std::string target = std::to_string(goal.Target);
    for (auto at = text.find(T::GoalTargetPlaceholder); at != std::string::npos;
         at = text.find(T::GoalTargetPlaceholder, at + target.size()))
        text.replace(at, T::GoalTargetPlaceholder.size(), target);
    return text;
}

}  // namespace

void PersonGoalItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("rewardItem", &PersonGoalItem::rewardItem)
        .Add("goalText", &PersonGoalItem::goalText)
        .Add("progressText", &PersonGoalItem::progressText)
        .Add("claimButton", &PersonGoalItem::claimButton)
        .Add("hasGetImage", &PersonGoalItem::hasGetImage);
}

bool PersonGoalItem::IsKeyGoal(const ConfPersonalGoal& goal) {
    return goal.GoalType == EnumToString(ConfPersonalGoalTypeEnum::G_FINISH_ALL);
}

std::optional<ItemData> PersonGoalItem::KeyGoalReward(bool reportMissing) {
    auto role = FastLink::RoleData();
    const auto contract = role ? role->CurrentContract : nullptr;
    // Having no contract gives nothing without a log entry, even when reportMissing is set; the
    // flag concerns only a contract whose configuration row is missing.
    if (!contract)
        return std::nullopt;
    const auto row = contract->ConfContract();
    if (!row) {
        if (reportMissing)
            BaseDebug::LogError(fmt::format(T::KeyGoalWithoutContractRow, contract->CfgId));
        return std::nullopt;
    }
    return RewardUtil::CreateItemData(ConfResTypeEnum::RESOUCE, static_cast<int>(ConfResourceEnum::MONEY), row->SignBonus);
}

void PersonGoalItem::SetData(DTOs::PersonGoalItemDto dto) {
    data = std::move(dto);
    RefreshUI();
}

std::optional<ItemData> PersonGoalItem::Reward(const ConfPersonalGoal& goal) const {
    if (IsKeyGoal(goal))
        return KeyGoalReward(false);
    std::vector<ItemData> rewards = RewardUtil::StrToRewards(goal.Reward);
    // The row has space for one reward, so the first of the list stands for all.
    return rewards.empty() ? std::nullopt : std::optional<ItemData>(rewards.front());
}

void PersonGoalItem::RefreshUI() {
    if (!data)
        return;
    const ConfPersonalGoal& goal = *data->confPersonalGoal;
    rewardItem->SetData(Reward(goal));
    goalText->SetText(GoalText(goal));
    // Splits the row into three states of which exactly one shows. With target 10, progress 7
    // shows the text and progress 10 the button; once claimed, the mark shows whatever the
    // progress.
    const bool below = !data->HasClaimed && data->NowProgress < goal.Target;
    progressText->Object().SetActive(below);
    if (below)
        progressText->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyGoalProgress), data->NowProgress, goal.Target));
    claimButton->Object().SetActive(!data->HasClaimed && !below);
    hasGetImage->Object().SetActive(data->HasClaimed);
}

std::vector<ItemData> PersonGoalItem::Claim(const ConfPersonalGoal& goal) {
    if (!IsKeyGoal(goal))
        return GameLogic::ContractMgr().ClaimGoalReward(goal.Id);
    std::optional<ItemData> money = KeyGoalReward(true);
    if (!money)
        return {};
    // Redraws the reward with the amount just read from the contract, so that the row shows the
    // same sum the claim is made for.
    rewardItem->SetData(money);
    if (!GameLogic::ContractMgr().ClaimKpiGoalReward(goal.Id, money->Count))
        return {};
    return {*money};
}

void PersonGoalItem::OnClickClaimButton() {
    CrashLogManager::Instance().LogButtonTrig(T::PersonalUIName, T::ClaimButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!data)
        return;
    // A copy of the row handle, because the event raised below makes PersonalUI refill the rows
    // and so replace data while goal is still needed for the last call.
    const ConfRow<ConfPersonalGoal> goal = data->confPersonalGoal;
    std::vector<ItemData> items = Claim(*goal);
    // Covers both a refusal by the manager and a key goal whose money could not be worked out.
    if (items.empty()) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyGoalClaimRefused));
        return;
    }
    UIUtil::ShowRewards(items);
    ActionManager::PersonalUI::AfterGetGoal.Raise();
    UIPorts::ScreenServices.Get()->LogContract(goal->Id);
}

// Paired with OnDisable, so a row switched off and on again does not answer one tap twice.
void PersonGoalItem::OnEnable() {
    if (claimButton != nullptr)
        click_ = claimButton->onClick.Add([this] { OnClickClaimButton(); });
}

void PersonGoalItem::OnDisable() {
    if (claimButton != nullptr)
        claimButton->onClick.Remove(click_);
}

}  // namespace Pellagon
